#include "window/widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "assets/pictures.h"

namespace tessimo {

Surface::Surface(QWidget* parent) : QWidget(parent) {
    visible_.fill(true);
    setFixedSize(ToQRect(layout::kClient).size());
}

void Surface::SetLineVisible(int number, bool visible) {
    if (visible_[layout::IndexOf(layout::kLines, number)] != visible) {
        visible_[layout::IndexOf(layout::kLines, number)] = visible;
        update();
    }
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::SolidLine));
    for (std::size_t i = 0; i < layout::kLines.size(); ++i) {
        if (visible_[i]) {
            painter.drawLine(ToQLine(layout::kLines[i]));
        }
    }
}

PictureBoxWidget::PictureBoxWidget(std::optional<int> digit, QWidget* parent)
    : QFrame(parent), digit_(digit) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // WinPanel is 2 pixels wide
    setAutoFillBackground(true);                      // covers what lies beneath
    setFocusPolicy(Qt::TabFocus);                     // holds the focus, reacts to no key
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (HasPicture()) {
        QPainter painter(this);
        // Enlarged on a denser screen by whole pixels, never smoothed.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(contentsRect().topLeft(), assets::PortraitToDraw(*digit_));
    }
}

TileWidget::TileWidget(int digit, QWidget* parent) : QAbstractButton(parent), digit_(digit) {
    setFocusPolicy(Qt::NoFocus); // no focus of its own: digits come through the window
}

QSize TileWidget::sizeHint() const {
    return assets::TileToDraw(digit_).size();
}

bool TileWidget::event(QEvent* event) {
    const bool done = QAbstractButton::event(event);
    if (event->type() == QEvent::Polish) { // after the style's polish
        setAttribute(Qt::WA_Hover, false);
    }
    return done;
}

void TileWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton && hitButton(event->position().toPoint());
    event->setAccepted(pressed_);
}

// A click is a press and a release of the left button on the tile.
void TileWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        event->ignore();
        return;
    }
    pressed_ = false;
    if (hitButton(event->position().toPoint())) {
        emit clicked();
    }
}

void TileWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // sharp at 2x
    painter.drawImage(0, 0, assets::TileToDraw(digit_));
}

} // namespace tessimo
