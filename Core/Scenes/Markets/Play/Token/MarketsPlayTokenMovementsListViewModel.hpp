#pragma once
// The token market's third tab on the kinds' team-search list: every team's
// purchases, newest first (the first page at every appearance and after
// every deletion, further pages at the bottom of the list); an
// administrator's cancellation of a purchase of the current matchday after a
// confirmation; and a search of the division's fantasy teams whose tap opens
// that team's purchases.
#include <memory>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsPurchaser.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTokenMovementsListViewModel : public MarketsPlayKindTeamSearchListViewModel {
public:
    // Nothing is asked before `refreshData`.
    MarketsPlayTokenMovementsListViewModel(
        rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
        std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
        std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra,
        ui::StrongRouter<MarketsPlayTokenRoute> router);
    ~MarketsPlayTokenMovementsListViewModel() override;

    // A row's delete button.
    const rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteMovementRelay;

    const rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay;
    const std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;

private:
    // `deletes` is the rows' delete button relay, made before the rows' policy.
    MarketsPlayTokenMovementsListViewModel(rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deletes,
                                           rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
                                           std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
                                           std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra,
                                           ui::StrongRouter<MarketsPlayTokenRoute> router);
    struct Deletion;
    std::shared_ptr<Deletion> deletion_;
};

} // namespace drovo
