#pragma once
// The division selector's content: the league's divisions in order, and the
// relay holding the chosen one (the list's own, so a pick changes the list).
#include <vector>

#include "Core/Scenes/Markets/List/MarketsListDivisionSelectorItem.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

struct MarketsListDivisionSelectorViewModel {
    std::vector<MarketsListDivisionSelectorItem> items;
    rx::BehaviorRelay<MarketsListDivisionSelectorItem> relay;
};

} // namespace drovo
