#include "window/sync.h"

namespace tessimo {

namespace {
QString Text(const std::string& caption) {
    return QString::fromStdString(caption);
}
std::string Caption(const QString& text) {
    return text.toStdString();
}

void SetVisible(QWidget& widget, bool visible) {
    if (widget.isHidden() == visible) {
        widget.setVisible(visible);
    }
}
} // namespace

void Show(const Form& form, QWidget& window, const Controls& c) {
    window.setWindowTitle(Text(form.Caption));
    for (int n = 1; n <= kPictureCount; ++n) {
        SetVisible(*c.Picture(n), form.Picture(n).Visible);
    }
    for (int k = 1; k <= kImageCount; ++k) {
        SetVisible(*c.Image(k), form.Image(k).Visible);
        c.Image(k)->setEnabled(form.Image(k).Enabled);
    }
    for (const auto& [number, member] : kFormLabels) {
        QLabel& label = *c.LabelWidget(number);
        const Label& model = form.*member;
        if (label.text() != Text(model.Caption)) {
            label.setText(Text(model.Caption));
        }
        SetVisible(label, model.Visible);
    }
    for (const auto& [button, model] :
         {std::pair{c.command1, &form.Command1}, std::pair{c.command2, &form.Command2}}) {
        button->setText(Text(model->Caption));
        button->setEnabled(model->Enabled);
        SetVisible(*button, model->Visible);
    }
    for (int n = kFirstLine; n <= kLastLine; ++n) {
        c.surface->SetLineVisible(n, form.Line(n).Visible);
    }
    for (const auto& [item, action] : kMenuItems) {
        const MenuItem& model = form.*item;
        QAction& a = *(c.*action);
        if (!a.isSeparator()) { // Qt's styles would draw a separator's "-" beside its line
            a.setText(Text(model.Caption));
        }
        a.setEnabled(model.Enabled);
        a.setVisible(model.Visible);
    }
}

Form Read(const QWidget& window, const Controls& c) {
    Form form;
    form.Caption = Caption(window.windowTitle());
    for (int n = 1; n <= kPictureCount; ++n) {
        form.Picture(n).Visible = c.Picture(n)->isVisibleTo(&window);
    }
    for (int k = 1; k <= kImageCount; ++k) {
        form.Image(k).Visible = c.Image(k)->isVisibleTo(&window);
        form.Image(k).Enabled = c.Image(k)->isEnabled();
    }
    for (const auto& [number, member] : kFormLabels) {
        const QLabel& label = *c.LabelWidget(number);
        form.*member = Label{Caption(label.text()), label.isVisibleTo(&window)};
    }
    for (const auto& [button, model] :
         {std::pair{c.command1, &form.Command1}, std::pair{c.command2, &form.Command2}}) {
        *model = CommandButton{Caption(button->text()), button->isVisibleTo(&window),
                               button->isEnabled()};
    }
    for (int n = kFirstLine; n <= kLastLine; ++n) {
        form.Line(n).Visible = c.surface->LineVisible(n);
    }
    for (const auto& [item, action] : kMenuItems) {
        const QAction& a = *(c.*action);
        // A separator carries no text; its "-" is the line itself.
        const std::string caption = a.isSeparator() ? (form.*item).Caption : Caption(a.text());
        form.*item = MenuItem{caption, a.isVisible(), a.isEnabled()};
    }
    return form;
}

} // namespace tessimo
