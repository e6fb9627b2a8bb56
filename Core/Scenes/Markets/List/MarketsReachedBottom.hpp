#pragma once
// The markets lists' paging trigger: the one paging trigger
// (Platform/UI/ReachedBottom.hpp) as these lists use it. The end is the last
// row's bottom (the inset below keeps room for the floating buttons), and it
// fires on any scroll while the end is on screen, at most once per 500 ms on
// the main thread, the first at once and the others within the window
// dropped.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

CORE_EXPORT rx::Observable<rx::Void> marketsReachedBottom(const std::shared_ptr<ui::CollectionView>& view);
CORE_EXPORT rx::Observable<rx::Void> marketsReachedBottom(const std::shared_ptr<ui::TableView>& view);

} // namespace drovo
