#pragma once
// The purchase tab's model of a market kind that buys through a cart (the
// quotation and standard kinds): the kind's item relay, repository (its
// `getFreeAgents(division, marketId, isVelandra)`), selection type and toggle,
// and the cart route it opens over the selection. The rules are
// `marketsPlayBindMarketPurchase`'s (Kind/MarketsPlayKindPurchaseRules.hpp,
// which defines the constructor): a kind names the model as an alias and
// instantiates it once, explicitly, in its own .cpp.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsSortingCriteria.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseList.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;

// The cart kinds' filter bar: the given sortings (the first one the default),
// then the teams, the league's roles, the age and the value range panels.
CORE_EXPORT std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>
marketsPlayKindCartFilterViewModel(bool isVelandra, std::vector<MarketsPlayFreeAgentsSortingCriteria> sortings);

template <class Item, class Repository, class Route, class Selection>
class CORE_EXPORT MarketsPlayKindCartPurchaseViewModel : public MarketsPlayKindPurchaseViewModel {
public:
    // The selection with the tapped player in or out.
    using Toggle = Selection (*)(Selection, const MarketsPlayGenericFreeAgent&);
    MarketsPlayKindCartPurchaseViewModel(rx::BehaviorRelay<Item> itemRelay, std::shared_ptr<Repository> repository,
                                         std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                         std::shared_ptr<MarketsUserRepository> userRepository,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                         ui::StrongRouter<Route> router, Toggle toggle);

    const rx::BehaviorRelay<Selection> selectedPlayers;
    const rx::BehaviorRelay<Item> itemRelay;
    const std::shared_ptr<Repository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

} // namespace drovo
