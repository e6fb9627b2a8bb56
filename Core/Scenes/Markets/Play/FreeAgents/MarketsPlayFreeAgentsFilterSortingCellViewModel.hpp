/*
 * Carries one sorting row's text, selection mark and criterion, plus a shared pointer to the
 * relay, so copying a row still leaves it pointing at the same relay.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterAction.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayFreeAgentsFilterSortingCellViewModel {
    std::string description;
    bool isSelected = false;
    MarketsPlayFreeAgentsSortingCriteria criterion = MarketsPlayFreeAgentsSortingCriteria::xevp;
    // The bar's selected-criterion relay, shared by every row.
    std::shared_ptr<rx::BehaviorRelay<MarketsPlayFreeAgentsSortingCriteria>> relay;
};

} // namespace drovo
