/*
 * Draws a clickable picture, converted to a pixmap once so that repaints reuse it.
 */
#include "window/tile.h"

#include <QPainter>

namespace tessimo {

TileWidget::TileWidget(const QImage& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(QPixmap::fromImage(picture)) {
    setFocusPolicy(Qt::NoFocus); // mouse only
}

// No button state is consulted, so a pressed tile looks unchanged too.
void TileWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // sharp at 2x
    painter.drawPixmap(0, 0, picture_);
}

} // namespace tessimo
