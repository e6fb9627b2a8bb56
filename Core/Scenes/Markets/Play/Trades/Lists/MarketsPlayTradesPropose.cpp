/*
 * Builds the tab where a user picks the team to propose a trade to. Each appearance fires
 * refreshData, which together with the newest item recomputes the teams, the search bar's
 * visibility and the empty message in a shared State, then asks the roster for fresher summary
 * figures. Typed text passes through searchedText and filters the teams already stored, without
 * going back to the repository; a tapped row passes through selectedTeam to the router. The screen
 * places its views by hand in layoutContent, which has to run again whenever the search header
 * changes height or visibility.
 */
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPropose.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesProposeController.hpp"

#include <algorithm>
#include <utility>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/PlayersFilter/DefaultMarketsPlayFreeAgentsFilterButton.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

using Rows = MarketsPlayTradesProposeViewModel::Rows;

constexpr const char* otherDivisionText = "Non puoi partecipare al mercato di un'altra divisione";

// By name in plain code-point order of the composed names (capitals first), stable.
std::vector<MarketsTeam> marketsTradesProposeSorted(std::vector<MarketsTeam> teams) {
    // The composed name is computed once per team and kept beside it, so the sort does not
    // normalize again at each comparison.
    std::vector<std::pair<std::string, MarketsTeam>> keyed;
    keyed.reserve(teams.size());
    // std::move is only a cast here: the name is read and normalized before emplace_back starts to
    // move the team, so the key is not taken from an emptied object.
    for (auto& team : teams) keyed.emplace_back(fnd::normalizedNFC(team.name), std::move(team));
    // Strings compare byte by byte as unsigned values, which for UTF-8 matches code-point order:
    // "Zeta" (0x5A) comes before "alfa" (0x61), and a name starting with "È" (0xC3) comes after
    // both. Only the key is compared, so teams with equal names keep the order they arrived in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MarketsTeam> out;
    out.reserve(keyed.size());
    for (auto& [key, team] : keyed) out.push_back(std::move(team));
    return out;
}

} // namespace

// What the subscriptions share. The view model owns it through state_ and the closures hold it
// weakly; a strong pointer in the roster closure would make a cycle, since rosterRequest is itself
// a member. The replay subjects keep one value and have none until the first push, so a screen
// that binds late still gets the latest, while empty has a default model from the start.
struct MarketsPlayTradesProposeViewModel::State {
    rx::ReplaySubject<bool> searchHidden = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<Rows> rows = rx::ReplaySubject<Rows>::create(1);
    rx::BehaviorRelay<MarketsPlayEmptyViewModel> empty{MarketsPlayEmptyViewModel{}};
    rx::ReplaySubject<MarketsPlaySummaryViewModel> summary = rx::ReplaySubject<MarketsPlaySummaryViewModel>::create(1);
    rx::SerialDisposable rosterRequest;

    // None before the first appearance.
    std::optional<MarketsPlayGenericState> current;
    bool otherDivision = false;
    std::vector<MarketsTeam> teams;
    bool isEmpty = false;

    // Drops a roster request still under way when the view model goes.
    ~State() { rosterRequest.dispose(); }

    // Filters the stored teams and publishes rows and empty message together. The guard matters
    // during construction: searchedText replays its initial nullopt as soon as it is subscribed,
    // and without the guard an empty list would go out before the first appearance. An absent text
    // and an empty one give the same result.
    void publishRows(const std::optional<std::string>& text) {
        if (!current) return;
        // The movements' team search, with no minimum: an empty text keeps every team.
        auto list = marketsPlayFoundTeams(teams, text ? fnd::lowercased(*text) : std::string());
        // Has to be read before the list is moved into rows on the next line, and before
        // publishEmpty, which picks its message from it.
        isEmpty = list.empty();
        rows.onNext(std::move(list));
        publishEmpty();
    }
    void publishEmpty() {
        if (!current) return;
        // Whatever the state: such an administrator cannot take part.
        if (otherDivision) return empty.accept({otherDivisionText, "markets_placeholder_cart", false});
        // isEmpty describes the filtered list, so a search without matches counts as empty even
        // when the division has other teams.
        empty.accept(MarketsPlayEmptyViewModel::list(*current, isEmpty, false));
    }
};

