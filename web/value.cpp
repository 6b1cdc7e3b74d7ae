#include "web/value.h"

#include <emscripten/em_macros.h>

#include <array>
#include <cstring>

// The JavaScript side: web/value.js in the page, the recorded document of
// web/tools/document.cpp when the page is drawn at build time. Every slot a
// function returns belongs to the caller; slots passed as arguments belong to
// the callee. Names (`name`) are string literals, texts (`text`, `length`)
// anything.
extern "C" {
int tv_global(const char* name);
int tv_string(const char* text, std::size_t length);
int tv_number(double number);
int tv_flag(int flag);
int tv_copy(int slot);
void tv_free(int slot);
int tv_get(int slot, const char* name);
int tv_get_text(int slot, const char* text, std::size_t length);
void tv_set(int slot, const char* name, int value);
int tv_call(int slot, const char* name, const int* args, int count);
int tv_apply(int slot, const int* args, int count);
int tv_function(int index);
std::size_t tv_utf8_length(int slot);
void tv_utf8_copy(int slot, char* out, std::size_t size);
double tv_as_number(int slot);
int tv_as_flag(int slot);
int tv_same(int a, int b);
// Called by a registered function's JavaScript side, with up to four arguments.
void tv_invoke(int index, int count, int a0, int a1, int a2, int a3);
}

namespace tessimo::web {

namespace {

struct Registered {
    const char* name;
    Callback function;
};
std::array<Registered, 8> registered{};

} // namespace

val val::global(Key name) {
    return val(tv_global(name.text()), Slot{});
}

void val::Register(const char* name, Callback function) {
    for (Registered& r : registered) {
        if (r.name == nullptr || std::strcmp(r.name, name) == 0) {
            r = {name, function};
            return;
        }
    }
    __builtin_trap(); // more functions than the table holds
}

val val::module_property(const char* name) {
    for (std::size_t i = 0; i < registered.size() && registered[i].name != nullptr; ++i) {
        if (std::strcmp(registered[i].name, name) == 0) {
            return val(tv_function(static_cast<int>(i)), Slot{});
        }
    }
    return undefined();
}

val::val(const char* text) : slot_(tv_string(text, std::strlen(text))) {}
val::val(const std::string& text) : slot_(tv_string(text.data(), text.size())) {}
val::val(double number) : slot_(tv_number(number)) {}
val::val(bool flag) : slot_(tv_flag(flag ? 1 : 0)) {}

val::val(const val& other) : slot_(tv_copy(other.slot_)) {}

val& val::operator=(const val& other) {
    if (this != &other) {
        tv_free(slot_);
        slot_ = tv_copy(other.slot_);
    }
    return *this;
}

val& val::operator=(val&& other) noexcept {
    if (this != &other) {
        tv_free(slot_);
        slot_ = std::exchange(other.slot_, kUndefined);
    }
    return *this;
}

val::~val() {
    tv_free(slot_);
}

val val::operator[](Key name) const {
    return val(tv_get(slot_, name.text()), Slot{});
}

val val::Get(const std::string& name) const {
    return val(tv_get_text(slot_, name.data(), name.size()), Slot{});
}

void val::SetProperty(Key name, const val& value) const {
    tv_set(slot_, name.text(), value.slot_);
}

int val::CallMethod(Key name, const int* args, std::size_t count) const {
    return tv_call(slot_, name.text(), args, static_cast<int>(count));
}

int val::CallFunction(const int* args, std::size_t count) const {
    return tv_apply(slot_, args, static_cast<int>(count));
}

std::string val::AsString() const {
    std::string text(tv_utf8_length(slot_), '\0');
    tv_utf8_copy(slot_, text.data(), text.size() + 1); // with room for the terminator
    return text;
}

bool val::AsBool() const {
    return tv_as_flag(slot_) != 0;
}

double val::AsNumber() const {
    return tv_as_number(slot_);
}

bool val::IsFlag(bool flag) const {
    return strictlyEquals(val(flag));
}

bool val::strictlyEquals(const val& other) const {
    return tv_same(slot_, other.slot_) != 0;
}

} // namespace tessimo::web

extern "C" EMSCRIPTEN_KEEPALIVE void tv_invoke(int index, int count, int a0, int a1, int a2,
                                               int a3) {
    using tessimo::web::val;
    const val args[] = {val::Adopt(a0), val::Adopt(a1), val::Adopt(a2), val::Adopt(a3)};
    tessimo::web::registered.at(static_cast<std::size_t>(index))
        .function(args, count < 4 ? count : 4);
}
