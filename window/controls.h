// The widgets that put Form1's controls on the screen, by the controls' names.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <utility>

#include "model/form.h"
#include "window/picture_box.h"
#include "window/surface.h"
#include "window/tile.h"

namespace tessimo {

// The Form's labels by number: {1, &Form::Label1} ...
inline constexpr std::array<std::pair<int, Label Form::*>, 15> kFormLabels{{
    {1, &Form::Label1},
    {2, &Form::Label2},
    {3, &Form::Label3},
    {4, &Form::Label4},
    {5, &Form::Label5},
    {6, &Form::Label6},
    {7, &Form::Label7},
    {8, &Form::Label8},
    {12, &Form::Label12},
    {13, &Form::Label13},
    {15, &Form::Label15},
    {16, &Form::Label16},
    {17, &Form::Label17},
    {18, &Form::Label18},
    {19, &Form::Label19},
}};

// The widgets and actions that show Form1's controls, by the controls' names.
struct Controls {
    Surface* surface = nullptr; // the client area; draws Line2..Line9
    std::array<PictureBoxWidget*, kPictureCount> pictures{};
    std::array<TileWidget*, kImageCount> images{};
    std::array<QLabel*, 20> labels{}; // by number; empty where Form1 has no such label
    QPushButton* command1 = nullptr;
    QPushButton* command2 = nullptr;
    QAction* spiel = nullptr; // the "&Spiel" menu's own entry on the menu bar
    QAction* neu = nullptr;
    QAction* line1 = nullptr; // the separator
    QAction* ende = nullptr;
    QAction* hilfe = nullptr;

    PictureBoxWidget* Picture(int n) const { return pictures.at(static_cast<std::size_t>(n - 1)); }
    TileWidget* Image(int k) const { return images.at(static_cast<std::size_t>(k - 1)); }
    QLabel* LabelWidget(int n) const { return labels.at(static_cast<std::size_t>(n)); }
};

// The menu items' Form members and the actions that stand for them.
inline constexpr std::array<std::pair<MenuItem Form::*, QAction * Controls::*>, 5> kMenuItems{{
    {&Form::Spiel, &Controls::spiel},
    {&Form::Neu, &Controls::neu},
    {&Form::Line1, &Controls::line1},
    {&Form::Ende, &Controls::ende},
    {&Form::Hilfe, &Controls::hilfe},
}};

} // namespace tessimo