MarketsPlayTradesProposeViewModel::MarketsPlayTradesProposeViewModel(rx::BehaviorRelay<MarketsPlayTradesItem> relay,
                                                                     std::shared_ptr<MarketsLeagueRepository> league,
                                                                     std::shared_ptr<MarketsUserRepository> user,
                                                                     std::shared_ptr<MarketsPlayRosterRepository> roster,
                                                                     Router strong)
    : searchedText(std::nullopt),
      itemRelay(std::move(relay)),
      leagueRepository(std::move(league)),
      router(std::move(strong)),
      state_(std::make_shared<State>()) {
    // The closures below capture this weak pointer and copies of the dependencies instead of the
    // view model; the one for a tapped team is the exception.
    std::weak_ptr<State> weakState = state_;
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    auto items = itemRelay;

    // The strip: the item's figures, then the roster's when it answers.
    disposeBag_.insert(itemRelay.asObservable().subscribe([weakState, isVelandra](const MarketsPlayTradesItem& item) {
        // Runs at once with the current item, because the relay replays it, so the strip has
        // figures before any appearance. A plain refresh does not pass here: the strip then keeps
        // what it shows until the roster answers.
        if (auto state = weakState.lock())
            state->summary.onNext(MarketsPlaySummaryViewModel(item.remainingCredits, item.rosterOptions, isVelandra, {}));
    }));

    auto teamsSource = leagueRepository;
    auto users = std::move(user);
    auto search = searchedText;
    // combineLatest waits until both sources have emitted. The item relay has a value from the
    // start but refreshData does not, so nothing runs before the first refresh; after it, a new
    // item alone is enough to run this again.
    disposeBag_.insert(rx::combineLatest(refreshData.asObservable(), itemRelay.asObservable())
                           .subscribe([weakState, teamsSource, users, search, roster, items,
                                       isVelandra](const std::tuple<rx::Void, MarketsPlayTradesItem>& input) {
                               auto state = weakState.lock();
                               if (!state) return;
                               const auto& item = std::get<1>(input);
                               const auto current = item.state();
                               // current, otherDivision and teams must all be set before
                               // publishRows, which reads them. Setting current also lifts the
                               // guard that kept the search subscription silent until now.
                               state->current = current;
                               state->otherDivision = users && users->isOtherDivision(item);
                               // Searching is offered only in a running market of the user's own
                               // division: running with otherDivision false gives hidden = false,
                               // and every other combination gives true.
                               state->searchHidden.onNext(current != MarketsPlayGenericState::running || state->otherDivision);
                               // Clearing the list for another division also stops later typing
                               // from bringing back teams stored for an earlier item. Without a
                               // league repository the list is empty too.
                               state->teams = state->otherDivision || !teamsSource
                                                  ? std::vector<MarketsTeam>{}
                                                  : marketsTradesProposeSorted(teamsSource->otherTeams(item.division));
                               // Uses the text typed so far, so a refresh or a new item keeps the
                               // user's filter.
                               state->publishRows(search.value());
                               if (state->otherDivision || !roster) {
                                   // Setting an empty disposable disposes the previous request, so
                                   // a late answer to an earlier item cannot overwrite this item's
                                   // figures.
                                   state->rosterRequest.set(rx::Disposable());
                                   return;
                               }
                               // A newer ask replaces the one under way; a failure keeps the figures shown.
                               state->rosterRequest.set(roster->getRosterInfo().subscribe(
                                   [weakState, items, isVelandra](const fnd::Result<MarketsPlayRosterInfo>& answer) {
                                       auto alive = weakState.lock();
                                       if (!alive || !answer) return;
                                       const auto& info = answer.value();
                                       // The item is read again when the answer comes rather than
                                       // captured with the request. Its roster options are copied
                                       // and only the players per role are replaced; the credits
                                       // come from the answer, not from item.remainingCredits.
                                       const auto item = items.value();
                                       auto options = item.rosterOptions;
                                       options.playersPerRole = info.playersInRole;
                                       alive->summary.onNext(
                                           MarketsPlaySummaryViewModel(info.availableCredits, options, isVelandra, {}));
                                   }));
                           }));

    // Covers typing between refreshes: the same teams are filtered again, and neither the
    // repository nor the roster is asked.
    disposeBag_.insert(searchedText.asObservable().subscribe([weakState](const std::optional<std::string>& text) {
        if (auto state = weakState.lock()) state->publishRows(text);
    }));

    // The raw pointer relies on ownership: the subscription sits in the view model's own
    // disposeBag_, which is declared last and so destroyed first, before router and
    // leagueRepository. Copying is deleted, so the address does not change. Moving this
    // subscription into a longer-lived bag would break that.
    auto* self = this;
    disposeBag_.insert(selectedTeam.asObservable().subscribe([self](std::int64_t id) {
        if (!self->leagueRepository) return;
        if (auto team = self->leagueRepository->team(id)) self->router.trigger(MarketsPlayTradesRoute::createProposal(*team));
    }));
}

