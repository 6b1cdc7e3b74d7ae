#include "window/widgets.h"

#include <QPainter>
#include <cassert>

namespace tessimo {

namespace {
std::size_t LineIndex(int number) {
    for (std::size_t i = 0; i < layout::kLines.size(); ++i) {
        if (layout::kLines[i].number == number) {
            return i;
        }
    }
    assert(false && "no such line");
    return 0;
}
} // namespace

Surface::Surface(QWidget* parent) : QWidget(parent) {
    visible_.fill(true);
    setFixedSize(ToQRect(layout::kClient).size());
}

bool Surface::LineVisible(int number) const {
    return visible_[LineIndex(number)];
}

void Surface::SetLineVisible(int number, bool visible) {
    if (visible_[LineIndex(number)] != visible) {
        visible_[LineIndex(number)] = visible;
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

PictureBoxWidget::PictureBoxWidget(const QImage& picture, QWidget* parent)
    : QFrame(parent), picture_(QPixmap::fromImage(picture)) {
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
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
}

TileWidget::TileWidget(const QImage& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(QPixmap::fromImage(picture)) {
    setFocusPolicy(Qt::NoFocus); // mouse only
}

void TileWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // sharp at 2x
    painter.drawPixmap(0, 0, picture_);
}

} // namespace tessimo
