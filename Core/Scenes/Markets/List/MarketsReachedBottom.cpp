#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"

#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

template <class V>
rx::Observable<rx::Void> marketsReachedBottomOf(const std::shared_ptr<V>& view) {
    std::weak_ptr<V> weak = view;
    return view->didScrollStream()
        .map([weak](const ui::Point& offset) {
            auto v = weak.lock();
            if (!v) return false;
            const double height = v->contentSize().height;
            return height > 0 && height - offset.y < v->frame().height();
        })
        .filter([](bool atEnd) { return atEnd; })
        .map([](bool) { return rx::Void{}; })
        .throttle(rx::Duration(0.5), rx::MainScheduler::instance(), false);
}

} // namespace

rx::Observable<rx::Void> marketsReachedBottom(const std::shared_ptr<ui::CollectionView>& view) {
    return marketsReachedBottomOf(view);
}

rx::Observable<rx::Void> marketsReachedBottom(const std::shared_ptr<ui::TableView>& view) {
    return marketsReachedBottomOf(view);
}

} // namespace drovo