MarketsPlayTradesProposeViewModel::~MarketsPlayTradesProposeViewModel() = default;

rx::Driver<bool> MarketsPlayTradesProposeViewModel::isSearchViewHidden() const {
    return state_->searchHidden.asObservable().asDriver(false);
}
rx::Driver<Rows> MarketsPlayTradesProposeViewModel::dataSource() const { return state_->rows.asObservable().asDriver(Rows{}); }
rx::Driver<MarketsPlayEmptyViewModel> MarketsPlayTradesProposeViewModel::emptyViewModel() const {
    return state_->empty.asObservable().asDriver(MarketsPlayEmptyViewModel{});
}
rx::Driver<MarketsPlaySummaryViewModel> MarketsPlayTradesProposeViewModel::summaryViewModel() const {
    // This item is read at the time of the call and only builds the argument of asDriver; the
    // figures that follow later changes come through state_->summary.
    const auto item = itemRelay.value();
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    return state_->summary.asObservable().asDriver(
        MarketsPlaySummaryViewModel(item.remainingCredits, item.rosterOptions, isVelandra, {}));
}

// ---- search view

// The return key ends the editing.
class MarketsPlayTradesProposeSearchView::FieldDelegate : public ui::TextFieldDelegate {
public:
    explicit FieldDelegate(std::weak_ptr<ui::SearchBar> bar) : bar_(std::move(bar)) {}
    bool textFieldShouldReturn(ui::TextField&) override {
        if (auto bar = bar_.lock()) bar->resignFirstResponder();
        return true;
    }

private:
    // Weak because the bar's field refers back to this delegate, and a strong pointer here could
    // keep both alive.
    std::weak_ptr<ui::SearchBar> bar_;
};

MarketsPlayTradesProposeSearchView::MarketsPlayTradesProposeSearchView(ui::Rect frame) : ui::View(frame) {
    searchBar = marketsPlayFramedOutlet<ui::SearchBar>(*this, typeName, "searchBar", {});
    searchBar->setBackgroundColor(assetColor("surface2"));
    searchBar->backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    // Half of the 44 points of height set by the constraints below, which makes both ends half
    // circles; change the two together.
    searchBar->layer().cornerRadius = 22;
    const auto& field = searchBar->searchTextField();
    field->accessibilityIdentifier = std::string(typeName) + ".searchTextField";
    field->setBackgroundColor(assetColor("surface2"));
    field->setPlaceholder("Cerca squadra");
    field->font = ui::Font::system(17);
    field->textColor = assetColor("onSurface");
    // The view keeps its own strong pointer to the delegate, so the delegate's life does not
    // depend on how the field holds it.
    fieldDelegate_ = std::make_shared<FieldDelegate>(searchBar);
    field->delegate = fieldDelegate_;

    summaryButton = marketsPlayFramedOutlet<DefaultMarketsPlayFreeAgentsFilterButton>(*this, typeName, "summaryButton", {});
    summaryButton->setIconImage(ui::Image::named("markets_play_filter_summary_icon"));
    summaryContainer = marketsPlayFramedOutlet<ui::View>(*this, typeName, "summaryContainer", {});
    summaryContainer->setHidden(true);
    summaryView = marketsPlayFramedOutlet<MarketsPlaySummaryView>(*summaryContainer, typeName, "summaryView", {});
    // The bar and its button across the top, the strip under them, at the view's width (its own
    // anchors: they take part once the screen owns the view).
    layout::pin(summaryView, *summaryContainer, {8, 16, summaryHeight - 64, 16});
    // The outlets are created with empty frames and sized by the constraints below, so the frames
    // must not be turned into constraints of their own. The search bar has no width constraint and
    // takes what is left: at a width of 375 it gets 375 - 16 - 8 - 48 - 16 = 287.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{searchBar, summaryButton, summaryContainer})
        view->translatesAutoresizingMaskIntoConstraints = false;
    ::drovo::layout::activate({
        ::drovo::layout::edgesTo(*searchBar, *this, {16, 16, 0, 0},
                                 ::drovo::layout::edges::top | ::drovo::layout::edges::leading),
        ::drovo::layout::heightOf(*searchBar, 44),
        ::drovo::layout::after(*summaryButton, *searchBar, 8),
        ::drovo::layout::edgesTo(*summaryButton, *this, {0, 0, 0, 16}, ::drovo::layout::edges::trailing),
        ::drovo::layout::edgesTo(*summaryButton, *searchBar, {}, ::drovo::layout::edges::centerY),
        ::drovo::layout::sizeOf(*summaryButton, 48, 40),
        ::drovo::layout::edgesTo(*summaryContainer, *this, {barHeight, 0, 0, 0},
                                 ::drovo::layout::edges::top | ::drovo::layout::edges::leading),
        ::drovo::layout::edgesTo(*this, *summaryContainer, {}, ::drovo::layout::edges::trailing),
        ::drovo::layout::heightOf(*summaryContainer, summaryHeight),
    });
    std::weak_ptr<ui::View> weakContainer = summaryContainer;
    // Only flips the strip's visibility. The view does not resize itself: its owner has to read
    // contentHeight() afterwards and set the new frame.
    summaryButton->addAction(ui::touchUpInside, [weakContainer](ui::Control&) {
        if (auto container = weakContainer.lock()) container->setHidden(!container->isHidden());
    });
}

