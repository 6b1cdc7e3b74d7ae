#include "web/game.h"

#include <cctype>

#include "model/digits.h"
#include "model/focus.h"
#include "model/letter_keys.h"
#include "model/texts.h"
#include "rules/procedures.h"
#include "web/page.h"

namespace tessimo::web {

namespace {

// The character a key produces ("4", "١", "ы", also from the keypad or with
// Shift on AZERTY) where `key` is one code point, decoded from its UTF-8; 0
// for a named key ("Enter", "ArrowLeft", "Dead") and for several characters.
char32_t Character(const std::string& key) {
    if (key.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(key[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (key.size() != length) {
        return 0;
    }
    char32_t c = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        c = c << 6 | (static_cast<unsigned char>(key[i]) & 0x3Fu);
    }
    return c;
}

// The letter an access key goes by: the Latin letter typed (QWERTY, Dvorak,
// Neo alike); the letter on the key of a US keyboard ("KeyS": 's') where the
// key types another script (Russian, Hebrew), or with Alt no ASCII character
// at all, as macOS's Option gives "ø" for O. Linux's browsers give the letter
// typed with Alt as without it.
char Letter(const KeyEvent& event) {
    const char32_t typed = Character(event.key);
    if (typed < 0x80 && std::isalpha(static_cast<int>(typed))) {
        return static_cast<char>(std::tolower(static_cast<int>(typed)));
    }
    if (!OfAnotherScript(typed) && !(event.alt && (typed == 0 || typed >= 0x80))) {
        return 0;
    }
    const std::string& code = event.code;
    if (code.size() == 4 && code.rfind("Key", 0) == 0) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(code[3])));
    }
    return 0;
}

} // namespace

Game::Game() {
    for (int k = 1; k <= kImageCount; ++k) {
        OnClick(TileId(k), k);
    }
    OnClick(id::kCommand1, kClickCommand1);
    OnClick(id::kCommand2, kClickCommand2);
    OnClick(id::kSpiel, kClickSpiel);
    OnClick(id::kNeu, kClickNeu);
    OnClick(id::kEnde, kClickEnde);
    OnClick(id::kHilfe, kClickHilfe);
    ListenToKeysAndPointer();
    sync_.Show(*form_); // over every element; the markup shows this Form: nothing changes
}

void Game::Click(int control) {
    if (!form_ || platform_.BoxOpen()) {
        return;
    }
    Form& form = *form_;
    if (control >= 1 && control <= kImageCount) {
        if (form.Image(control).Enabled) {
            SetTileStop(control); // the row's one Tab stop follows the last tile used
            Run([&] { Image_Click(form, control); });
        }
        return;
    }
    switch (control) {
    case kClickCommand1:
        if (form.Command1.Enabled) {
            Run([&] { Command1_Click(form); });
        }
        break;
    case kClickCommand2:
        if (form.Command2.Enabled) {
            Run([&] { Command2_Click(form); });
        }
        break;
    case kClickSpiel:
        if (form.Spiel.Enabled) {
            menuOpen_ ? CloseMenu() : OpenMenu();
        }
        break;
    case kClickNeu:
        CloseMenu();
        if (form.Neu.Enabled) {
            Run([&] { Neu_Click(form, platform_); });
        }
        break;
    case kClickEnde:
        CloseMenu();
        if (form.Ende.Enabled) {
            Run([&] { Ende_Click(platform_); });
        }
        break;
    case kClickHilfe:
        CloseMenu();
        if (form.Hilfe.Enabled) {
            Run([&] { Hilfe_Click(platform_); });
        }
        break;
    default:
        break;
    }
}

void Game::Key(const KeyEvent& event) {
    if (!form_) {
        return;
    }
    const std::string& key = event.key;
    if (platform_.BoxOpen()) {
        // The box is modal: Return closes it like its OK button, Escape and Tab
        // are the dialog's own, and no other key reaches the game.
        if (key == "Enter") {
            ConsumeEvent();
            platform_.CloseBox();
        }
        return;
    }
    const bool alt = event.alt;
    if (event.ctrl || event.meta) {
        return;
    }
    const char letter = Letter(event);
    if (menuOpen_) {
        if (MenuKey(event, key, letter, alt)) {
            ConsumeEvent();
        }
        return;
    }
    const Form& form = *form_;
    if (alt && letter != 0) {
        struct Binding {
            const std::string& caption;
            bool enabled;
            int control;
        };
        const Binding bindings[] = {
            {form.Spiel.Caption, form.Spiel.Enabled && form.Spiel.Visible, kClickSpiel},
            {form.Hilfe.Caption, form.Hilfe.Enabled && form.Hilfe.Visible, kClickHilfe},
            {form.Command1.Caption, form.Command1.Enabled && form.Command1.Visible, kClickCommand1},
            {form.Command2.Caption, form.Command2.Enabled && form.Command2.Visible, kClickCommand2},
        };
        for (const Binding& b : bindings) {
            if (AccessKey(b.caption) == letter) {
                ConsumeEvent(); // Alt+O and Alt+N deliver nothing while disabled
                if (b.enabled) {
                    Click(b.control);
                }
                return;
            }
        }
        return;
    }
    // A typed digit is a click on the tile above that numeral of the legend;
    // a held key enters its digit once, as one click does.
    if (const std::optional<int> tile = TileOfKey(Character(key));
        tile && !alt && !event.composing) {
        if (form.Image(*tile).Enabled && !event.repeat) {
            ConsumeEvent();
            Click(*tile);
        }
        return;
    }
    MoveAlongTiles(event.target, key);
}

