#pragma once
// The markets lists' paging trigger: the one paging trigger
// (Platform/UI/ReachedBottom.hpp) as these lists use it. The end is the last
// row's bottom (the inset below keeps room for the floating buttons), and it
// fires on any scroll while the end is on screen, at most once per 500 ms on
// the main thread, the first at once and the others within the window
// dropped.
#include <memory>

#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ReachedBottom.hpp"

namespace drovo {

inline constexpr ui::ReachedBottomOptions marketsPaging{.offset = 0, .beforeBottomInset = true, .repeatEvery = 0.5};

// A table's or a collection's.
template <class List>
rx::Observable<rx::Void> marketsReachedBottom(const std::shared_ptr<List>& view) {
    return ui::reachedBottom(view, marketsPaging);
}

} // namespace drovo
