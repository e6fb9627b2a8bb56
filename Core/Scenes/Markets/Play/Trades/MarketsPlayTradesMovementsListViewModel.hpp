/*
 * Feeds the movements tab: the public constructor takes the stream of market items, the data
 * sources and the router, while a private overload also takes a shared division and market
 * identifier. That pair sits behind a shared pointer and is no member of this class, so code
 * holding the pointer sees each update to the strings. Card choices leave through a relay.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTradesMovementsListRepository;
class MarketsPlayTradesMovementsListUseCases;

class CORE_EXPORT MarketsPlayTradesMovementsListViewModel : public MarketsPlayKindTeamSearchListViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;

    // `item` replays the market's current item; nothing is asked before `refreshData`.
    MarketsPlayTradesMovementsListViewModel(rx::Observable<MarketsPlayTradesItem> item,
                                            std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository,
                                            std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases, Router router);
    ~MarketsPlayTradesMovementsListViewModel() override;

    // A publish relay replays nothing, so a subscriber sees only the choices made after it
    // subscribed.
    const rx::PublishRelay<MarketsPlayTradesProposal> selectedProposal;

    // Dependencies.
    const rx::Observable<MarketsPlayTradesItem> item;
    const std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases;
    const Router router;

private:
    // The market's division and identifier, from the latest item.
    MarketsPlayTradesMovementsListViewModel(std::shared_ptr<std::pair<std::string, std::string>> marketKey,
                                            rx::Observable<MarketsPlayTradesItem> item,
                                            std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository,
                                            std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases, Router router);
    // Declared last, hence destroyed first: the subscriptions it holds end before the relay and
    // the dependencies above are released.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