// Keys while "&Spiel" is open: its items' letters, the arrows, Escape.
bool Game::MenuKey(const KeyEvent& event, const std::string& key, char letter, bool alt) {
    const Form& form = *form_;
    if (key == "Escape" || key == "Tab" || (alt && letter == AccessKey(form.Spiel.Caption))) {
        CloseMenu();
        return key != "Tab";
    }
    if (alt && letter == AccessKey(form.Hilfe.Caption)) {
        Click(kClickHilfe);
        return true;
    }
    if (letter != 0 && letter == AccessKey(form.Neu.Caption)) {
        Click(kClickNeu);
        return true;
    }
    if (letter != 0 && letter == AccessKey(form.Ende.Caption)) {
        Click(kClickEnde);
        return true;
    }
    if (key == "ArrowDown" || key == "ArrowUp" || key == "Home" || key == "End") {
        // Two items: every move goes to the other one, Home to the first, End to the last.
        const bool onFirst = event.target == id::kNeu;
        const bool toFirst = key == "Home" || (key != "End" && !onFirst);
        Focus(toFirst ? id::kNeu : id::kEnde);
        return true;
    }
    return false;
}

void Game::MoveAlongTiles(const std::string& target, const std::string& key) {
    int from = 0;
    for (int k = 1; k <= kImageCount; ++k) {
        if (target == TileId(k)) {
            from = k;
        }
    }
    if (from == 0) {
        return;
    }
    int to = from;
    if (key == "ArrowRight" || key == "ArrowDown") {
        to = from % kImageCount + 1;
    } else if (key == "ArrowLeft" || key == "ArrowUp") {
        to = (from + kImageCount - 2) % kImageCount + 1;
    } else if (key == "Home") {
        to = 1;
    } else if (key == "End") {
        to = kImageCount;
    } else {
        return;
    }
    SetTileStop(to);
    Focus(TileId(to));
}

int Game::BoxTakingFocus(const std::string& focused) const {
    const Form& form = *form_;
    for (int n = 1; n <= kPictureCount; ++n) {
        if (focused == PictureId(n)) {
            return form.Picture(n).Visible ? 0 : FocusBoxAfter(form, n);
        }
    }
    for (int k = 1; k <= kImageCount; ++k) {
        if (focused == TileId(k)) {
            return form.Image(k).Visible && form.Image(k).Enabled ? 0 : FocusBoxAfter(form, 0);
        }
    }
    for (const auto& [id, button] :
         {std::pair{id::kCommand1, &form.Command1}, std::pair{id::kCommand2, &form.Command2}}) {
        if (focused == id) {
            return button->Visible && button->Enabled ? 0 : FocusBoxAfter(form, 0);
        }
    }
    // Nothing had it (the page as loaded): the game takes it, so that its keys
    // reach it whatever a screen reader did meanwhile, the help box say.
    return focused.empty() ? FocusBoxAfter(form, 0) : 0;
}

void Game::SetTileStop(int tile) {
    for (int k = 1; k <= kImageCount; ++k) {
        SetAttribute(TileId(k), "tabindex", k == tile ? "0" : "-1");
    }
}

void Game::PointerDown() {
    if (menuOpen_ && !TargetWithin(id::kMenu) && !TargetWithin(id::kSpiel)) {
        CloseMenu();
    }
}

// The page takes clicks before the game is in, and the browser opens
// "&Spiel" by itself: the menu the player sees is the game's from now on.
void Game::AdoptMenu() {
    if (!menuOpen_ && IsOpen(id::kSpielGroup)) {
        OpenMenu();
    }
}

void Game::OpenMenu() {
    returnFocus_ = FocusedId();
    menuOpen_ = true;
    SetOpen(id::kSpielGroup, true);
    SetAttribute(id::kSpiel, "aria-expanded", "true");
    Focus(id::kNeu);
}

void Game::CloseMenu() {
    if (!menuOpen_) {
        return;
    }
    menuOpen_ = false;
    SetOpen(id::kSpielGroup, false);
    SetAttribute(id::kSpiel, "aria-expanded", "false");
    Focus(returnFocus_);
    returnFocus_.clear();
}

// "&Beenden": the model is gone with the window; the page says how to begin again.
void Game::End() {
    form_.reset();
    Remove(id::kWindow);
    const std::string lines = Tag("p", "", "").With(Escaped(texts::kEnded)) +
                              Tag("p", "", "").With(Escaped(texts::kEndedReload));
    Add(id::kBody, "", id::kEnded,
        Tag("div", id::kEnded, "ended large").Set("role", "status").With(lines));
    SetTitle(texts::kEndedTitle);
}

} // namespace tessimo::web
