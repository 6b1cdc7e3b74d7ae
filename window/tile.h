// A digit tile: its 30x30 picture without a frame, clicked with the mouse.
// A disabled tile looks the same as an enabled one; it only takes no clicks.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace tessimo {

class TileWidget final : public QAbstractButton {
public:
    TileWidget(const QImage& picture, QWidget* parent);

    QSize sizeHint() const override { return picture_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The second press of a fast double click arrives as a double click: it is
    // a click of its own, as a player entering "33" means it.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

private:
    QPixmap picture_;
};

} // namespace tessimo
