/*
 * Drives the movements lists that can also be searched by team, and the page of a single team. Bar
 * text, pulls for more rows and refreshes go from the controller to the view model's relays; its
 * state asks the policy for pages or teams and publishes sections, empty view, spinners and
 * toasts, which bindOutputs connects to the views. The search rules are free functions, so the
 * text limit and name matching are each kept in one place. Deletion is a separate helper that
 * reports through the same channels as the lists.
 */
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsPaging.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

using SearchSections = MarketsPlayKindTeamSearchListViewModel::Sections;
using SearchRow = MarketsPlayKindSearchRow;

// The state passes its own type to the paging base, which can then reach the functions below
// without virtual calls. Their names and signatures are therefore part of the contract with that
// base.
struct MarketsPlayKindTeamSearchListViewModel::State
    : MarketsPlayKindMovementsPaging<MarketsPlayKindTeamSearchListViewModel::State, SearchSections,
                                     MarketsPlayKindSearchPolicy::BuildRows> {
    static constexpr bool restartDropsNextPage = true;
    static constexpr bool remembersFailure = true;
    MarketsPlayKindSearchPolicy policy;
    rx::SerialDisposable teamRequest;
    rx::DisposeBag disposeBag;

    explicit State(MarketsPlayKindSearchPolicy kind) : policy(std::move(kind)) {}
    // Ends a team request still under way, so its answer cannot open a page for a list that is
    // gone.
    ~State() { teamRequest.dispose(); }

    // These forwards call the policy's functions without testing them, so a kind must set them
    // all; calling an empty std::function throws std::bad_function_call.
    auto firstPageRequest() const { return policy.loadFirstPage(); }
    auto nextPageRequest() const { return policy.loadNextPage(); }
    bool hasNextPage() const { return policy.hasNextPage(); }
    bool isLoading() const { return policy.isLoading(); }
    std::string noMovementsText() const { return policy.noMovementsText; }
    std::string failureText(const fnd::Error& error) const { return policy.errorText(error); }
    std::string searchHint() const { return policy.searchHint; }
    std::string noResultsImage() const { return policy.noResultsImage; }

    // The rows are built here, when build is called, and not when the answer arrived.
    SearchSections sectionsOf(const MarketsPlayKindSearchPolicy::BuildRows& build) const {
        MarketsPlayKindSearchSection section;
        for (const auto& row : build())
            section.items.push_back(SearchRow::with<SearchRow::Kind::movement, &SearchRow::movement>(row));
        SearchSections sections;
        // With no rows the result is an empty list of sections, or one section of 0 items when the
        // policy keeps it.
        if (!section.items.empty() || policy.keepsEmptySection) sections.push_back(std::move(section));
        return sections;
    }

    // The query must already be in lower case, as marketsPlayMovementsQuery returns it, because
    // matching lowers the team's name alone. No match gives no section rather than an empty one.
    SearchSections foundSections(const std::string& query) const {
        MarketsPlayKindSearchSection teams{MarketsPlayKindSearchSectionType::teams, {}};
        // The found teams are a fresh vector owned by this loop, so each can be moved into its
        // row.
        for (auto& team : marketsPlayFoundTeams(policy.teams(), query))
            teams.items.push_back(SearchRow::with<SearchRow::Kind::team, &SearchRow::team>(std::optional(std::move(team))));
        SearchSections sections;
        if (!teams.items.empty()) sections.push_back(std::move(teams));
        return sections;
    }

    // Covers the screen while the team's first page loads. The answer uncovers it before doing
    // anything else, so neither the toast nor the opened page appears under the indicator.
    void openTeam(std::int64_t teamId) {
        showFullScreenActivityIndicator.onNext(true);
        using Answer = fnd::Result<std::function<void()>>;
        request(teamRequest, policy.loadTeam(teamId), [](State& self, const Answer& result) {
            self.showFullScreenActivityIndicator.onNext(false);
            if (result.isFailure())
                return self.toastMessage.onNext(
                    std::pair{ToastView::ToastType::marketsError, self.policy.errorText(result.error())});
            // A success may carry an empty function, in which case no page opens.
            if (result.value()) result.value()();
        });
    }
};

