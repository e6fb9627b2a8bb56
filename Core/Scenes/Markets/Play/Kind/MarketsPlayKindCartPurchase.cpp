/*
 * Builds the filter bar's model for the cart kinds, with the roles panel chosen by league.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCartPurchase.hpp"

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"

namespace drovo {

std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>
marketsPlayKindCartFilterViewModel(bool isVelandra, std::vector<MarketsPlayFreeAgentsSortingCriteria> sortings) {
    using F = MarketsPlayFreeAgentsFilterType;
    // Copied before the vector is moved from, to serve as the default sorting. The list must hold
    // at least one entry, because front() on an empty vector is undefined.
    const auto first = sortings.front();
    return std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
        std::move(sortings), first, std::vector<F>{F::teams, isVelandra ? F::velandraRoles : F::classicRoles, F::age, F::range},
        std::make_shared<RealmMarketsPlayFreeAgentsFilterRepository>(), isVelandra, false);
}

} // namespace drovo
