/*
 * Applies one set of paging options to both collection views and table views, so the two kinds of
 * list page alike.
 */
#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"

#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ReachedBottom.hpp"

namespace drovo {

namespace markets_reached_bottom_detail {

// With repeatEvery at 0.5, triggers at 0.0, 0.2 and 0.6 seconds give two events, the first and the
// last.
constexpr ui::ReachedBottomOptions marketsPaging{.offset = 0, .beforeBottomInset = true, .repeatEvery = 0.5};

} // namespace markets_reached_bottom_detail

rx::Observable<rx::Void> marketsReachedBottom(const std::shared_ptr<ui::CollectionView>& view) {
    return ui::reachedBottom(view, markets_reached_bottom_detail::marketsPaging);
}

rx::Observable<rx::Void> marketsReachedBottom(const std::shared_ptr<ui::TableView>& view) {
    return ui::reachedBottom(view, markets_reached_bottom_detail::marketsPaging);
}

} // namespace drovo