// One State object serves both classes: the base receives it as its channels, and the cast gives
// this class its full type back. The cast is valid because this constructor is what created the
// object.
MarketsPlayKindTeamSearchListViewModel::MarketsPlayKindTeamSearchListViewModel(MarketsPlayKindSearchPolicy policy)
    : MarketsPlayKindMovementsListViewModel(std::make_shared<State>(std::move(policy))),
      state_(std::static_pointer_cast<State>(channels_)) {
    auto& s = *state_;
    s.isSearchBarActive = isSearchBarActive;
    // Starting values, sent before the paging is bound: nothing to say in the empty view and no
    // toast. Sent afterwards, they could overwrite what the paging had already published.
    s.emptyViewModel.onNext({"", "", true});
    s.toastMessage.onNext(std::nullopt);

    s.bindPaging(refreshData, loadNext, searchText, s.disposeBag);
    // The subscription sits in the state's own bag and so ends with the state.
    selectedTeamId.asObservable()
        .subscribe(s.whileAlive([](State& self, const std::int64_t& teamId) { self.openTeam(teamId); }))
        .disposed(s.disposeBag);
}

MarketsPlayKindTeamSearchListViewModel::~MarketsPlayKindTeamSearchListViewModel() = default;

rx::Observable<SearchSections> MarketsPlayKindTeamSearchListViewModel::dataSource() const {
    return state_->dataSource.asObservable();
}

using SearchSource = ui::TableViewSectionedReloadDataSource<MarketsPlayKindSearchSection>;

// The table's rows and the search bar's events.
struct MarketsPlayKindTeamSearchListController::State : SearchSource, ui::TableViewDelegate, ui::SearchBarDelegate {
    // Weak, since the controller is what owns the model. The controller sets it after
    // construction, and callbacks that find no model leave the model's relays alone.
    std::weak_ptr<MarketsPlayKindTeamSearchListViewModel> model;
    double movementHeight = 96;

    // The cell maker is copied into the closure, so the source does not refer back to the screen
    // description.
    explicit State(const MarketsPlayKindTeamSearchScreen& screen)
        : SearchSource([cell = screen.movementCell](SearchSource&, ui::TableView& table, ui::IndexPath path,
                                                    const SearchRow& row) -> std::shared_ptr<ui::TableViewCell> {
              if (row.kind == SearchRow::Kind::movement) return cell(table, path, row);
              return marketsPlayConfiguredRow<MarketsPlayTeamsSearchCell>(table, path, row.team);
          }),
          movementHeight(screen.movementHeight) {}
    // Null for a path outside the current sections, which spares the callers an out of range
    // access.
    const SearchRow* rowAt(ui::IndexPath path) const { return contains(path) ? &(*this)[path] : nullptr; }

    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath path) override {
        const SearchRow* row = rowAt(path);
        // A path with no row gets the movement height too, so just a found team differs.
        return row && row->kind == SearchRow::Kind::team ? 72.0 : movementHeight;
    }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        // Comes before the checks, so the highlight fades even when the tap leads nowhere.
        table.deselectRow(path, true);
        const SearchRow* row = rowAt(path);
        auto m = model.lock();
        if (!row || !m) return;
        // A team row without its team, or a movement row holding a null model, is passed over, so
        // subscribers never receive an empty selection.
        if (row->kind == SearchRow::Kind::team && row->team) m->selectedTeamId.accept(row->team->teamId);
        else if (row->kind == SearchRow::Kind::movement && marketsPlayKindRowIsSet(row->movement))
            m->selectedMovement.accept(row->movement);
    }
    void searchBarTextDidBeginEditing(ui::SearchBar& bar) override {
        if (auto m = model.lock()) marketsPlaySearchBegan(bar, m->isSearchBarActive);
    }
    void searchBarCancelButtonClicked(ui::SearchBar& bar) override {
        // The old text must not come back with the next search.
        if (auto m = model.lock()) marketsPlaySearchCancelled(bar, m->isSearchBarActive, m->searchText);
    }
    // The key merely puts the keyboard away; the search itself follows the text as it is typed.
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override { bar.resignFirstResponder(); }
};

