#pragma once
// The paging trigger: fires once each time a scrolled list reaches its
// bottom (within `offset` points), and again only after it has left it.
#include <memory>

#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace ui {

// True when the visible bounds reach the end of the content.
inline bool isAtBottom(const ScrollView& view, double offset) {
    double height = view.contentSize().height;
    if (height <= 0) return false;
    return view.contentOffset().y + view.bounds().height() + offset >= height + view.adjustedContentInset().bottom;
}

// `V` is a scroll view with a stream of scroll positions (table, collection).
template <class V>
rx::Observable<rx::Void> reachedBottom(const std::shared_ptr<V>& view, double offset = 0) {
    std::weak_ptr<V> weak = view;
    return view->didScrollStream()
        .map([weak, offset](const Point&) {
            auto v = weak.lock();
            return v ? isAtBottom(*v, offset) : false;
        })
        .distinctUntilChanged()
        .filter([](bool atBottom) { return atBottom; })
        .map([](bool) { return rx::Void{}; });
}

} // namespace ui