MarketsPlayTradesProposeSearchView::~MarketsPlayTradesProposeSearchView() = default;

double MarketsPlayTradesProposeSearchView::contentHeight() const {
    // Gives 76 with the strip hidden and 76 + 72 = 148 with it shown. These are the constants used
    // in the constraints, so the frame and the strip's position stay in step.
    return summaryContainer->isHidden() ? barHeight : barHeight + summaryHeight;
}

// ---- team row

MarketsPlayTradesProposeTeamCell::MarketsPlayTradesProposeTeamCell()
    : MarketsPlayTeamsSearchCell(typeName, std::make_shared<ui::Label>(), std::make_shared<ui::Label>()) {
    teamNameLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    managerNameLabel->font = ui::Font::system(14);
    for (const auto& label : {teamNameLabel, managerNameLabel}) {
        label->textColor = assetColor("onSurface");
        // Zero means no line limit: long names wrap, and the table's automatic row height lets the
        // row grow with them.
        label->numberOfLines = 0;
    }
    markets_layout::placeRow(*contentView(), logoImageView, 48, {teamNameLabel, managerNameLabel}, {});
}

// ---- screen

struct MarketsPlayTradesProposeController::State
    : PickedRowsDataSource<MarketsPlayTradesProposeTeamCell, Rows::value_type, &Rows::value_type::teamId> {};

MarketsPlayTradesProposeController::MarketsPlayTradesProposeController(std::shared_ptr<MarketsPlayTradesProposeViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {}

MarketsPlayTradesProposeController::~MarketsPlayTradesProposeController() = default;

void MarketsPlayTradesProposeController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface"));
    tableView = marketsPlayNamed<ui::TableView>(std::string(typeName) + ".tableView", ui::Rect{}, ui::TableViewStyle::plain);
    tableView->setBackgroundColor(assetColor("surface"));
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->estimatedRowHeight = 72;
    root->addSubview(tableView);
    // Over the whole list, so that nothing under it can be tapped.
    emptyView = marketsPlayFramedOutlet<MarketsPlayEmptyView>(*root, typeName, "emptyView", {});
    // Added last, so it lies above the table and the empty view.
    searchView = marketsPlayNamed<MarketsPlayTradesProposeSearchView>(std::string(typeName) + ".searchView");
    root->addSubview(searchView);
    setView(root);
    // Comes after setView because layoutContent reads view() and returns early without one.
    layoutContent();
}

