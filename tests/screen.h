// What the game window shows, for tests and benchmarks: its widgets found by
// the controls' object names, the screen read back into the shape of a Form,
// and the controls in which two Forms differ. The game itself never reads the
// screen; only the tests compare it with the model.
#pragma once

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>
#include <string>

#include "model/form.h"
#include "model/layout.h"
#include "window/controls.h"

namespace tessimo::testing {

// Form1's widgets and actions, by the names the window gives them.
inline Controls FindControls(const QWidget& window) {
    Controls c;
    auto find = [&]<class T>(T*& into, const QString& name) {
        into = window.findChild<T*>(name);
        if (into == nullptr) {
            qFatal("Form1 has no %s", qPrintable(name));
        }
    };
    find(c.surface, "Form1Client");
    for (int n = 1; n <= kPictureCount; ++n) {
        find(c.pictures.at(static_cast<std::size_t>(n - 1)), QString("Picture%1").arg(n));
    }
    for (int k = 1; k <= kImageCount; ++k) {
        find(c.images.at(static_cast<std::size_t>(k - 1)), QString("Image%1").arg(k));
    }
    for (const layout::LabelPlace& place : layout::kLabels) {
        find(c.labels.at(layout::LabelIndex(place.number)), QString("Label%1").arg(place.number));
    }
    find(c.command1, "Command1");
    find(c.command2, "Command2");
    find(c.spiel, "Spiel");
    find(c.neu, "Neu");
    find(c.line1, "Line1");
    find(c.ende, "Ende");
    find(c.hilfe, "Hilfe");
    return c;
}

// Whether LineN is drawn: the client area's own drawing, without the controls
// on it, has ink at the middle of the line (no other line crosses it there,
// and no control covers it).
inline bool LineShown(QWidget& surface, int number) {
    const layout::LineTwips& line = layout::kLines[layout::IndexOf(layout::kLines, number)];
    const QRegion middle(layout::Px((line.x1 + line.x2) / 2), layout::Px((line.y1 + line.y2) / 2),
                         1, 1);
    QImage drawn(1, 1, QImage::Format_RGB32);
    surface.render(&drawn, QPoint(), middle, QWidget::DrawWindowBackground);
    return drawn.pixel(0, 0) == surface.palette().color(QPalette::WindowText).rgb();
}

// The state the screen shows, in the shape of a Form.
inline Form ReadScreen(const QWidget& window, const Controls& c) {
    auto caption = [](const QString& text) { return text.toStdString(); };
    Form form;
    form.Caption = caption(window.windowTitle());
    for (int n = 1; n <= kPictureCount; ++n) {
        form.Picture(n).Visible = c.Picture(n)->isVisibleTo(&window);
    }
    for (int k = 1; k <= kImageCount; ++k) {
        form.Image(k).Visible = c.Image(k)->isVisibleTo(&window);
        form.Image(k).Enabled = c.Image(k)->isEnabled();
    }
    for (const layout::LabelPlace& place : layout::kLabels) {
        const QLabel& label = *c.LabelWidget(place.number);
        form.*place.member = Label{caption(label.text()), label.isVisibleTo(&window)};
    }
    for (const auto& [button, model] :
         {std::pair{c.command1, &form.Command1}, std::pair{c.command2, &form.Command2}}) {
        *model = CommandButton{caption(button->text()), button->isVisibleTo(&window),
                               button->isEnabled()};
    }
    for (int n = kFirstLine; n <= kLastLine; ++n) {
        form.Line(n).Visible = LineShown(*c.surface, n);
    }
    for (const auto& [item, action] : kMenuActions) {
        const QAction& a = *(c.*action);
        // A separator carries no text; its "-" is the line itself.
        const std::string text = a.isSeparator() ? (form.*item).Caption : caption(a.text());
        form.*item = MenuItem{text, a.isVisible(), a.isEnabled()};
    }
    return form;
}

// The controls whose Visible, Enabled or Caption differ, one a line, for
// failure messages.
inline std::string Differences(const Form& a, const Form& b) {
    std::string out;
    auto text = [](bool v) { return std::string(v ? "true" : "false"); };
    auto line = [&](const std::string& name, const std::string& x, const std::string& y) {
        if (x != y) {
            out += name + ": " + x + " vs " + y + "\n";
        }
    };
    line("Caption", a.Caption, b.Caption);
    for (int n = 1; n <= kPictureCount; ++n) {
        line("Picture" + std::to_string(n), text(a.Picture(n).Visible), text(b.Picture(n).Visible));
    }
    for (int k = 1; k <= kImageCount; ++k) {
        const std::string name = "Image" + std::to_string(k);
        line(name + ".Visible", text(a.Image(k).Visible), text(b.Image(k).Visible));
        line(name + ".Enabled", text(a.Image(k).Enabled), text(b.Image(k).Enabled));
    }
    for (const layout::LabelPlace& place : layout::kLabels) {
        const std::string name = "Label" + std::to_string(place.number);
        line(name, (a.*place.member).Caption, (b.*place.member).Caption);
        line(name + ".Visible", text((a.*place.member).Visible), text((b.*place.member).Visible));
    }
    for (auto [member, name] :
         {std::pair{&Form::Command1, "Command1"}, std::pair{&Form::Command2, "Command2"}}) {
        line(std::string(name), (a.*member).Caption, (b.*member).Caption);
        line(std::string(name) + ".Visible", text((a.*member).Visible), text((b.*member).Visible));
        line(std::string(name) + ".Enabled", text((a.*member).Enabled), text((b.*member).Enabled));
    }
    for (int n = kFirstLine; n <= kLastLine; ++n) {
        line("Line" + std::to_string(n), text(a.Line(n).Visible), text(b.Line(n).Visible));
    }
    for (const auto& [item, action] : kMenuActions) {
        const std::string name = "menu " + (a.*item).Caption;
        line(name, (a.*item).Caption, (b.*item).Caption);
        line(name + ".Visible", text((a.*item).Visible), text((b.*item).Visible));
        line(name + ".Enabled", text((a.*item).Enabled), text((b.*item).Enabled));
    }
    return out;
}

} // namespace tessimo::testing
