#include "web/page.h"

#include <cctype>

#include "model/digits.h"
#include "model/texts.h"

namespace tessimo::web {

Tag::Tag(std::string_view tag, std::string_view id, std::string_view cls)
    : tag_(tag), open_("<" + tag_) {
    if (!id.empty()) {
        Set("id", id);
    }
    if (!cls.empty()) {
        Set("class", cls);
    }
}

Tag& Tag::Set(std::string_view name, std::string_view value) {
    open_ += " ";
    open_ += name;
    if (!value.empty()) { // an empty value is the bare attribute
        open_ += "=\"" + Escaped(value) + "\"";
    }
    return *this;
}

Tag& Tag::Flag(std::string_view name, bool on) {
    return on ? Set(name, "") : *this;
}

std::string Tag::With(std::string_view content) const {
    return open_ + ">" + std::string(content) + "</" + tag_ + ">";
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

char AccessKey(std::string_view caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string_view::npos || at + 1 >= caption.size() || caption[at + 1] == '&') {
        return 0;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[at + 1])));
}

std::string CaptionMarkup(std::string_view caption) {
    std::string out;
    bool marked = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const bool mark = caption[i] == '&' && i + 1 < caption.size();
        if (mark) {
            ++i; // "&&" is a literal "&"; the first "&X" marks X
        }
        const std::string c = Escaped(caption.substr(i, 1));
        if (mark && caption[i] != '&' && !marked) {
            out += "<u>" + c + "</u>"; // every access key here is one ASCII letter
            marked = true;
        } else {
            out += c;
        }
    }
    return out;
}

std::string KeyShortcut(std::string_view caption, bool withAlt) {
    const char key = AccessKey(caption);
    if (key == 0) {
        return {};
    }
    const std::string letter(1, static_cast<char>(key - 'a' + 'A'));
    return withAlt ? "Alt+" + letter : letter;
}

std::string LegendMarkup(std::string_view caption) {
    std::string out;
    for (const char c : caption) {
        const std::string text = Escaped(std::string_view(&c, 1));
        out +=
            TileOfKey(static_cast<unsigned char>(c)) ? Tag("span", "", "numeral").With(text) : text;
    }
    return out;
}

std::string LabelMarkup(const layout::LabelPlace& place, std::string_view caption) {
    std::string cls = place.font == layout::Font::Large ? "label large" : "label small";
    if (place.wraps) {
        cls += " wraps";
    }
    Tag label("div", LabelId(place.number), cls);
    // The message line and the counter are described; their text is their own.
    if (place.member == &Form::Label8) {
        label.Set("aria-description", texts::kMessageName);
    } else if (place.member == &Form::Label2) {
        label.Set("aria-description", texts::kCounterName);
    }
    return label.With(place.member == &Form::Label6 ? LegendMarkup(caption) : Escaped(caption));
}

} // namespace tessimo::web
