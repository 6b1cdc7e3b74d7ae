#include "web/sync.h"

#include "model/digits.h"
#include "model/speech.h"

namespace tessimo::web {

namespace {

void SetHidden(val element, bool hidden) {
    element.set("hidden", hidden);
}

void SetEnabled(val element, bool enabled) {
    element.set("disabled", !enabled);
}

// "&OK" -> "Alt+O", as assistive technology names a key.
std::string KeyShortcut(const std::string& caption, bool withAlt) {
    const char key = AccessKey(caption);
    if (key == 0) {
        return {};
    }
    const std::string letter(1, static_cast<char>(key - 'a' + 'A'));
    return withAlt ? "Alt+" + letter : letter;
}

// The legend's caption as the model has it, for screen readers and copying,
// with each numeral in an element of its own centred under the tile it
// names: its place no longer hangs on how wide a font draws the spaces.
void ShowLegend(val label, const std::string& caption) {
    label.set("textContent", val(""));
    const int left = layout::Px(layout::LabelOf(6).rect.left);
    std::string spaces;
    for (const char c : caption) {
        const std::optional<int> tile = TileOfKey(static_cast<unsigned char>(c));
        if (!tile) {
            spaces += c;
            continue;
        }
        label.call<void>("append", spaces);
        spaces.clear();
        const layout::Pixels place = layout::Px(layout::TilePlace(*tile));
        val numeral = Make("span", label, "", "numeral");
        numeral.set("textContent", std::string(1, c));
        numeral["style"].set("left", std::to_string(place.x + place.width / 2 - left) + "px");
    }
    label.call<void>("append", spaces);
}

} // namespace

void Sync::Show(const Form& form) {
    const Form* before = shown_ ? &*shown_ : nullptr;
    auto changed = [&](auto member) {
        return before == nullptr || before->*member != form.*member;
    };

    if (changed(&Form::Caption)) {
        Document().set("title", form.Caption);
    }
    for (int n = 1; n <= kPictureCount; ++n) {
        if (before == nullptr || before->Picture(n) != form.Picture(n)) {
            SetHidden(page_.Picture(n), !form.Picture(n).Visible);
        }
    }
    // A box's name and description are its own for good, but Picture1's: alone
    // it is the title picture.
    for (int n = 1; n <= (before == nullptr ? kPictureCount : 1); ++n) {
        const std::string name = PictureName(form, n);
        if (before == nullptr || PictureName(*before, n) != name) {
            SetAttribute(page_.Picture(n), "aria-label", name);
            SetAttribute(page_.Picture(n), "aria-description", PictureDescription(form, n));
        }
    }
    for (int k = 1; k <= kImageCount; ++k) {
        if (before == nullptr || before->Image(k) != form.Image(k)) {
            SetHidden(page_.Tile(k), !form.Image(k).Visible);
            SetEnabled(page_.Tile(k), form.Image(k).Enabled);
        }
    }
    // A hidden label is not in the document at all: Label12, Label13 and, until
    // a loss, Label19 hold the hidden number and must not be found there.
    const bool recount = changed(&Form::Label2);
    for (std::size_t i = 0; i < layout::kLabels.size(); ++i) {
        const Label Form::*member = layout::kLabels[i].member;
        const Label& model = form.*member;
        val element = page_.label[i];
        const bool wasShown = before != nullptr && (before->*member).Visible;
        if (!model.Visible) {
            if (wasShown) {
                element.call<void>("remove");
                element.set("textContent", val(""));
            }
            continue;
        }
        // The message line is written again whenever the counter moves, so that
        // a repeated hint is announced again after each judged guess.
        const bool isMessage = member == &Form::Label8;
        if (!wasShown || (before->*member).Caption != model.Caption || (isMessage && recount)) {
            if (member == &Form::Label6) {
                ShowLegend(element, model.Caption);
            } else {
                element.set("textContent", model.Caption);
            }
        }
        if (!wasShown) {
            // Into the label layer in table order, so that later labels lie above.
            val next = val::null();
            for (std::size_t j = i + 1; j < layout::kLabels.size() && next.isNull(); ++j) {
                if (page_.label[j]["isConnected"].as<bool>()) {
                    next = page_.label[j];
                }
            }
            page_.labels.call<void>("insertBefore", element, next);
        }
    }
    for (auto [element, member] : {std::pair{&page_.command1, &Form::Command1},
                                   std::pair{&page_.command2, &Form::Command2}}) {
        const CommandButton& model = form.*member;
        if (before == nullptr || before->*member != model) {
            SetCaption(*element, model.Caption);
            SetAttribute(*element, "aria-keyshortcuts", KeyShortcut(model.Caption, true));
            SetEnabled(*element, model.Enabled);
            SetHidden(*element, !model.Visible);
        }
    }
    for (std::size_t i = 0; i < layout::kLines.size(); ++i) {
        const int n = layout::kLines[i].number;
        if (before == nullptr || before->Line(n) != form.Line(n)) {
            SetHidden(page_.lines[i], !form.Line(n).Visible);
        }
    }
    for (const auto& [item, element] : kMenuElements) {
        const MenuItem& model = form.*item;
        if (before == nullptr || before->*item != model) {
            val e = page_.*element;
            if (item != &Form::Line1) { // a separator shows its line, not its "-"
                SetCaption(e, model.Caption);
                // On the bar with Alt; in the open menu the letter alone.
                const bool onBar = item == &Form::Spiel || item == &Form::Hilfe;
                SetAttribute(e, "aria-keyshortcuts", KeyShortcut(model.Caption, onBar));
                SetEnabled(e, model.Enabled);
            }
            SetHidden(e, !model.Visible);
        }
    }
    shown_ = form;
}

} // namespace tessimo::web
