// The widgets that draw Form1's own kinds of control: the client area with
// its lines, the picture boxes and the digit tiles; and the layout table's
// rectangles as Qt's.
#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QLine>
#include <QRect>
#include <QWidget>
#include <array>
#include <optional>

#include "model/layout.h"

namespace tessimo {

constexpr QRect ToQRect(layout::Twips t) {
    const layout::Pixels p = layout::Px(t);
    return {p.x, p.y, p.width, p.height};
}
constexpr QLine ToQLine(layout::LineTwips l) {
    return {layout::Px(l.x1), layout::Px(l.y1), layout::Px(l.x2), layout::Px(l.y2)};
}

// The window's own surface: it carries the labels and tiles and draws the
// eight lines, thin and solid in the default line colour.
class Surface final : public QWidget {
  public:
    explicit Surface(QWidget* parent);

    // Visible of LineN, N from 2 to 9.
    void SetLineVisible(int number, bool visible);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<bool, layout::kLines.size()> visible_{};
};

// A picture box: a sunken 2-pixel frame in the Windows 3D style around an
// inner area that shows its digit's portrait unscaled at the top left. A box
// without a digit (a blank box) shows only its background. The portrait is
// fetched when the box is first painted, and shared with the digit's other boxes.
class PictureBoxWidget final : public QFrame {
  public:
    PictureBoxWidget(std::optional<int> digit, QWidget* parent);

    bool HasPicture() const { return digit_.has_value(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<int> digit_;
};

// A digit tile: its digit's 30x30 picture without a frame, clicked with the
// mouse (a typed digit reaches it through the window, digit_keys.h). A
// disabled tile looks the same as an enabled one; it only takes no clicks.
// Pressed or under the pointer it looks the same too: it is repainted only
// where it changes, and a click repaints only what the click changes.
class TileWidget final : public QAbstractButton {
  public:
    TileWidget(int digit, QWidget* parent);

    QSize sizeHint() const override;

  protected:
    // The style asks for hover events, each a repaint, on every button it polishes.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Qt's button repaints itself at once on press and on release, each a
    // frame of its own before the click's: the tile takes its clicks itself.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a fast double click arrives as a double click: it is
    // a click of its own, as a player entering "33" means it.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

  private:
    int digit_;
    bool pressed_ = false;
};

} // namespace tessimo
