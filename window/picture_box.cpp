#include "window/picture_box.h"

#include <QPainter>

namespace tessimo {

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

} // namespace tessimo