// The base class reads typeName before screen is moved into screen_. The state is then built from
// screen_, because the parameter has been emptied by that point.
MarketsPlayKindTeamSearchListController::MarketsPlayKindTeamSearchListController(
    MarketsPlayKindTeamSearchScreen screen, std::shared_ptr<MarketsPlayKindTeamSearchListViewModel> viewModel)
    : BaseViewController(ClassName(screen.typeName)),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium)),
      screen_(std::move(screen)),
      model_(std::move(viewModel)),
      state_(std::make_shared<State>(screen_)) {
    state_->model = model_;
    activityIndicator->accessibilityIdentifier = screen_.outletPrefix + ".activityIndicator";
}

MarketsPlayKindTeamSearchListController::~MarketsPlayKindTeamSearchListController() = default;

// marketsPlaySearchListRoot has to fill in tableView, which is used right after it.
void MarketsPlayKindTeamSearchListController::loadView() {
    // Below the search bar, over the table: the list stays visible under the hint.
    auto root = marketsPlaySearchListRoot(*this, screen_.outletPrefix);
    root->setBackgroundColor(assetColor(screen_.background));
    tableView->setBackgroundColor(assetColor(screen_.background));
    setView(root);
}

void MarketsPlayKindTeamSearchListController::viewDidLoad() {
    // The rows' kinds are registered before the bindings can deliver a first content.
    if (screen_.registerMovementCell) screen_.registerMovementCell(*tableView);
    tableView->registerClass<MarketsPlayTeamsSearchCell>(MarketsPlayTeamsSearchCell::typeName);
    tableView->rowHeight = screen_.movementHeight;
    // The bottom 40 points hold until the first layout pass, where a screen with clearsTabBar
    // replaces them.
    tableView->contentInset = {16, 0, 40, 0};
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    // Set together with the stop, so the footer shows no spinner until the model asks for one.
    activityIndicator->hidesWhenStopped = true;
    activityIndicator->stopAnimating();
    tableView->setTableFooterView(markets_layout::loadingFooter(activityIndicator));
    searchBar->delegate = state_;
    MarketsPlaySearchBarCustomizer::customize(*searchBar, "Cerca per squadra");
    auto& field = *searchBar->searchTextField();
    if (screen_.barOnRows) {
        searchBar->setBackgroundColor(assetColor("background"));
        field.setBackgroundColor(assetColor("background"));
    }
    // Correction and capitals would alter a typed team name; the matching ignores case anyway.
    field.autocorrection = false;
    field.autocapitalizationType = ui::TextAutocapitalization::none;
    field.returnKeyType = ui::ReturnKeyType::done;
    // Left until last, so the table, its source and the search field are ready for whatever the
    // base class starts.
    BaseViewController::viewDidLoad();
}

// The same state_ is filled with sections here and serves as the table's source and delegate, so
// rows, heights and taps are read from one set of data.
void MarketsPlayKindTeamSearchListController::bindOutputs() {
    ui::bindSections(model_->dataSource(), tableView, state_).disposed(disposeBag);
    marketsPlayBindEmptyView(model_->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(model_->showActivityIndicator(), activityIndicator, disposeBag);
    marketsPlayShowMovementFeedback(model_->showFullScreenActivityIndicator(), model_->toastMessage(), disposeBag);
}

void MarketsPlayKindTeamSearchListController::bindInputs() {
    ui::reachedBottom(tableView).bind(model_->loadNext).disposed(disposeBag);
    auto texts = ui::reactive::text(searchBar);
    // With a debounce of 300 ms, three letters typed 100 ms apart send one text, 300 ms after the
    // last. Zero passes every change on at once.
    if (screen_.debounce.count() > 0) texts = texts.debounce(screen_.debounce, rx::MainScheduler::asyncInstance());
    texts.bind(model_->searchText).disposed(disposeBag);
}

void MarketsPlayKindTeamSearchListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Sent at each appearance, including the return from a team's page, so the list is asked for
    // again each time.
    model_->refreshData.accept(rx::Void{});
    if (!marketsPlayIsPhone()) return;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

// Frames are set here and not at load time because the container's width is known only after
// layout, and changes with rotation.
void MarketsPlayKindTeamSearchListController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (screen_.barOnRows) searchBar->setFrame({0, 0, searchBarContainer->bounds().width(), 44});
    else marketsPlayFitSearchBar(searchBar, searchBarContainer);
    // A safe area of 34 points gives an inset of 124, which keeps the last row clear of the bar.
    if (screen_.clearsTabBar) tableView->contentInset.bottom = tableView->safeAreaInsets().bottom + 90;
}

