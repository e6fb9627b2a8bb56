#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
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
class MarketsPlayStandardRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlayStandardPurchaseViewModel {
public:
    using Rows = std::vector<MarketsPlayQuotationPurchaseCellViewModel>;
    MarketsPlayStandardPurchaseViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay,
                                         std::shared_ptr<MarketsPlayStandardRepository> repository,
                                         std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                         std::shared_ptr<MarketsUserRepository> userRepository,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                         ui::StrongRouter<MarketsPlayStandardRoute> router);
    ~MarketsPlayStandardPurchaseViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> cartButtonTapped;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<MarketsPlayGenericFreeAgent> selectedPlayer;

    // Outputs (replaying their latest value).
    rx::Observable<bool> areFiltersHidden() const;
    rx::Observable<std::int64_t> cartCount() const;
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // The list loads without the overlay: false once.
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlayGenericState> state() const;
    const rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers;

    const std::shared_ptr<MarketsPlayFreeAgentsFilter> filter;
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel;
    const rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayStandardRepository> repository;
    const std::shared_ptr<MarketsUserRepository> userRepository;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
