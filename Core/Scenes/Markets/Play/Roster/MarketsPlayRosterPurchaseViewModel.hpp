#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButtonViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayFreeAgentsFilter;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlayRosterPurchaseRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlayRosterPurchaseViewModel {
public:
    using Rows = std::vector<MarketsPlayQuotationPurchaseCellViewModel>;
    MarketsPlayRosterPurchaseViewModel(std::shared_ptr<MarketsPlayRosterPurchaseRepository> repository,
                                       std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                       std::shared_ptr<const MarketsUserRepository> userRepository,
                                       std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                       std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                       std::string division, std::int64_t teamId,
                                       ui::StrongRouter<MarketsPlayRosterRoute> router);
    ~MarketsPlayRosterPurchaseViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> cartButtonTapped;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<MarketsPlayGenericFreeAgent> selectedPlayer;

    // Outputs (main thread, latest value replayed).
    rx::Observable<bool> areFiltersHidden() const;
    rx::Observable<MarketsPlayFreeAgentsShoppingCartButtonViewModel> cartButtonViewModel() const;
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> showActivityIndicator() const;
    const rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers;

    // Dependencies.
    const std::shared_ptr<MarketsPlayFreeAgentsFilter> filter;
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel;
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRosterPurchaseRepository> repository;
    const std::shared_ptr<const MarketsUserRepository> userRepository;
    const std::string division;
    const std::int64_t teamId;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
