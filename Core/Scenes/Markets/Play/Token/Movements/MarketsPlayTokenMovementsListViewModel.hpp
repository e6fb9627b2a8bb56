#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsPurchaser.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// The token market's third tab on the kinds' team-search list: every team's
// purchases, newest first (the first page again after every deletion), and an
// administrator's cancellation of a purchase of the current matchday after a
// confirmation; a found team's tap opens that team's purchases.
class CORE_EXPORT MarketsPlayTokenMovementsListViewModel : public MarketsPlayKindTeamSearchListViewModel {
public:
    MarketsPlayTokenMovementsListViewModel(rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
                                           std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
                                           std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra);
    ~MarketsPlayTokenMovementsListViewModel() override;

    const std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository;

private:
    // `deletes` is the rows' delete button relay, made before the rows' policy.
    MarketsPlayTokenMovementsListViewModel(rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deletes,
                                           rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
                                           std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
                                           std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra);
    struct Deletion;
    std::shared_ptr<Deletion> deletion_;
};

} // namespace drovo
