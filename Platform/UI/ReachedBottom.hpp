#pragma once
// The paging trigger, the one way a list asks for its next page: it fires when
// a scrolled list (table, collection) reaches the end of its content, within
// `offset` points.
//
// By default the end is the bottom of the scrollable area, the inset below the
// rows included, and the trigger fires once per arrival, again only after the
// list has left the end. Lists that keep room below their rows for floating
// buttons count the last row's bottom as the end (`beforeBottomInset`), and
// with `repeatEvery` the trigger fires on any scroll while the end is on
// screen, at most once per that many seconds on the main thread (the first at
// once, the others within the window dropped): a page that failed is asked
// again when the person scrolls at the end once more.
#include <memory>

#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "UIExport.hpp"

namespace ui {

class TableView;
class CollectionView;

struct ReachedBottomOptions {
    double offset = 0;
    bool beforeBottomInset = false;
    double repeatEvery = 0;
};

// True when the visible bounds reach the end of the content (within `offset`),
// the bottom inset included.
inline bool isAtBottom(const ScrollView& view, double offset) {
    double height = view.contentSize().height;
    if (height <= 0) return false;
    return view.contentOffset().y + view.bounds().height() + offset >= height + view.adjustedContentInset().bottom;
}

UI_EXPORT rx::Observable<rx::Void> reachedBottom(const std::shared_ptr<TableView>& view, ReachedBottomOptions options = {});
UI_EXPORT rx::Observable<rx::Void> reachedBottom(const std::shared_ptr<CollectionView>& view, ReachedBottomOptions options = {});

} // namespace ui