void MarketsPlayTradesProposeController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    tableView->registerClass<MarketsPlayTradesProposeTeamCell>(MarketsPlayTradesProposeTeamCell::typeName);
    tableView->contentInset.bottom = 30;
    tableView->keyboardDismissOnDrag = true;
    // One object is both data source and delegate: it holds the rows driven in by bindOutputs and
    // reports taps through selected, which bindInputs forwards.
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
}

void MarketsPlayTradesProposeController::viewWillAppear(bool animated) {
    // refreshData does not replay, but its subscriber has existed since the view model's
    // constructor, so this is not lost even if the outputs are bound later. It runs at each
    // appearance, which also renews the roster request.
    viewModel->refreshData.accept(rx::Void{});
    if (marketsPlayIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseXIBController::viewWillAppear(animated);
}

void MarketsPlayTradesProposeController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    layoutContent();
    // Read after layoutContent because the table's safe area depends on its frame. It replaces the
    // starting value of 30: with a bottom inset of 34 the last row can scroll 64 points clear of
    // the edge.
    tableView->contentInset.bottom = tableView->safeAreaInsets().bottom + 30;
}

// Reads the current visibility and height of the search header, so callers must change those
// first. With a safe top of 47 and a height of 812, the list starts at 47 + 76 = 123 and is 689
// high; with the strip shown it starts at 195 and is 617 high; with the header hidden it starts at
// 47.
void MarketsPlayTradesProposeController::layoutContent() {
    auto root = view();
    // emptyView needs no check of its own, since loadView creates it before searchView.
    if (!root || !searchView || !tableView) return;
    const auto bounds = root->bounds();
    // Under the status bar (the navigation bar is hidden here), the list below the search.
    const double safeTop = root->safeAreaInsets().top;
    const double top = safeTop + (searchView->isHidden() ? 0 : searchView->contentHeight());
    searchView->setFrame({0, safeTop, bounds.width(), top - safeTop});
    // The clamp matters at the call from loadView, where the root still has an empty frame and the
    // height would come out negative.
    const ui::Rect below{0, top, bounds.width(), std::max(0.0, bounds.height() - top)};
    tableView->setFrame(below);
    emptyView->setFrame(below);
}

void MarketsPlayTradesProposeController::bindOutputs() {
    disposeBag.insert(viewModel->dataSource().drive(marketsPlayLaidOutRows(state_, tableView)));
    disposeBag.insert(viewModel->emptyViewModel().drive(marketsPlayEmptyConfigurer(emptyView)));
    std::weak_ptr<MarketsPlaySummaryView> weakSummary = searchView->summaryView;
    disposeBag.insert(viewModel->summaryViewModel().drive([weakSummary](const MarketsPlaySummaryViewModel& model) {
        if (auto summary = weakSummary.lock()) summary->configure(model);
    }));
    // shared_from_this needs the controller to be owned by a shared_ptr already, so this cannot
    // run from the constructor. The pointer is kept weak because the subscription lives in the
    // controller's own bag.
    std::weak_ptr<MarketsPlayTradesProposeController> weak =
        std::static_pointer_cast<MarketsPlayTradesProposeController>(shared_from_this());
    disposeBag.insert(viewModel->isSearchViewHidden().drive([weak](const bool& hidden) {
        auto screen = weak.lock();
        if (!screen) return;
        // Visibility is set before the layout, which gives the header's space to the list when it
        // is hidden.
        screen->searchView->setHidden(hidden);
        screen->layoutContent();
    }));
}

void MarketsPlayTradesProposeController::bindInputs() {
    disposeBag.insert(state_->selected.asObservable().bind(viewModel->selectedTeam));
    // A copy of the relay refers to the same stream, so text accepted through it reaches the view
    // model without capturing the controller.
    auto searched = viewModel->searchedText;
    disposeBag.insert(searchView->searchBar->textChanged().subscribe(
        [searched](const std::string& text) { searched.accept(std::optional<std::string>(text)); }));
    // The list moves down under the strip while it shows.
    std::weak_ptr<MarketsPlayTradesProposeController> weak =
        std::static_pointer_cast<MarketsPlayTradesProposeController>(shared_from_this());
    // Second action on the same button: the search view's constructor already added the one that
    // toggles the strip. layoutContent measures the result, so this relies on actions running in
    // the order they were added.
    searchView->summaryButton->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->layoutContent();
    });
}

} // namespace drovo
