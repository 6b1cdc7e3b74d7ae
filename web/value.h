// A JavaScript value held by the C++ front end: the page's one binding layer,
// the part of emscripten::val the page uses and no more. Each val holds a slot
// in a table of values on the JavaScript side (web/value.js), counted on this
// side, so that copies cost nothing; properties, method calls and conversions
// cross over by slot number, and no code is made from strings. A C++ function
// registered by name stands for a JavaScript function (module_property): that
// is how the page's listeners reach the game.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace tessimo::web {

class val;

// A registered function: the JavaScript arguments it is called with.
using Callback = void (*)(const val* args, int count);

class val {
  public:
    // A property or method name: a string literal, which the JavaScript side
    // reads once and then knows by its address.
    class Key {
      public:
        template <std::size_t N> Key(const char (&text)[N]) : text_(text) {} // NOLINT: literals
        const char* text() const { return text_; }

      private:
        const char* text_;
    };

    static val undefined() { return val(kUndefined, Slot{}); }
    static val null() { return val(kNull, Slot{}); }
    static val global(Key name);
    // The function registered under `name`, as a JavaScript function.
    static val module_property(const char* name);
    static void Register(const char* name, Callback function);

    explicit val(const char* text);
    explicit val(const std::string& text);
    explicit val(double number);
    explicit val(int number) : val(static_cast<double>(number)) {}
    explicit val(bool flag);

    val(const val& other) : slot_(other.slot_) { Hold(slot_); }
    val(val&& other) noexcept : slot_(std::exchange(other.slot_, kUndefined)) {}
    val& operator=(const val& other);
    val& operator=(val&& other) noexcept;
    ~val();

    val operator[](Key name) const;
    // A name made at run time.
    template <class S, std::enable_if_t<std::is_same_v<S, std::string>, int> = 0>
    val operator[](const S& name) const {
        return Get(name);
    }

    template <class T> void set(Key name, T&& value) const {
        using Plain = std::decay_t<T>;
        if constexpr (std::is_same_v<Plain, bool>) {
            SetFlag(name, value);
        } else if constexpr (std::is_arithmetic_v<Plain>) {
            SetNumber(name, static_cast<double>(value));
        } else if constexpr (std::is_same_v<Plain, std::string>) {
            SetText(name, value.data(), value.size());
        } else if constexpr (std::is_convertible_v<T, const char*> && !std::is_same_v<Plain, val>) {
            SetText(name, value, Length(value));
        } else {
            SetProperty(name, Pass(From(std::forward<T>(value))));
        }
    }

    // Calls the method `name`; each argument goes over as a val.
    template <class R = void, class... Args> R call(Key name, Args&&... args) const {
        const int slots[] = {Pass(From(std::forward<Args>(args)))..., 0};
        if constexpr (std::is_same_v<R, bool>) {
            return CallForFlag(name, slots, sizeof...(Args));
        } else {
            return Result<R>(val(CallMethod(name, slots, sizeof...(Args)), Slot{}));
        }
    }
    template <class... Args> val operator()(Args&&... args) const {
        const int slots[] = {Pass(From(std::forward<Args>(args)))..., 0};
        return val(CallFunction(slots, sizeof...(Args)), Slot{});
    }

    template <class T> T as() const {
        if constexpr (std::is_same_v<T, val>) {
            return *this;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return AsString();
        } else if constexpr (std::is_same_v<T, bool>) {
            return AsBool();
        } else {
            static_assert(std::is_arithmetic_v<T>, "a val reads as val, string, bool or number");
            return static_cast<T>(AsNumber());
        }
    }

    bool isNull() const { return slot_ == kNull; }
    bool isUndefined() const { return slot_ == kUndefined; }
    bool isTrue() const { return IsFlag(true); }
    bool isFalse() const { return IsFlag(false); }
    bool strictlyEquals(const val& other) const;
    // The same JavaScript value as a copy of this val, known without asking it.
    bool isSameCopy(const val& other) const { return slot_ == other.slot_; }

    // The slot, for the JavaScript side to take over, and a val owning one it hands over.
    static val Adopt(int slot) { return val(slot, Slot{}); }

  private:
    static constexpr int kUndefined = 0, kNull = 1; // in every table, never freed
    struct Slot {};
    val(int slot, Slot) : slot_(slot) { Hold(slot); }
    static void Hold(int slot);
    static void Drop(int slot);

    static const val& From(const val& v) { return v; }
    static val From(val&& v) { return std::move(v); }
    static val From(const char* text) { return val(text); }
    static val From(const std::string& text) { return val(text); }
    static val From(bool flag) { return val(flag); }
    template <class T,
              std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    static val From(T number) {
        return val(static_cast<double>(number));
    }
    // A slot for the callee: one it takes over and frees where this val held
    // the last count of it (a temporary's), else one it borrows, as -slot - 1.
    static int Pass(val&& v);
    static int Pass(const val& v) { return v.slot_ > kNull ? -v.slot_ - 1 : v.slot_; }

    template <class R> static R Result(val&& result) {
        if constexpr (std::is_same_v<R, val>) {
            return std::move(result);
        } else if constexpr (!std::is_void_v<R>) {
            return result.as<R>();
        }
    }

    val Get(const std::string& name) const;
    void SetProperty(Key name, int value) const;
    void SetFlag(Key name, bool flag) const;
    void SetNumber(Key name, double number) const;
    void SetText(Key name, const char* text, std::size_t length) const;
    static std::size_t Length(const char* text);
    int CallMethod(Key name, const int* args, std::size_t count) const;
    bool CallForFlag(Key name, const int* args, std::size_t count) const;
    int CallFunction(const int* args, std::size_t count) const;
    std::string AsString() const;
    bool AsBool() const;
    bool IsFlag(bool flag) const;
    double AsNumber() const;

    int slot_ = kUndefined;
};

} // namespace tessimo::web
