#pragma once
// Stream operators the view models share, beside the library's own `unwrap()`
// (present values only) and `mapToVoid()` (one unit per value). Each keeps
// the source's completion and errors. Include from .cpp files only: the
// chains built with them are written there.
#include <optional>
#include <tuple>
#include <utility>

#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// Every value wrapped as present.
template <class T>
rx::Observable<std::optional<T>> asOptional(const rx::Observable<T>& source) {
    return source.map([](const T& value) { return std::optional<T>(value); });
}

// Each value with the other stream's latest one; nothing while the other has sent none.
template <class T, rx::ObservableLike O>
auto withLatestFromPair(const rx::Observable<T>& source, const O& other) {
    using U = rx::detail::ElementOf<O>;
    return source.withLatestFrom(other, [](const T& value, const U& latest) { return std::pair<T, U>(value, latest); });
}

namespace detail {
// The value with the latest of the others, as one tuple (combineLatest takes two sources or more).
template <class T, class... Os>
auto combinedWith(const T& value, const Os&... others) {
    if constexpr (sizeof...(Os) == 1) {
        return rx::detail::toObservable(others...).map(
            [value](const auto& latest) { return std::tuple<T, rx::detail::ElementOf<Os>...>(value, latest); });
    } else {
        return rx::combineLatest(others...).map(
            [value](const auto& latest) { return std::tuple_cat(std::tuple<T>(value), latest); });
    }
}
} // namespace detail

// For each value, the value with the latest values of one or two other
// streams, again whenever one of them sends, until the next value.
template <class T, rx::ObservableLike... Os>
auto flatMapLatestCombined(const rx::Observable<T>& source, const Os&... others) {
    static_assert(sizeof...(Os) >= 1 && sizeof...(Os) <= 2, "one or two other streams");
    return source.flatMapLatest([others...](const T& value) { return detail::combinedWith(value, others...); });
}

// As flatMapLatestCombined with one to four other streams, keeping the
// combinations of earlier values alive as well.
template <class T, rx::ObservableLike... Os>
auto flatMapCombined(const rx::Observable<T>& source, const Os&... others) {
    static_assert(sizeof...(Os) >= 1 && sizeof...(Os) <= 4, "one to four other streams");
    return source.flatMap([others...](const T& value) { return detail::combinedWith(value, others...); });
}

} // namespace drovo
