#include "window/sync.h"

#include "model/focus.h"
#include "model/speech.h"

namespace tessimo {

namespace {
QString Text(const std::string& caption) {
    return QString::fromStdString(caption);
}

void SetVisible(QWidget& widget, bool visible) {
    if (widget.isHidden() == visible) {
        widget.setVisible(visible);
    }
}

// The widget that is to take the focus from `focused` before the sync hides
// or disables it (model/focus.h); none where it keeps it.
QWidget* FocusTaker(const Form& form, const Controls& c, const QWidget* focused) {
    int box = -1; // the focused picture box, 0 for a button
    for (int n = 1; n <= kPictureCount; ++n) {
        if (focused == c.Picture(n) && !form.Picture(n).Visible) {
            box = n;
        }
    }
    for (const auto& [button, model] :
         {std::pair{c.command1, &form.Command1}, std::pair{c.command2, &form.Command2}}) {
        if (focused == button && !(model->Enabled && model->Visible)) {
            box = 0;
        }
    }
    const int taker = box < 0 ? 0 : FocusBoxAfter(form, box);
    return taker == 0 ? nullptr : c.Picture(taker);
}
} // namespace

void Show(const Form& form, QWidget& window, const Controls& c) {
    window.setWindowTitle(Text(form.Caption));
    QWidget* const taker = FocusTaker(form, c, window.focusWidget());
    for (int n = 1; n <= kPictureCount; ++n) {
        PictureBoxWidget& box = *c.Picture(n);
        const bool shown = form.Picture(n).Visible;
        // What a screen reader says of the box follows the Form (Picture1
        // alone is the title picture, not an entered 1): of every box at the
        // first sync, then of those shown or hidden now and those on show.
        if (box.isHidden() == shown || shown || box.accessibleName().isEmpty()) {
            if (const QString name = Text(PictureName(form, n)); box.accessibleName() != name) {
                box.setAccessibleName(name);
                box.setAccessibleDescription(Text(PictureDescription(form, n)));
            }
        }
        if (shown) {
            SetVisible(box, true);
        }
    }
    // The focus moves before its control is hidden or disabled, where Qt
    // would pass it on along the Tab order, to "&Neu" say.
    if (taker != nullptr) {
        taker->setFocus(Qt::OtherFocusReason);
    }
    for (int n = 1; n <= kPictureCount; ++n) {
        if (!form.Picture(n).Visible) {
            SetVisible(*c.Picture(n), false);
        }
    }
    for (int k = 1; k <= kImageCount; ++k) {
        SetVisible(*c.Image(k), form.Image(k).Visible);
        c.Image(k)->setEnabled(form.Image(k).Enabled);
    }
    for (std::size_t i = 0; i < layout::kLabels.size(); ++i) {
        QLabel& label = *c.labels.at(i);
        const Label& model = form.*layout::kLabels[i].member;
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
    for (const auto& [item, action] : kMenuActions) {
        const MenuItem& model = form.*item;
        QAction& a = *(c.*action);
        if (!a.isSeparator()) { // Qt's styles would draw a separator's "-" beside its line
            a.setText(Text(model.Caption));
        }
        a.setEnabled(model.Enabled);
        a.setVisible(model.Visible);
    }
}

} // namespace tessimo
