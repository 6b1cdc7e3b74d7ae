/*
 * Counts references to JavaScript values and turns the operations of val into calls across the
 * boundary. A slot coming back from a tv_ function is wrapped at once in a val, which adds a
 * count; copies add more, destructors take them away, and the last one frees the slot. Arguments
 * go the other way through Pass, which either gives a slot up or lends it. Calls from JavaScript
 * enter at tv_invoke, which finds the C++ function by its index in a fixed table, so a name must
 * be registered before module_property can find it.
 */
#include "web/value.h"

#include <emscripten/em_macros.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

// The JavaScript side: web/value.js in the page, the recorded document of
// web/tools/document.cpp when the page is drawn at build time. Every slot a
// function returns belongs to the caller; slots passed as arguments belong to
// the callee, a negative one (-slot - 1) is lent for the call. Names
// (`name`) are string literals, texts (`text`, `length`) anything.
extern "C" {
int tv_global(const char* name);
int tv_string(const char* text, std::size_t length);
int tv_number(double number);
int tv_flag(int flag);
void tv_free(int slot);
int tv_get(int slot, const char* name);
int tv_get_text(int slot, const char* text, std::size_t length);
void tv_set(int slot, const char* name, int value);
void tv_set_flag(int slot, const char* name, int flag);
void tv_set_number(int slot, const char* name, double number);
void tv_set_text(int slot, const char* name, const char* text, std::size_t length);
int tv_call(int slot, const char* name, const int* args, int count);
int tv_call_flag(int slot, const char* name, const int* args, int count);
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

// The name pointer is kept, not copied, so the text must outlive the table.
struct Registered {
    const char* name;
    Callback function;
};
// Filled from the front and never emptied, so the first null name ends the list.
std::array<Registered, 8> registered{};

// How many vals hold each slot; at none the JavaScript side frees it.
std::vector<std::uint32_t>& Counts() {
    // Built on first use, so a val constructed during static initialisation finds it ready.
    static std::vector<std::uint32_t> counts;
    return counts;
}

} // namespace

// Undefined (0) and null (1) are not counted. Doubling the slot always makes room: slot 5 in a
// vector of 4 grows it to 10.
void val::Hold(int slot) {
    if (slot > kNull) {
        auto& counts = Counts();
        if (static_cast<std::size_t>(slot) >= counts.size()) {
            counts.resize(static_cast<std::size_t>(slot) * 2);
        }
        ++counts[static_cast<std::size_t>(slot)];
    }
}

void val::Drop(int slot) {
    if (slot > kNull && --Counts()[static_cast<std::size_t>(slot)] == 0) {
        tv_free(slot);
    }
}

// The sole holder gives its slot away because call() destroys its temporaries once the slots array
// is filled, before the JavaScript side runs; a lent slot would be freed by then. The count is
// zeroed without tv_free, so the slot starts afresh if it is handed out again. Otherwise it is
// lent: slot 7 goes over as -8.
int val::Pass(val&& v) {
    if (v.slot_ > kNull && Counts()[static_cast<std::size_t>(v.slot_)] == 1) {
        Counts()[static_cast<std::size_t>(v.slot_)] = 0;
        return std::exchange(v.slot_, kUndefined); // the callee frees it
    }
    return Pass(static_cast<const val&>(v));
}

val val::global(Key name) {
    return val(tv_global(name.text()), Slot{});
}

// Registering a name again replaces the function at the same index, so indices already given to
// tv_function stay valid. A ninth distinct name traps.
void val::Register(const char* name, Callback function) {
    for (Registered& r : registered) {
        if (r.name == nullptr || std::strcmp(r.name, name) == 0) {
            r = {name, function};
            return;
        }
    }
    __builtin_trap(); // more functions than the table holds
}

// An unregistered name gives undefined rather than trapping.
val val::module_property(const char* name) {
    for (std::size_t i = 0; i < registered.size() && registered[i].name != nullptr; ++i) {
        if (std::strcmp(registered[i].name, name) == 0) {
            return val(tv_function(static_cast<int>(i)), Slot{});
        }
    }
    return undefined();
}

val::val(const char* text) : val(tv_string(text, std::strlen(text)), Slot{}) {}
val::val(const std::string& text) : val(tv_string(text.data(), text.size()), Slot{}) {}
val::val(double number) : val(tv_number(number), Slot{}) {}
val::val(bool flag) : val(tv_flag(flag ? 1 : 0), Slot{}) {}

val& val::operator=(const val& other) {
    // Held before the drop, so that assigning a val to itself cannot free its only slot.
    Hold(other.slot_);
    Drop(slot_);
    slot_ = other.slot_;
    return *this;
}

val& val::operator=(val&& other) noexcept {
    if (this != &other) {
        Drop(slot_);
        // The source is left undefined, so its destructor drops nothing.
        slot_ = std::exchange(other.slot_, kUndefined);
    }
    return *this;
}

val::~val() {
    Drop(slot_);
}

val val::operator[](Key name) const {
    return val(tv_get(slot_, name.text()), Slot{});
}

// Passes the length too, since a run-time string has no lasting address to be known by.
val val::Get(const std::string& name) const {
    return val(tv_get_text(slot_, name.data(), name.size()), Slot{});
}

void val::SetProperty(Key name, int value) const {
    tv_set(slot_, name.text(), value);
}

// Returns a bare slot that the caller must wrap in a val. The array has a trailing 0 beyond count,
// so it exists even without arguments.
int val::CallMethod(Key name, const int* args, std::size_t count) const {
    return tv_call(slot_, name.text(), args, static_cast<int>(count));
}

void val::SetFlag(Key name, bool flag) const {
    tv_set_flag(slot_, name.text(), flag ? 1 : 0);
}

void val::SetNumber(Key name, double number) const {
    tv_set_number(slot_, name.text(), number);
}

void val::SetText(Key name, const char* text, std::size_t length) const {
    tv_set_text(slot_, name.text(), text, length);
}

std::size_t val::Length(const char* text) {
    return std::strlen(text);
}

// The answer comes back as a plain int, so there is no result slot to release.
bool val::CallForFlag(Key name, const int* args, std::size_t count) const {
    return tv_call_flag(slot_, name.text(), args, static_cast<int>(count)) != 0;
}

int val::CallFunction(const int* args, std::size_t count) const {
    return tv_apply(slot_, args, static_cast<int>(count));
}

std::string val::AsString() const {
    std::string text(tv_utf8_length(slot_), '\0');
    // The terminator lands on the string's own, one past its size.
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
    // All four slots are adopted whatever the count, and dropped on return, so a callback that
    // wants to keep an argument must copy its val. With six arguments the callback is told four.
    const val args[] = {val::Adopt(a0), val::Adopt(a1), val::Adopt(a2), val::Adopt(a3)};
    tessimo::web::registered.at(static_cast<std::size_t>(index))
        .function(args, count < 4 ? count : 4);
}
