#pragma once
// A view's setting that its layout depends on, told to the layout engine when
// it changes: it reads as the value, and only assigning a different one
// changes it, which calls `tell` with its view. A `SizingValue` (a label's
// font or line count, an image view's image, a border) tells that its view's
// tree measures its natural sizes again (the engine measures them only when
// told; another tree is not told); a stack's settings tell that it arranges
// its views anew (StackView.hpp). Its members are read through `->` or
// `get()`: a member changed in place would tell no one.
#include <type_traits>
#include <utility>

#include "UIExport.hpp"

namespace ui {

class View;

namespace layout_engine {
// A natural size in `view`'s tree may have changed: that tree measures its
// views again at its next layout pass.
UI_EXPORT void naturalSizeInputChanged(View& view);
// `view`'s layout margins changed: its tree solves again at its next pass and
// the view lays out its subviews again.
UI_EXPORT void layoutMarginsChanged(View& view);
} // namespace layout_engine

template <class T, void (*tell)(View&)>
class ToldValue {
public:
    // `owner`: the view whose layout reads the value.
    explicit ToldValue(View* owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
    // Bound to its view: copied out only as the value.
    ToldValue(const ToldValue&) = delete;
    ToldValue& operator=(const ToldValue& other) { return *this = other.value_; }
    ToldValue& operator=(T value) {
        if constexpr (requires { value_ == value; }) {
            if (value_ == value) return *this;
        }
        value_ = std::move(value);
        tell(*owner_);
        return *this;
    }

    const T& get() const { return value_; }
    // A number or an enumeration converts as a copy, as the plain field did.
    using Read = std::conditional_t<std::is_class_v<T>, const T&, T>;
    operator Read() const { return value_; }
    // A pointer or an optional hands on to what it holds; another class is read as itself.
    decltype(auto) operator->() const {
        if constexpr (requires { value_.operator->(); }) return (value_);
        else return &value_;
    }
    decltype(auto) operator*() const { return *value_; }
    explicit operator bool() const requires(!std::is_same_v<T, bool>) { return static_cast<bool>(value_); }
    // A number or an enumeration compares as the plain field did (as its
    // value: a comparison of its own would be ambiguous with mixed numbers).
    bool operator==(const ToldValue& other) const requires std::is_class_v<T> { return value_ == other.value_; }
    bool operator==(const T& other) const requires std::is_class_v<T> { return value_ == other; }

private:
    View* owner_;
    T value_;
};

template <class T>
using SizingValue = ToldValue<T, &layout_engine::naturalSizeInputChanged>;
template <class T>
using MarginsValue = ToldValue<T, &layout_engine::layoutMarginsChanged>;

} // namespace ui
