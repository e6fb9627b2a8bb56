#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayQuotationRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlayQuotationPurchaseViewModel : public MarketsPlayKindPurchaseViewModel {
public:
    MarketsPlayQuotationPurchaseViewModel(rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay,
                                          std::shared_ptr<MarketsPlayQuotationRepository> repository,
                                          std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                          std::shared_ptr<MarketsUserRepository> userRepository,
                                          std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                          std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                          ui::StrongRouter<MarketsPlayQuotationRoute> router);

    const rx::BehaviorRelay<MarketsPlayQuotationSelection> selectedPlayers;
    const rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay;
    const std::shared_ptr<MarketsPlayQuotationRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

} // namespace drovo
