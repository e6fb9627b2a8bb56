#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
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
class MarketsPlayQuotationRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlayQuotationPurchaseViewModel {
public:
    using Rows = std::vector<MarketsPlayQuotationPurchaseCellViewModel>;
    MarketsPlayQuotationPurchaseViewModel(rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay,
                                          std::shared_ptr<MarketsPlayQuotationRepository> repository,
                                          std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                          std::shared_ptr<MarketsUserRepository> userRepository,
                                          std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                          std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                          ui::StrongRouter<MarketsPlayQuotationRoute> router);
    ~MarketsPlayQuotationPurchaseViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> cartButtonTapped;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<MarketsPlayGenericFreeAgent> selectedPlayer;

    // Outputs (replaying their latest value).
    rx::Observable<bool> areFiltersHidden() const;
    rx::Observable<std::int64_t> cartCount() const;
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<MarketsPlayGenericState> state() const;
    const rx::BehaviorRelay<MarketsPlayQuotationSelection> selectedPlayers;

    const rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay;
    const std::shared_ptr<MarketsPlayQuotationRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    // Touched only on the tab's serial queue once the model is built.
    const std::shared_ptr<MarketsPlayFreeAgentsFilter> filter;
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
