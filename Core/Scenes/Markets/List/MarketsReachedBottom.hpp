#pragma once
// The markets lists' paging trigger: fires when the end of the content is on
// screen (content taller than 0, content height minus the vertical offset
// below the frame's height), at most once per 500 ms on the main thread, the
// first at once and the others within the window dropped.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class TableView;
class CollectionView;
} // namespace ui

namespace drovo {

CORE_EXPORT rx::Observable<rx::Void> marketsReachedBottom(const std::shared_ptr<ui::CollectionView>& view);
CORE_EXPORT rx::Observable<rx::Void> marketsReachedBottom(const std::shared_ptr<ui::TableView>& view);

} // namespace drovo
