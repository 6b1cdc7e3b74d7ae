// The window's own surface: it carries the labels and tiles and draws the
// eight lines, thin and solid in the default line colour.
#pragma once

#include <QWidget>
#include <array>

#include "window/layout.h"

namespace tessimo {

class Surface final : public QWidget {
public:
    explicit Surface(QWidget* parent);

    // Visible of LineN, N from 2 to 9.
    bool LineVisible(int number) const;
    void SetLineVisible(int number, bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<bool, layout::kLines.size()> visible_{};
};

} // namespace tessimo
