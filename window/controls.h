// The widgets and actions that put Form1's controls on the screen, by the
// controls' names.
#pragma once

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <utility>

#include "model/form.h"
#include "model/layout.h"
#include "window/widgets.h"

namespace tessimo {

struct Controls {
    Surface* surface = nullptr; // the client area; draws Line2..Line9
    std::array<PictureBoxWidget*, kPictureCount> pictures{};
    std::array<TileWidget*, kImageCount> images{};
    std::array<QLabel*, layout::kLabels.size()> labels{}; // as layout::kLabels lists them
    QPushButton* command1 = nullptr;
    QPushButton* command2 = nullptr;
    QAction* spiel = nullptr; // the "&Spiel" menu's own entry on the menu bar
    QAction* neu = nullptr;
    QAction* line1 = nullptr; // the separator
    QAction* ende = nullptr;
    QAction* hilfe = nullptr;

    PictureBoxWidget* Picture(int n) const { return pictures.at(static_cast<std::size_t>(n - 1)); }
    TileWidget* Image(int k) const { return images.at(static_cast<std::size_t>(k - 1)); }
    // LabelN by its number.
    QLabel* LabelWidget(int n) const { return labels.at(layout::LabelIndex(n)); }
};

// The menu items' Form members and the actions that stand for them.
inline constexpr std::array<std::pair<MenuItem Form::*, QAction * Controls::*>, 5> kMenuActions{{
    {&Form::Spiel, &Controls::spiel},
    {&Form::Neu, &Controls::neu},
    {&Form::Line1, &Controls::line1},
    {&Form::Ende, &Controls::ende},
    {&Form::Hilfe, &Controls::hilfe},
}};

} // namespace tessimo
