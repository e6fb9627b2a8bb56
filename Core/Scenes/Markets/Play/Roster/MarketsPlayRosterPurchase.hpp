#pragma once
// The operations' first tab ("Aggiungi"): the division's free players
// through the shared filter bar, loaded at every appearance; a tap toggles
// the player in the selection (any number), and the bar's cart button opens
// the purchase cart for the team over that very selection.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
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
class MarketsPlayRosterPurchaseRepository;
class MarketsUserRepository;

// An error: its markets text over "markets_placeholder_error"; no rows: no
// results over "markets_placeholder_search"; otherwise hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlayRosterPurchaseEmptyViewModel(const std::optional<fnd::Error>& error,
                                                                             bool noRows);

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

class CORE_EXPORT MarketsPlayRosterPurchaseController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseController";
    explicit MarketsPlayRosterPurchaseController(std::shared_ptr<MarketsPlayRosterPurchaseViewModel> viewModel);
    ~MarketsPlayRosterPurchaseController() override;
    std::optional<std::string> screenName() const override { return "mkt_adm_freeagency"; }
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton> cartButton;
    const std::shared_ptr<MarketsPlayRosterPurchaseViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
