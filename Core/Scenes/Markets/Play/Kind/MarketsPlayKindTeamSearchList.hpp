#pragma once
// A kind's movements list of its own rows (the trades' cards, the token's
// purchases) with a search of the division's fantasy teams: the first page
// at every appearance, further pages at the bottom of the table (one ask at a
// time), the found teams in place of the rows while a search finds some (3
// characters or more), and a chosen team's first page asked behind the
// overlay, whose answer opens the team's page. The kind brings its requests,
// its rows and their cell; the rest is here. Everything runs on the main
// thread; only the latest request of each kind is answered.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
class TableViewCell;
} // namespace ui

namespace drovo {

// What a movements list's screen reads besides its rows (main thread, each
// replaying its latest value): the empty view, the footer's spinner while a
// page loads, the loading overlay while a single request runs, the toasts.
// The kind's state derives from the channels and writes them.
struct MarketsPlayKindListChannels {
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    rx::ReplaySubject<MarketsPlayEmptyViewModel> emptyViewModel = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    rx::ReplaySubject<bool> showActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<bool> showFullScreenActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<Toast> toastMessage = rx::ReplaySubject<Toast>::create(1);
};

class CORE_EXPORT MarketsPlayKindMovementsListViewModel {
public:
    using Toast = MarketsPlayKindListChannels::Toast;
    explicit MarketsPlayKindMovementsListViewModel(std::shared_ptr<MarketsPlayKindListChannels> channels);
    virtual ~MarketsPlayKindMovementsListViewModel();
    MarketsPlayKindMovementsListViewModel(const MarketsPlayKindMovementsListViewModel&) = delete;
    MarketsPlayKindMovementsListViewModel& operator=(const MarketsPlayKindMovementsListViewModel&) = delete;

    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const { return channels_->emptyViewModel.asObservable(); }
    rx::Observable<bool> showActivityIndicator() const { return channels_->showActivityIndicator.asObservable(); }
    rx::Observable<bool> showFullScreenActivityIndicator() const {
        return channels_->showFullScreenActivityIndicator.asObservable();
    }
    rx::Observable<Toast> toastMessage() const { return channels_->toastMessage.asObservable(); }

protected:
    const std::shared_ptr<MarketsPlayKindListChannels> channels_;
};

// A row's cancellation: asked in a popup, then, on its confirmation, one
// request at a time behind the overlay, the markets error or the success
// toast, and the list reloaded. The kind keeps which row was asked.
struct MarketsPlayKindDeletionPolicy {
    // The popup's destructive style, its title and its message.
    bool destructive = false;
    std::string title;
    std::string message;
    std::function<void(const std::shared_ptr<PopupViewModel>&)> showPopup;
    // The request for the row asked last, answered with its failure if any; none sends nothing.
    std::function<std::optional<rx::Observable<std::optional<fnd::Error>>>()> send;
    std::function<std::string(const fnd::Error&)> errorText;
    std::function<void()> reload;
    bool reloadsAfterFailure = false;
};

class CORE_EXPORT MarketsPlayKindDeletion {
public:
    // The channels are held weakly: the list's state that owns the deletion is often its channels.
    MarketsPlayKindDeletion(std::weak_ptr<MarketsPlayKindListChannels> channels, MarketsPlayKindDeletionPolicy policy);
    ~MarketsPlayKindDeletion();
    // Shows the popup; the first confirmation sends, a later one while it runs is dropped.
    void ask();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// A request's answer as its failure, if any.
template <class Result>
rx::Observable<std::optional<fnd::Error>> marketsPlayFailureOf(const rx::Observable<Result>& answers) {
    return answers.map([](const Result& answer) -> std::optional<fnd::Error> {
        if (answer.isFailure()) return answer.error();
        return std::nullopt;
    });
}

// A refused cancellation (the server answered false) says so plainly; other failures give the markets text.
CORE_EXPORT std::string marketsPlayDeletionErrorText(const fnd::Error& error);
// A failed page: "Errore generico " and the server's "code", or "-".
CORE_EXPORT std::string marketsPlayMovementsFailureText(const fnd::Error& error);

// What the movements lists share of their search: the query (three
// characters or more, lower-cased), the found teams, the empty view while
// searching, and the search bar's begin and cancel steps.

// The lower-cased text once it has three characters or more; none before.
CORE_EXPORT std::optional<std::string> marketsPlayMovementsQuery(const std::optional<std::string>& text);
// Whether the lower-cased name holds the lower-cased query.
CORE_EXPORT bool marketsPlayNameMatches(const std::string& name, const std::string& query);
// The teams whose names hold the query, in their order, as search rows.
CORE_EXPORT std::vector<MarketsPlayTeamsSearchCellViewModel> marketsPlayFoundTeams(const std::vector<MarketsTeam>& teams,
                                                                                   const std::string& query);
// While the search bar is active: `hint` before three characters, `noResults`
// over `noResultsImage` when nothing is found, else hidden.
CORE_EXPORT MarketsPlayEmptyViewModel
marketsPlayMovementsSearchEmpty(bool isLongEnough, bool foundAny, const std::string& hint, const std::string& noResults,
                                const std::string& noResultsImage = "markets_placeholder_search");

// The search bar's steps, told to the list through `active` (and, where the
// list must hear at once that the text went, `cleared`: the bar's text stream hears it after the pause).
CORE_EXPORT void marketsPlaySearchBegan(ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active);
CORE_EXPORT void marketsPlaySearchCancelled(
    ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active,
    const std::optional<rx::PublishRelay<std::optional<std::string>>>& cleared = std::nullopt);

enum class MarketsPlayKindSearchSectionType { movements, teams };

// One row: the kind's own row model, read back with `as`, or a found team.
struct MarketsPlayKindSearchRow {
    enum class Kind { movement, team };
    Kind kind = Kind::movement;
    std::shared_ptr<const void> movement;
    std::optional<MarketsPlayTeamsSearchCellViewModel> team;
    template <class Row>
    const Row* as() const {
        return kind == Kind::movement ? static_cast<const Row*>(movement.get()) : nullptr;
    }
};

struct MarketsPlayKindSearchSection {
    using ItemType = MarketsPlayKindSearchRow;
    MarketsPlayKindSearchSectionType type = MarketsPlayKindSearchSectionType::movements;
    std::vector<MarketsPlayKindSearchRow> items;
};

// What a kind's list brings. A page's answer is handed back as the step that
// builds its rows (run on main when it is the latest), a team's as the step
// that opens its page.
struct MarketsPlayKindSearchPolicy {
    using Rows = std::vector<std::shared_ptr<const void>>;
    using BuildRows = std::function<Rows()>;
    // The first page, the list started again.
    std::function<rx::Observable<fnd::Result<BuildRows>>()> loadFirstPage;
    // Every row after the next page (the list as it was after a failure).
    std::function<rx::Observable<BuildRows>()> loadNextPage;
    std::function<bool()> hasNextPage;
    std::function<bool()> isLoading;
    std::function<rx::Observable<fnd::Result<std::function<void()>>>(std::int64_t teamId)> loadTeam;
    // The teams a search looks through (the market's division's).
    std::function<std::vector<MarketsTeam>()> teams;
    // A failed request's text: the first page's empty view, the team's toast.
    std::function<std::string(const fnd::Error&)> errorText;
    std::string noMovementsText;
    std::string searchHint;
    std::string noResultsImage = "markets_placeholder_search";
    // A page without rows still shows its (empty) section.
    bool keepsEmptySection = false;
};

class CORE_EXPORT MarketsPlayKindTeamSearchListViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Sections = std::vector<MarketsPlayKindSearchSection>;
    // Nothing is asked before `refreshData`.
    explicit MarketsPlayKindTeamSearchListViewModel(MarketsPlayKindSearchPolicy policy);
    ~MarketsPlayKindTeamSearchListViewModel() override;

