#pragma once
// The quotation market's purchase tab and its cart. The tab lists the
// market's free agents (loaded at every appearance and every new item while
// the market runs) through the shared filter bar, whose engine is touched
// only on the tab's own serial queue; a tap toggles the player in the
// selection (by player id: one record per player), and the bar's cart button
// opens the cart over that very selection. The cart sums the quotations
// against the item's credits and roster rules, removes players, and buys them
// all in one request: the returned item replaces the module's, the selection
// empties, the league's teams are refreshed and a success toast shows (the
// cart pops when it goes, on a phone). Taps on "Acquista" while its request
// runs are ignored, and the button reads disabled meanwhile.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsSortingCriteria.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class TableView;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class MarketsLeagueRepository;
class MarketsPlayEmptyView;
class MarketsPlayFreeAgentsFilter;
class MarketsPlayFreeAgentsFilterView;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlayFreeAgentsShoppingCartButton;
class MarketsPlayPlayerView;
class MarketsPlayQuotationPurchaseCartRepository;
class MarketsPlayQuotationRepository;
class MarketsPlayRefreshFantaTeamsUseCase;
class MarketsPlaySummaryView;
class MarketsPlayUnderView;
class MarketsUserRepository;
class PrimaryLargeWithShadowButton;
class TitleMedium;

enum class MarketsPlayQuotationPurchasePlayerState { selected, normal };

// The shared purchase row and whether the player is in the selection (the
// under badge then highlighted).
struct CORE_EXPORT MarketsPlayQuotationPurchaseCellViewModel {
    MarketsPlayGenericPurchaseCellViewModel row;
    MarketsPlayQuotationPurchasePlayerState state = MarketsPlayQuotationPurchasePlayerState::normal;
    MarketsPlayQuotationPurchaseCellViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                              MarketsPlayFreeAgentsSortingCriteria currentSorting,
                                              MarketsPlayFreeAgentsSortingCriteria defaultSorting,
                                              std::optional<std::int64_t> underAgeLimit, bool isSelected);
    const MarketsPlayGenericFreeAgent& player() const { return row.player; }
};

// The shared purchase row drawn in the selected or normal colours.
class CORE_EXPORT MarketsPlayQuotationPurchaseCell : public MarketsPlayGenericPurchaseCell {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseCell";
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayQuotationPurchaseCellViewModel& model);
    MarketsPlayQuotationPurchasePlayerState state = MarketsPlayQuotationPurchasePlayerState::normal;
};

// The selection with the player toggled by id.
CORE_EXPORT MarketsPlayQuotationSelection marketsPlayQuotationToggle(MarketsPlayQuotationSelection selection,
                                                                    const MarketsPlayGenericFreeAgent& player);

// Load failed: its markets message; paused or closed: why (another
// division, paused, closed); running without rows: no results; else hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlayQuotationPurchaseEmptyViewModel(MarketsPlayGenericState state,
                                                                               bool isOtherDivision, bool noRows,
                                                                               const std::optional<fnd::Error>& loadError);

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

class CORE_EXPORT MarketsPlayQuotationPurchaseController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseController";
    explicit MarketsPlayQuotationPurchaseController(std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel);
    ~MarketsPlayQuotationPurchaseController() override;
    std::optional<std::string> screenName() const override { return "mkt_quo_freeagency"; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton> cartButton;
    const std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

struct CORE_EXPORT MarketsPlayQuotationPurchaseCartCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    std::int64_t playerValue = 0;
    std::int64_t playerId = 0;
    rx::PublishRelay<std::int64_t> playerCellButtonTapped;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
    MarketsPlayQuotationPurchaseCartCellViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                                  rx::PublishRelay<std::int64_t> removeRelay,
                                                  std::optional<std::int64_t> underAgeLimit);
};

class CORE_EXPORT MarketsPlayQuotationPurchaseCartCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseCartCell";
    MarketsPlayQuotationPurchaseCartCell();
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayQuotationPurchaseCartCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerName;
    std::shared_ptr<LabelMedium> teamName;
    std::shared_ptr<LabelLarge> playerValue;
    std::shared_ptr<ui::Button> tappableButton;
    std::shared_ptr<MarketsPlayUnderView> underView;
    rx::DisposeBag disposeBag;
};

struct MarketsPlayQuotationCartToast {
    ToastView::ToastType type = ToastView::ToastType::marketsSuccess;
    std::string text;
};

class CORE_EXPORT MarketsPlayQuotationPurchaseCartViewModel {
public:
    using Rows = std::vector<MarketsPlayQuotationPurchaseCartCellViewModel>;
    MarketsPlayQuotationPurchaseCartViewModel(rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay, bool isVelandra,
                                              rx::BehaviorRelay<MarketsPlayQuotationSelection> selectedPlayers,
                                              std::shared_ptr<MarketsPlayQuotationPurchaseCartRepository> repository,
                                              std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase);
    ~MarketsPlayQuotationPurchaseCartViewModel();

    // Inputs.
    const rx::PublishRelay<std::int64_t> removedPlayer;
    const rx::PublishRelay<rx::Void> purchaseButtonTapped;

    // Outputs (replaying their latest value).
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isButtonEnabled() const;
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const;
    rx::Observable<MarketsPlayQuotationCartToast> toastMessage() const;

    const bool isVelandra;
    const rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay;
    const std::shared_ptr<MarketsPlayQuotationPurchaseCartRepository> repository;
    const rx::BehaviorRelay<MarketsPlayQuotationSelection> selectedPlayers;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeams_;
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayQuotationPurchaseCartController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseCartController";
    explicit MarketsPlayQuotationPurchaseCartController(std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> viewModel);
    ~MarketsPlayQuotationPurchaseCartController() override;
    std::optional<std::string> screenName() const override { return "mkt_quo_cart"; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;

    std::shared_ptr<ui::View> summaryViewContainer;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> purchaseButton;
    const std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
