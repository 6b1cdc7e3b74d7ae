/*
 * Paints the layout table's lines on a fixed-size widget. One flag per table entry, at the same
 * index, decides whether paintEvent draws it.
 */
#include "window/surface.h"

#include <QPainter>
#include <cassert>

namespace tessimo {

namespace {
std::size_t IndexOf(int number) {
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
    setFixedSize(layout::Px(layout::kClient).size());
}

bool Surface::LineVisible(int number) const {
    return visible_[IndexOf(number)];
}

void Surface::SetLineVisible(int number, bool visible) {
    // An unchanged value requests no repaint, so Show can pass every line on each sync.
    if (visible_[IndexOf(number)] != visible) {
        visible_[IndexOf(number)] = visible;
        update();
    }
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Width 0 makes a cosmetic pen: one pixel wide whatever the painter's scale.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::SolidLine));
    for (std::size_t i = 0; i < layout::kLines.size(); ++i) {
        if (visible_[i]) {
            painter.drawLine(layout::Px(layout::kLines[i]));
        }
    }
}

} // namespace tessimo
