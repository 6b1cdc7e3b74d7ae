// The game's one binding to the browser: a few named functions, each doing one
// thing to the element of an id (their JavaScript side is web/bridge.js), and
// what the game reads of the event it handles. A setter leaves an element
// that shows its value already untouched, so that bringing the page to the
// Form its markup was written from changes nothing in it. Nothing makes code
// from strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

extern "C" {
void tb_title(const char* text, std::size_t length);
void tb_text(const char* id, std::size_t idLength, const char* text, std::size_t length);
void tb_markup(const char* id, std::size_t idLength, const char* html, std::size_t length);
void tb_hidden(const char* id, std::size_t idLength, int hidden);
void tb_disabled(const char* id, std::size_t idLength, int disabled);
void tb_open(const char* id, std::size_t idLength, int open);
int tb_is_open(const char* id, std::size_t idLength);
void tb_attribute(const char* id, std::size_t idLength, const char* name, std::size_t nameLength,
                  const char* value, std::size_t valueLength);
void tb_remove_attribute(const char* id, std::size_t idLength, const char* name,
                         std::size_t nameLength);
void tb_focus(const char* id, std::size_t idLength);
void tb_add(const char* parent, std::size_t parentLength, const char* before,
            std::size_t beforeLength, const char* id, std::size_t idLength, const char* html,
            std::size_t length);
void tb_remove(const char* id, std::size_t idLength);
void tb_show_modal(const char* id, std::size_t idLength);
void tb_close(const char* id, std::size_t idLength);
void tb_on_click(const char* id, std::size_t idLength, int control);
void tb_listen();
void tb_consume();
int tb_within(const char* id, std::size_t idLength);
std::size_t tb_read(int which, char* out, std::size_t size);
}

namespace tessimo::web {

using Id = std::string_view;

// The document's title.
inline void SetTitle(std::string_view text) {
    tb_title(text.data(), text.size());
}
// The element's text.
inline void SetText(Id id, std::string_view text) {
    tb_text(id.data(), id.size(), text.data(), text.size());
}
// The element's content, as markup (page.h writes it).
inline void SetMarkup(Id id, std::string_view html) {
    tb_markup(id.data(), id.size(), html.data(), html.size());
}
inline void SetHidden(Id id, bool hidden) {
    tb_hidden(id.data(), id.size(), hidden ? 1 : 0);
}
inline void SetDisabled(Id id, bool disabled) {
    tb_disabled(id.data(), id.size(), disabled ? 1 : 0);
}
// A disclosure (details) or a dialog open or closed; false where there is no such element.
inline void SetOpen(Id id, bool open) {
    tb_open(id.data(), id.size(), open ? 1 : 0);
}
inline bool IsOpen(Id id) {
    return tb_is_open(id.data(), id.size()) != 0;
}
inline void SetAttribute(Id id, std::string_view name, std::string_view value) {
    tb_attribute(id.data(), id.size(), name.data(), name.size(), value.data(), value.size());
}
inline void RemoveAttribute(Id id, std::string_view name) {
    tb_remove_attribute(id.data(), id.size(), name.data(), name.size());
}
// Moves the focus there; an id "" leaves it where it is.
inline void Focus(Id id) {
    tb_focus(id.data(), id.size());
}
// Puts the element `html` (whose id is `id`) into `parent`, before `before`
// or last where that is "", unless the document has it already.
inline void Add(Id parent, Id before, Id id, std::string_view html) {
    tb_add(parent.data(), parent.size(), before.data(), before.size(), id.data(), id.size(),
           html.data(), html.size());
}
// Takes the element out of the document, where it is there.
inline void Remove(Id id) {
    tb_remove(id.data(), id.size());
}
// Shows a dialog as a modal box; once it is closed it leaves the document.
inline void ShowModal(Id id) {
    tb_show_modal(id.data(), id.size());
}
inline void Close(Id id) {
    tb_close(id.data(), id.size());
}
// A click on the element calls Game::Click(control) (main.cpp), instead of
// what the browser would do.
inline void OnClick(Id id, int control) {
    tb_on_click(id.data(), id.size(), control);
}
// From now on every key and pointer press in the document goes to the game
// first (Game::Key, Game::PointerDown).
inline void ListenToKeysAndPointer() {
    tb_listen();
}

// A key pressed: its `key` and `code`, the id of the element it went to, and
// its modifiers and state.
struct KeyEvent {
    std::string key, code, target;
    bool alt, ctrl, meta, repeat, composing;
};
// The flags' bits as web/bridge.js gives them.
enum KeyFlag : int { kAlt = 1, kCtrl = 2, kMeta = 4, kRepeat = 8, kComposing = 16 };
// One of the texts of the event being handled, or the focused element's id.
enum class Read : int { kKey, kCode, kTargetId, kFocusedId };

inline std::string ReadText(Read which) {
    std::string text(tb_read(static_cast<int>(which), nullptr, 0), '\0');
    tb_read(static_cast<int>(which), text.data(), text.size() + 1); // with its terminator
    return text;
}
inline KeyEvent ReadKeyEvent(int flags) {
    return {ReadText(Read::kKey),   ReadText(Read::kCode),    ReadText(Read::kTargetId),
            (flags & kAlt) != 0,    (flags & kCtrl) != 0,     (flags & kMeta) != 0,
            (flags & kRepeat) != 0, (flags & kComposing) != 0};
}
// The id of the element that has the focus ("" for none, or one without an id).
inline std::string FocusedId() {
    return ReadText(Read::kFocusedId);
}
// The event being handled does nothing more: no default action, no other listener.
inline void ConsumeEvent() {
    tb_consume();
}
// Whether the event being handled went to the element or to one inside it.
inline bool TargetWithin(Id id) {
    return tb_within(id.data(), id.size()) != 0;
}

} // namespace tessimo::web
