#pragma once
// A view's setting that its natural size depends on (a label's font or line
// count, an image view's image, a border): assigning a different value tells
// the layout pass, which otherwise measures natural sizes again only when it
// has been told something changed. Reads as the value itself.
#include <type_traits>
#include <utility>

#include "UIExport.hpp"

namespace ui {

namespace layout_engine {
// Some view's natural size may have changed: the next layout pass of every
// tree measures its views again.
UI_EXPORT void naturalSizeInputChanged();
} // namespace layout_engine

template <class T, bool = std::is_class_v<T>>
class SizingValue;

// A class value (a font, insets, an image): its members read directly.
template <class T>
class SizingValue<T, true> : public T {
public:
    SizingValue() = default;
    // Explicit, so that a choice between a value and this one reads as the value.
    explicit SizingValue(T value) : T(std::move(value)) {}
    SizingValue(const SizingValue&) = default;
    SizingValue& operator=(T value) {
        const T& now = *this;
        if constexpr (requires { now == value; }) {
            if (now == value) return *this;
        }
        T::operator=(std::move(value));
        layout_engine::naturalSizeInputChanged();
        return *this;
    }
    SizingValue& operator=(const SizingValue& other) { return *this = static_cast<const T&>(other); }
};

// A number or an enumeration.
template <class T>
class SizingValue<T, false> {
public:
    SizingValue() = default;
    explicit SizingValue(T value) : value_(value) {}
    SizingValue(const SizingValue&) = default;
    SizingValue& operator=(T value) {
        if (value == value_) return *this;
        value_ = value;
        layout_engine::naturalSizeInputChanged();
        return *this;
    }
    SizingValue& operator=(const SizingValue& other) { return *this = other.value_; }
    operator T() const { return value_; }
    T get() const { return value_; }

private:
    T value_{};
};

} // namespace ui
