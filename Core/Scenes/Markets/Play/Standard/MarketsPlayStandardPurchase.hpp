#pragma once
// The standard market's purchase tab ("Acquista") on the quotation purchase
// row: the market's free agents (loaded at every appearance and every new
// item while the market runs) through the shared filter bar, whose engine is
// touched only on the tab's own serial queue; a tap toggles the player in the
// selection by player id, and the bar's cart button opens the cart over that
// very selection (nothing with an empty one). No limit is checked here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class TableView;
}

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayEmptyView;
class MarketsPlayFreeAgentsFilter;
class MarketsPlayFreeAgentsFilterView;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlayFreeAgentsShoppingCartButton;
class MarketsPlayStandardRepository;
class MarketsUserRepository;

// The selection with the player toggled by id: out when a record of his id is in, else in.
CORE_EXPORT MarketsPlayStandardSelection marketsPlayStandardToggle(MarketsPlayStandardSelection selection,
                                                                  const MarketsPlayGenericFreeAgent& player);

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

class CORE_EXPORT MarketsPlayStandardPurchaseController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardPurchaseController";
    explicit MarketsPlayStandardPurchaseController(std::shared_ptr<MarketsPlayStandardPurchaseViewModel> viewModel);
    ~MarketsPlayStandardPurchaseController() override;
    std::optional<std::string> screenName() const override { return "mkt_sta_freeagency"; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton> cartButton;
    const std::shared_ptr<MarketsPlayStandardPurchaseViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
