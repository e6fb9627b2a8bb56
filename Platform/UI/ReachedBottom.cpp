/*
 * Turns a list's scroll events into a stream that fires at the end of its content. One template
 * tests the position on each event and shapes the firing by the options; the public functions
 * supply the list type.
 */
#include "Platform/UI/ReachedBottom.hpp"

#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {

namespace reached_bottom_detail {

bool atEnd(const ScrollView& view, const ReachedBottomOptions& options) {
    if (!options.beforeBottomInset) return isAtBottom(view, options.offset);
    const double height = view.contentSize().height;
    // Strictly past the end, unlike isAtBottom: content 1000 high in bounds of 600 fires at 401,
    // not at 400.
    return height > 0 && view.contentOffset().y + view.bounds().height() + options.offset > height;
}

template <class V>
rx::Observable<rx::Void> reachedBottomOf(const std::shared_ptr<V>& view, ReachedBottomOptions options) {
    std::weak_ptr<V> weak = view;
    auto atEndStream = view->didScrollStream().map([weak, options](const Point&) {
        // The stream does not keep the list alive; a list that is gone counts as not at the end.
        auto v = weak.lock();
        return v ? atEnd(*v, options) : false;
    });
    if (options.repeatEvery > 0)
        return atEndStream.filter([](bool atBottom) { return atBottom; })
            .map([](bool) { return rx::Void{}; })
            .throttle(rx::Duration(options.repeatEvery), rx::MainScheduler::instance(), false);
    // Repeats are dropped before the filter, because the false in between is what lets the next
    // arrival through.
    return atEndStream.distinctUntilChanged().filter([](bool atBottom) { return atBottom; }).map([](bool) { return rx::Void{}; });
}

} // namespace reached_bottom_detail

rx::Observable<rx::Void> reachedBottom(const std::shared_ptr<TableView>& view, ReachedBottomOptions options) {
    return reached_bottom_detail::reachedBottomOf(view, options);
}

rx::Observable<rx::Void> reachedBottom(const std::shared_ptr<CollectionView>& view, ReachedBottomOptions options) {
    return reached_bottom_detail::reachedBottomOf(view, options);
}

} // namespace ui