// Turns the bar's text into a query, or none when it is missing or shorter than 3 characters: "ST"
// gives none, "STA" gives "sta". Spaces are not trimmed, so they count.
std::optional<std::string> marketsPlayMovementsQuery(const std::optional<std::string>& text) {
    if (!text || fnd::characterCount(*text) < 3) return std::nullopt;
    return fnd::lowercased(*text);
}

// Matches anywhere in the name: "sta" is found in "Blue Stars", while "Sta" would not be, as the
// query is taken as it comes. An empty query matches every name.
bool marketsPlayNameMatches(const std::string& name, const std::string& query) {
    return fnd::lowercased(name).find(query) != std::string::npos;
}

// Keeps the order of the teams given, with no ranking, and returns an empty vector when none
// matches.
std::vector<MarketsPlayTeamsSearchCellViewModel> marketsPlayFoundTeams(const std::vector<MarketsTeam>& teams,
                                                                       const std::string& query) {
    std::vector<MarketsPlayTeamsSearchCellViewModel> found;
    for (const auto& team : teams)
        if (marketsPlayNameMatches(team.name, query)) found.push_back({team.id, team.logoURL, team.name, team.managerName});
    return found;
}

// The length is tested first, so for a short text foundAny has no effect and the hint is shown.
// The hint has a fixed picture; noResultsImage is used for a search that found nothing. Once a
// team is found the texts are empty and the flag is true.
MarketsPlayEmptyViewModel marketsPlayMovementsSearchEmpty(bool isLongEnough, bool foundAny, const std::string& hint,
                                                          const std::string& noResults, const std::string& noResultsImage) {
    if (!isLongEnough) return {hint, "markets_placeholder_search", false};
    if (!foundAny) return {noResults, noResultsImage, false};
    return {"", "", true};
}

// Subscribers to active hear of the search before the cancel button slides in.
void marketsPlaySearchBegan(ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active) {
    active.accept(true);
    bar.setShowsCancelButton(true, true);
}

void marketsPlaySearchCancelled(ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active,
                                const std::optional<rx::PublishRelay<std::optional<std::string>>>& cleared) {
    // Through the bar's text stream, so a list that only reads the stream forgets the text even after the search key.
    bar.clearOnCancel();
    // Sent directly as well, because the bar's own stream may be debounced and deliver the empty
    // text late. An empty string is below the 3 character limit, so it yields no query.
    if (cleared) cleared->accept(std::string());
    bar.resignFirstResponder();
    // Follows the clearing, so whoever reacts to the end of the search does not find the old text
    // in cleared.
    active.accept(false);
    bar.setShowsCancelButton(false, true);
}

MarketsPlayKindMovementsListViewModel::MarketsPlayKindMovementsListViewModel(
    std::shared_ptr<MarketsPlayKindListChannels> channels)
    : channels_(std::move(channels)) {}

MarketsPlayKindMovementsListViewModel::~MarketsPlayKindMovementsListViewModel() = default;

// Holds the list's channels weakly, so a deletion in progress does not keep a closed list alive.
struct MarketsPlayKindDeletion::State : MarketsPlayRequests<State> {
    std::weak_ptr<MarketsPlayKindListChannels> channels;
    MarketsPlayKindDeletionPolicy policy;
    bool isDeleting = false;
    rx::SerialDisposable deletion;

    ~State() { deletion.dispose(); }

