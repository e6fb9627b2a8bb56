#pragma once
// A field every row of a table must name. It has no default, so a designated
// initializer that leaves it out does not compile, where a plain member would
// silently take its first value.
namespace drovo {

template <class T>
struct RequiredField {
    constexpr RequiredField(T value) : value(value) {} // NOLINT: a row names the value itself
    constexpr operator T() const { return value; }
    friend constexpr bool operator==(RequiredField a, RequiredField b) { return a.value == b.value; }
    friend constexpr bool operator==(RequiredField a, T b) { return a.value == b; }
    T value;
};

} // namespace drovo
