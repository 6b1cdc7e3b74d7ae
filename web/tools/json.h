// A text as a JSON string, for the programs that print what the page and its
// tests read (tools/markup.cpp, tests/web/page_facts.cpp).
#pragma once

#include <string>
#include <string_view>

namespace tessimo::web {

inline std::string Json(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace tessimo::web