    // Runs when the user confirms. A second confirmation during a deletion does not call send, and
    // a send that returns none ends here with no indicator shown.
    void confirmed() {
        auto sent = isDeleting ? std::nullopt : policy.send();
        auto list = channels.lock();
        if (!sent || !list) return;
        // Set before the request is made: an answer that came at once would otherwise clear the
        // flag first and leave it true for good.
        isDeleting = true;
        list->showFullScreenActivityIndicator.onNext(true);
        request(deletion, *sent, [](State& self, const std::optional<fnd::Error>& failure) {
            // Cleared before the list is looked up, so the early return cannot leave the deletion
            // blocked.
            self.isDeleting = false;
            auto list = self.channels.lock();
            if (!list) return;
            list->showFullScreenActivityIndicator.onNext(false);
            if (failure)
                list->toastMessage.onNext(std::pair{ToastView::ToastType::marketsError, self.policy.errorText(*failure)});
            else
                list->toastMessage.onNext(
                    std::pair{ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")});
            // A success reloads the list whatever the policy says; a failure does so when
            // reloadsAfterFailure is set, for a kind whose list may be out of date after a
            // refusal.
            if (!failure || self.policy.reloadsAfterFailure) self.policy.reload();
        });
    }
};

MarketsPlayKindDeletion::MarketsPlayKindDeletion(std::weak_ptr<MarketsPlayKindListChannels> channels,
                                                 MarketsPlayKindDeletionPolicy policy)
    : state_(std::make_shared<State>()) {
    state_->channels = std::move(channels);
    state_->policy = std::move(policy);
}

MarketsPlayKindDeletion::~MarketsPlayKindDeletion() = default;

// Sends nothing itself; the request waits for the confirm button. The popup holds the state
// weakly, so confirming after this object is gone does nothing, and cancelling has no handler.
void MarketsPlayKindDeletion::ask() {
    std::weak_ptr<State> weak = state_;
    const auto& policy = state_->policy;
    PopupDoubleActionConfiguration configuration{policy.destructive ? PopupStyle::destructive() : PopupStyle::standard(),
                                                 ui::AttributedString(policy.title),
                                                 ui::AttributedString(policy.message),
                                                 localizedString("popup.button_confirm"),
                                                 localizedString("popup.button_cancel"),
                                                 [weak] {
                                                     if (auto self = weak.lock()) self->confirmed();
                                                 },
                                                 nullptr};
    policy.showPopup(std::make_shared<PopupViewModel>(configuration));
}

// An error with code 0 whose domain is the general text itself is shown as that text. Both must
// hold: code 0 under another domain still goes through marketsErrorMessage.
std::string marketsPlayDeletionErrorText(const fnd::Error& error) {
    const auto general = localizedString("general.error");
    return error.code() == 0 && error.domain() == general ? general : marketsErrorMessage(error);
}

// A server code of "12" gives "Errore generico 12", and an error without one gives "Errore
// generico -".
std::string marketsPlayMovementsFailureText(const fnd::Error& error) {
    return "Errore generico " + NetworkError::serverCode(error).value_or("-");
}

// The page counterpart of the search state above: its content is a flat list of rows, so
// sectionsOf just runs the build and isEmpty looks at the rows themselves.
struct MarketsPlayKindTeamPageViewModel::State
    : MarketsPlayKindMovementPages<MarketsPlayKindTeamPageViewModel::State, Rows, MarketsPlayKindSearchPolicy::BuildRows> {
    MarketsPlayKindTeamPagePolicy policy;
    rx::DisposeBag disposeBag;

    explicit State(MarketsPlayKindTeamPagePolicy kind) : policy(std::move(kind)) {}

    bool hasNextPage() const { return policy.hasNextPage(); }
    bool isLoading() const { return policy.isLoading(); }
    auto nextPageRequest() const { return policy.loadNextPage(); }
    std::string noMovementsText() const { return policy.noMovementsText; }
    static Rows sectionsOf(const MarketsPlayKindSearchPolicy::BuildRows& build) { return build(); }
    static bool isEmpty(const Rows& rows) { return rows.empty(); }
};

// The first page is already loaded, so it goes through the same show step as later pages, with the
// spinner turned off first.
MarketsPlayKindTeamPageViewModel::MarketsPlayKindTeamPageViewModel(MarketsPlayKindTeamPagePolicy policy, const Rows& firstPage)
    : MarketsPlayKindMovementsListViewModel(std::make_shared<State>(std::move(policy))),
      state_(std::static_pointer_cast<State>(channels_)) {
    loadNext.asObservable()
        .subscribe(state_->whileAlive([](State& self, const rx::Void&) { self.next(); }))
        .disposed(state_->disposeBag);
    state_->showActivityIndicator.onNext(false);
    // The closure refers to firstPage without copying it, so show has to run it before this
    // constructor returns.
    state_->show([&firstPage] { return firstPage; });
}

MarketsPlayKindTeamPageViewModel::~MarketsPlayKindTeamPageViewModel() = default;

rx::Observable<MarketsPlayKindTeamPageViewModel::Rows> MarketsPlayKindTeamPageViewModel::rows() const {
    return state_->dataSource.asObservable();
}

} // namespace drovo
