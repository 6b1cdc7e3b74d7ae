#include "web/game.h"

#include <cctype>

#include "model/digits.h"
#include "model/letter_keys.h"
#include "model/texts.h"
#include "rules/procedures.h"

namespace tessimo::web {

namespace {

val Listener(const char* function, int argument) {
    return val::module_property(function).call<val>("bind", val::null(), argument);
}

void OnClick(val element, int control) {
    element.call<void>("addEventListener", val("click"), Listener("tessimoClick", control));
}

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
char Letter(val event, bool alt) {
    const char32_t typed = Character(event["key"].as<std::string>());
    if (typed < 0x80 && std::isalpha(static_cast<int>(typed))) {
        return static_cast<char>(std::tolower(static_cast<int>(typed)));
    }
    if (!OfAnotherScript(typed) && !(alt && (typed == 0 || typed >= 0x80))) {
        return 0;
    }
    const std::string code = event["code"].as<std::string>();
    if (code.size() == 4 && code.rfind("Key", 0) == 0) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(code[3])));
    }
    return 0;
}

void Consume(val event) {
    event.call<void>("preventDefault");
    event.call<void>("stopPropagation");
}

} // namespace

Game::Game() : page_(BuildPage()), sync_(page_) {
    for (int k = 1; k <= kImageCount; ++k) {
        OnClick(page_.Tile(k), k);
    }
    OnClick(page_.command1, kClickCommand1);
    OnClick(page_.command2, kClickCommand2);
    OnClick(page_.spiel, kClickSpiel);
    OnClick(page_.neu, kClickNeu);
    OnClick(page_.ende, kClickEnde);
    OnClick(page_.hilfe, kClickHilfe);
    val document = Document();
    document.call<void>("addEventListener", val("keydown"), val::module_property("tessimoKey"),
                        true);
    document.call<void>("addEventListener", val("pointerdown"),
                        val::module_property("tessimoPointerDown"), true);
    if (TakingOver()) {
        sync_.Shown(*form_); // the drawn window is the splash view
    } else {
        sync_.Show(*form_);
    }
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

void Game::Key(val event) {
    if (!form_) {
        return;
    }
    const std::string key = event["key"].as<std::string>();
    if (platform_.BoxOpen()) {
        // The box is modal: Return closes it like its OK button, Escape and Tab
        // are the dialog's own, and no other key reaches the game.
        if (key == "Enter") {
            Consume(event);
            platform_.CloseBox();
        }
        return;
    }
    const bool alt = event["altKey"].as<bool>();
    if (event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>()) {
        return;
    }
    const char letter = Letter(event, alt);
    if (menuOpen_) {
        if (MenuKey(event, key, letter, alt)) {
            Consume(event);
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
                Consume(event); // Alt+O and Alt+N deliver nothing while disabled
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
        tile && !alt && !event["isComposing"].isTrue()) {
        if (form.Image(*tile).Enabled && !event["repeat"].isTrue()) {
            Consume(event);
            Click(*tile);
        }
        return;
    }
    MoveAlongTiles(event["target"], key);
}

// Keys while "&Spiel" is open: its items' letters, the arrows, Escape.
bool Game::MenuKey(val event, const std::string& key, char letter, bool alt) {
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
        const bool onFirst = event["target"].strictlyEquals(page_.neu);
        const bool toFirst = key == "Home" || (key != "End" && !onFirst);
        (toFirst ? page_.neu : page_.ende).call<void>("focus");
        return true;
    }
    return false;
}

void Game::MoveAlongTiles(val target, const std::string& key) {
    int from = 0;
    for (int k = 1; k <= kImageCount; ++k) {
        if (target.strictlyEquals(page_.Tile(k))) {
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
    page_.Tile(to).call<void>("focus");
}

void Game::SetTileStop(int tile) {
    for (int k = 1; k <= kImageCount; ++k) {
        page_.Tile(k).set("tabIndex", k == tile ? 0 : -1);
    }
}

void Game::PointerDown(val event) {
    val target = event["target"];
    if (menuOpen_ && !page_.menu.call<bool>("contains", target) &&
        !page_.spiel.call<bool>("contains", target)) {
        CloseMenu();
    }
}

// The drawn window takes clicks before the game is in, and the browser opens
// "&Spiel" by itself: the menu the player sees is the game's from now on.
void Game::TakeOverMenu() {
    if (!menuOpen_ && page_.disclosure["open"].as<bool>()) {
        OpenMenu();
    }
}

void Game::OpenMenu() {
    returnFocus_ = Document()["activeElement"];
    menuOpen_ = true;
    page_.disclosure.set("open", true);
    SetAttribute(page_.spiel, "aria-expanded", "true");
    page_.neu.call<void>("focus");
}

void Game::CloseMenu() {
    if (!menuOpen_) {
        return;
    }
    menuOpen_ = false;
    page_.disclosure.set("open", false);
    SetAttribute(page_.spiel, "aria-expanded", "false");
    if (!returnFocus_.isNull() && !returnFocus_.isUndefined()) {
        returnFocus_.call<void>("focus");
    }
    returnFocus_ = val::null();
}

// "&Beenden": the model is gone with the window; the page says how to begin again.
void Game::End() {
    form_.reset();
    page_.window.call<void>("remove");
    val notice = Make("div", Document()["body"], "Ended", "ended large");
    SetAttribute(notice, "role", "status");
    Make("p", notice).set("textContent", val(texts::kEnded));
    Make("p", notice).set("textContent", val(texts::kEndedReload));
    Document().set("title", val(texts::kEndedTitle));
}

} // namespace tessimo::web
