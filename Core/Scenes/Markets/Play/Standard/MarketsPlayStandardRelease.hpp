#pragma once
// The standard market's release tab and release cart. The tab lists the
// team's players in this market (reloaded at every appearance while the
// market runs; nothing while paused or closed, the search hidden), narrows
// them by a name fragment in any case, and toggles a tapped player in the
// selection by player id; "Svincola" opens the cart over that very
// selection. The cart takes a typed value for every player (0 counts; the
// button waits for every value and for the first roster), shows the roster
// left after the release, and sends them all in one request (taps while it
// runs are ignored). A success reloads the roster, empties the selection and
// shows a toast (the cart pops when it goes, where it was pushed); a failure
// shows the markets error and keeps rows and values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCell.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/SearchBar.hpp"

namespace ui {
class Button;
class TableView;
} // namespace ui

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayEmptyView;
class MarketsPlayRepository;
class MarketsPlayStandardReleaseRepository;
class MarketsPlaySummaryView;
class MarketsUserRepository;
class PrimaryLargeWithShadowButton;

// The selection with the player toggled by id: out when a record of his id is in, else in.
CORE_EXPORT MarketsPlayStandardReleaseSelection marketsPlayStandardReleaseToggle(MarketsPlayStandardReleaseSelection selection,
                                                                                const MarketsPlayReleasablePlayer& player);

class CORE_EXPORT MarketsPlayStandardReleasablePlayersUseCases : public std::enable_shared_from_this<MarketsPlayStandardReleasablePlayersUseCases> {
public:
    MarketsPlayStandardReleasablePlayersUseCases(std::shared_ptr<MarketsPlayRepository> playersRepository,
                                                 std::shared_ptr<MarketsPlayStandardReleaseRepository> rosterRepository);
    // The team's roster players the device stores, in the roster's order; an
    // empty list when the roster failed or the use cases are gone meanwhile.
    rx::Observable<std::vector<MarketsPlayReleasablePlayer>> releasablePlayers(const std::string& division,
                                                                              const std::string& marketId) const;

    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayStandardReleaseRepository> rosterRepository;
};

class CORE_EXPORT MarketsPlayStandardReleasablePlayersViewModel {
public:
    using Rows = std::vector<MarketsPlayRosterReleasablePlayersCellViewModel>;
    MarketsPlayStandardReleasablePlayersViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay,
                                                  std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                  std::shared_ptr<MarketsUserRepository> userRepository,
                                                  ui::StrongRouter<MarketsPlayStandardRoute> router,
                                                  std::shared_ptr<MarketsPlayStandardReleasablePlayersUseCases> useCases);
    ~MarketsPlayStandardReleasablePlayersViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> buttonTapped;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::BehaviorRelay<std::optional<std::string>> searchedText;
    const rx::PublishRelay<std::int64_t> selectedPlayerId;
    const rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers;

    // Outputs (replaying their latest value).
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isButtonEnabled() const;
    rx::Observable<bool> isSearchBarHidden() const;
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlayGenericState> state() const;

    const rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    ui::StrongRouter<MarketsPlayStandardRoute> router;
    const std::shared_ptr<MarketsPlayStandardReleasablePlayersUseCases> useCases;
    const std::shared_ptr<MarketsUserRepository> userRepository;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayStandardReleasablePlayersController : public BaseViewController, public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayStandardReleasablePlayersController";
    explicit MarketsPlayStandardReleasablePlayersController(
        std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> viewModel);
    ~MarketsPlayStandardReleasablePlayersController() override;
    std::optional<std::string> screenName() const override { return "mkt_sta_make_freeagency"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // The keyboard's search key only closes the keyboard.
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> searchContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> releaseButton;
    std::shared_ptr<ui::View> releaseButtonContainer;
    const std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

class CORE_EXPORT MarketsPlayStandardReleaseCartViewModel {
public:
    using Rows = std::vector<MarketsPlayRosterPurchaseCartCellViewModel>;
    MarketsPlayStandardReleaseCartViewModel(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                            rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers,
                                            std::shared_ptr<MarketsPlayStandardReleaseRepository> repository,
                                            std::string division, std::string marketId);
    ~MarketsPlayStandardReleaseCartViewModel();

    // Inputs.
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    const rx::BehaviorRelay<MarketsPlayStandardValues> playersValue;
    const rx::PublishRelay<rx::Void> releaseButtonTapped;
    const rx::PublishRelay<rx::Void> refreshRosterInfo;

    // Outputs (replaying their latest value).
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // False until the first roster arrives.
    rx::Observable<bool> isButtonEnabled() const;
    // The first request goes at the first subscription.
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosterInfo() const;
    rx::Observable<bool> showActivityIndicator() const;
    // Nothing until the first roster arrives.
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const;
    rx::Observable<MarketsPlayQuotationCartToast> toastMessage() const;

    const LeagueType leagueType;
    const std::string division;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayStandardReleaseRepository> repository;
    const rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers;
    const std::string marketId;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayStandardReleaseCartController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardReleaseCartController";
    explicit MarketsPlayStandardReleaseCartController(std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> viewModel);
    ~MarketsPlayStandardReleaseCartController() override;
    std::optional<std::string> screenName() const override { return "mkt_sta_trash"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::shared_ptr<ui::View> summaryViewContainer;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> releaseButton;
    const std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