    // Inputs.
    const rx::BehaviorRelay<bool> isSearchBarActive{false};
    const rx::PublishRelay<rx::Void> loadNext;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<std::optional<std::string>> searchText;
    const rx::PublishRelay<std::int64_t> selectedTeamId;
    // A tapped row of the kind's.
    const rx::PublishRelay<std::shared_ptr<const void>> selectedMovement;

    // The found teams while a search finds some, else the kind's rows (no
    // section before the first page). Replays its latest value.
    rx::Observable<Sections> dataSource() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// What a kind's list screen states of itself. The search list's layout is
// built in code (views named "<outletPrefix>.<outlet>").
struct MarketsPlayKindTeamSearchScreen {
    const char* typeName = "";
    std::string outletPrefix;
    std::optional<std::string> screenName;
    // The root's and the table's colour.
    const char* background = "surface";
    double movementHeight = 96;
    // How long the typed text settles before the list hears it (none: at once).
    std::chrono::milliseconds debounce{0};
    // The list lies on the bar's own fill: the bar and its box take the rows' white, and the bar is set
    // across its whole container at each layout pass.
    bool barOnRows = false;
    // The list's end clears the tab bar (the home indicator's inset and 90
    // more) rather than keeping 40 points.
    bool clearsTabBar = false;
    std::function<void(ui::TableView&)> registerMovementCell;
    std::function<std::shared_ptr<ui::TableViewCell>(ui::TableView&, ui::IndexPath, const MarketsPlayKindSearchRow&)>
        movementCell;
};

// The screen is its table's and its search bar's delegate: editing marks the
// search active, cancel empties and ends it (the emptied text reaching the
// list), the search key only ends editing. The navigation bar hides on a phone.
class CORE_EXPORT MarketsPlayKindTeamSearchListController : public BaseViewController {
public:
    MarketsPlayKindTeamSearchListController(MarketsPlayKindTeamSearchScreen screen,
                                            std::shared_ptr<MarketsPlayKindTeamSearchListViewModel> viewModel);
    ~MarketsPlayKindTeamSearchListController() override;
    std::optional<std::string> screenName() const override { return screen_.screenName; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<ui::View> searchBarContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;

private:
    const MarketsPlayKindTeamSearchScreen screen_;
    const std::shared_ptr<MarketsPlayKindTeamSearchListViewModel> model_;
    struct State;
    std::shared_ptr<State> state_;
};

// One team's page of a kind's movements, opened with the first page its list
// loaded: the kind's rows in the server's order, further pages at the bottom
// of the table (one ask at a time, while the repository names a next one),
// the empty view when there are none. Everything runs on the main thread.
struct MarketsPlayKindTeamPagePolicy {
    std::function<bool()> hasNextPage;
    std::function<bool()> isLoading;
    // Every row after the next page.
    std::function<rx::Observable<MarketsPlayKindSearchPolicy::BuildRows>()> loadNextPage;
    std::string noMovementsText;
};

class CORE_EXPORT MarketsPlayKindTeamPageViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Rows = MarketsPlayKindSearchPolicy::Rows;
    MarketsPlayKindTeamPageViewModel(MarketsPlayKindTeamPagePolicy policy, const Rows& firstPage);
    ~MarketsPlayKindTeamPageViewModel() override;

    const rx::PublishRelay<rx::Void> loadNext;

    // Replays its latest value (the first page's from the start), as the empty view and the spinner do.
    rx::Observable<Rows> rows() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
