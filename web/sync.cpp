#include "web/sync.h"

#include "model/speech.h"
#include "web/bridge.h"
#include "web/page.h"

namespace tessimo::web {

namespace {

// "&OK": its text with the key underlined, the key for assistive technology.
void ShowCaption(Id element, const std::string& caption, bool withAlt) {
    SetMarkup(element, CaptionMarkup(caption));
    SetAttribute(element, "aria-keyshortcuts", KeyShortcut(caption, withAlt));
}

} // namespace

void Sync::Show(const Form& form, std::string_view focusSays) {
    const Form* before = shown_ ? &*shown_ : nullptr;
    auto changed = [&](auto member) {
        return before == nullptr || before->*member != form.*member;
    };

    if (changed(&Form::Caption)) {
        SetTitle(form.Caption);
    }
    for (int n = 1; n <= kPictureCount; ++n) {
        if (before == nullptr || before->Picture(n) != form.Picture(n)) {
            SetHidden(PictureId(n), !form.Picture(n).Visible);
        }
    }
    // A box's name and description are its own for good, but Picture1's: alone
    // it is the title picture.
    for (int n = 1; n <= (before == nullptr ? kPictureCount : 1); ++n) {
        const std::string name = PictureName(form, n);
        if (before == nullptr || PictureName(*before, n) != name) {
            SetAttribute(PictureId(n), "aria-label", name);
            SetAttribute(PictureId(n), "aria-description", PictureDescription(form, n));
        }
    }
    for (int k = 1; k <= kImageCount; ++k) {
        if (before == nullptr || before->Image(k) != form.Image(k)) {
            SetHidden(TileId(k), !form.Image(k).Visible);
            SetDisabled(TileId(k), !form.Image(k).Enabled);
        }
    }
    // A hidden label is not in the document at all: Label12, Label13 and, until
    // a loss, Label19 hold the hidden number and must not be found there.
    for (std::size_t i = 0; i < layout::kLabels.size(); ++i) {
        const layout::LabelPlace& place = layout::kLabels[i];
        const Label& model = form.*place.member;
        const std::string id = LabelId(place.number);
        const bool wasShown = before != nullptr && (before->*place.member).Visible;
        if (!model.Visible) {
            if (before == nullptr || wasShown) {
                Remove(id);
            }
            continue;
        }
        if (!wasShown) {
            // Into the label layer in table order, so that later labels lie above.
            std::string next;
            for (std::size_t j = i + 1; j < layout::kLabels.size() && next.empty(); ++j) {
                if (before != nullptr && (before->*layout::kLabels[j].member).Visible) {
                    next = LabelId(layout::kLabels[j].number);
                }
            }
            Add(id::kLabels, next, id, LabelMarkup(place, model.Caption));
        }
        if (!wasShown || (before->*place.member).Caption != model.Caption) {
            if (place.member == &Form::Label6) {
                SetMarkup(id, LegendMarkup(model.Caption));
            } else {
                SetText(id, model.Caption);
            }
        }
    }
    for (auto [element, member] :
         {std::pair{id::kCommand1, &Form::Command1}, std::pair{id::kCommand2, &Form::Command2}}) {
        const CommandButton& model = form.*member;
        if (before == nullptr || before->*member != model) {
            ShowCaption(element, model.Caption, true);
            SetDisabled(element, !model.Enabled);
            SetHidden(element, !model.Visible);
        }
    }
    for (const layout::LineTwips& line : layout::kLines) {
        if (before == nullptr || before->Line(line.number) != form.Line(line.number)) {
            SetHidden(LineId(line.number), !form.Line(line.number).Visible);
        }
    }
    for (const auto& [item, element] : kMenuElements) {
        const MenuItem& model = form.*item;
        if (before == nullptr || before->*item != model) {
            if (item != &Form::Line1) { // a separator shows its line, not its "-"
                // On the bar with Alt; in the open menu the letter alone.
                ShowCaption(element, model.Caption, item == &Form::Spiel || item == &Form::Hilfe);
                SetDisabled(element, !model.Enabled);
            }
            SetHidden(element, !model.Visible);
        }
    }
    // What a screen reader is to hear of the event, as a new element in the
    // status line, so that a sentence the same as the one before is read too.
    if (before != nullptr) {
        if (const std::string said = Announcement(*before, form);
            !said.empty() && said != focusSays) {
            Remove(id::kAnnouncement);
            Add(id::kAnnouncements, "", id::kAnnouncement,
                Tag("p", id::kAnnouncement, "").With(Escaped(said)));
        }
    }
    shown_ = form;
}

} // namespace tessimo::web
