#include "web/dom.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tessimo::web {

const val& Document() {
    static const val document = val::global("document");
    return document;
}

namespace {

val& Drawn() {
    static val drawn = val::null();
    return drawn;
}

// While the game takes the window over: the drawn elements taken over so far,
// and the elements without an id it made, which are not drawn ones.
std::vector<val>& TakenOver() {
    static std::vector<val> taken;
    return taken;
}
std::vector<val>& MadeWithoutId() {
    static std::vector<val> made;
    return made;
}

// The drawn element that stands for a new one, or null.
val Taken(const char* tag, const val* parent, const std::string& id, const char* cls) {
    if (Drawn().isNull()) {
        return val::null();
    }
    val found = val::null();
    if (!id.empty()) {
        found = Document().call<val>("getElementById", id);
    } else if (parent != nullptr && cls != nullptr) {
        std::string classes = cls; // "label large" -> "label.large"
        std::replace(classes.begin(), classes.end(), ' ', '.');
        const std::string selector = ":scope > " + std::string(tag) + "." + classes;
        found = parent->call<val>("querySelector", selector);
        for (const val& made : MadeWithoutId()) {
            if (!found.isNull() && found.strictlyEquals(made)) {
                found = val::null();
            }
        }
    }
    if (!found.isNull()) { // an id is the drawn window's, and a parent's children are its own
        TakenOver().push_back(found);
    }
    return found;
}

val New(const char* tag, const std::string& id, const char* cls) {
    val element = Document().call<val>("createElement", val(tag));
    if (!Drawn().isNull() && id.empty()) {
        MadeWithoutId().push_back(element);
    }
    if (!id.empty()) {
        element.set("id", id);
    }
    if (cls != nullptr) {
        element.set("className", val(cls));
    }
    return element;
}

// While the game takes the window over: an element drawn into the page. It
// already shows what the game's calls would write, for the page was drawn by
// these same calls at build time.
bool IsDrawn(const val& element) {
    for (const val& taken : TakenOver()) {
        if (taken.isSameCopy(element)) {
            return true;
        }
    }
    return false;
}

} // namespace

void TakeOver(val drawn) {
    Drawn() = std::move(drawn);
    if (Drawn().isNull()) {
        TakenOver().clear();
        MadeWithoutId().clear();
    }
}

bool TakingOver() {
    return !Drawn().isNull();
}

val Make(const char* tag, val parent, const std::string& id, const char* cls) {
    if (val drawn = Taken(tag, &parent, id, cls); !drawn.isNull()) {
        return drawn;
    }
    val element = New(tag, id, cls);
    parent.call<void>("appendChild", element);
    return element;
}

val Element(const char* tag, const std::string& id, const std::string& cls) {
    if (val drawn = Taken(tag, nullptr, id, cls.c_str()); !drawn.isNull()) {
        return drawn;
    }
    return New(tag, id, cls.c_str());
}

void Place(val element, layout::Pixels rect) {
    if (IsDrawn(element)) {
        return; // the page's style sheet, written by this call at build time, places it
    }
    element["style"].set("cssText", "left:" + std::to_string(rect.x) +
                                        "px;top:" + std::to_string(rect.y) +
                                        "px;width:" + std::to_string(rect.width) +
                                        "px;height:" + std::to_string(rect.height) + "px");
}

void SetAttribute(val element, const char* name, const std::string& value) {
    if (!IsDrawn(element)) {
        element.call<void>("setAttribute", val(name), value);
    }
}

void HideAtFirst(val element) {
    if (!IsDrawn(element)) {
        element.set("hidden", true);
    }
}

std::string CssColour(unsigned rgb) {
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += "0123456789ABCDEF"[rgb >> shift & 0xF];
    }
    return text;
}

std::string Plain(const std::string& caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i; // "&&" is a literal "&"; "&X" marks X
        }
        text += caption[i];
    }
    return text;
}

char AccessKey(const std::string& caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string::npos || at + 1 >= caption.size() || caption[at + 1] == '&') {
        return 0;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[at + 1])));
}

void SetCaption(val element, const std::string& caption) {
    if (IsDrawn(element)) {
        return;
    }
    element.set("textContent", val(""));
    const std::size_t at = caption.find('&');
    if (AccessKey(caption) == 0) {
        element.set("textContent", Plain(caption));
        return;
    }
    // The key letter is one byte: every access key here is an ASCII letter.
    val document = Document();
    element.call<void>("append", caption.substr(0, at));
    val key = document.call<val>("createElement", val("u"));
    key.set("textContent", caption.substr(at + 1, 1));
    element.call<void>("append", key);
    element.call<void>("append", Plain(caption.substr(at + 2)));
}

} // namespace tessimo::web
