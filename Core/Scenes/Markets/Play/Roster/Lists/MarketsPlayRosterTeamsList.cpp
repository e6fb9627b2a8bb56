/*
 * Decides whether the roster market may open for the chosen division and shows either its teams or
 * the reason it is closed. An appearance of the screen sends a refresh; that or a new division
 * runs the state check, whose single answer feeds both the rows and the empty view. Taps travel
 * the other way, through relays, to the use cases that trigger routes. The chosen division lives
 * in a relay handed in from outside and shared by the menu, the button title and the check.
 * Outputs must be subscribed before the first refresh, since that relay replays nothing.
 */
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsList.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListViewModel.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateWizardNetworkRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/FloatingButton.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// ---- use cases

rx::Observable<MarketsPlayRosterState> MarketsPlayRosterTeamsListGetMarketStateUseCase::execute(
    const std::string& division) const {
    using R = MarketsPlayRosterStateReason;
    const auto closed = [](R reason) {
        return rx::Observable<MarketsPlayRosterState>::just(MarketsPlayRosterState::closed(reason));
    };
    // The local checks come first so that a market closed for either reason costs no request. A
    // missing league repository does not count as hidden rosters, but a missing user repository
    // counts as not being an administrator.
    if (leagueRepository && leagueRepository->hasHiddenRosters()) return closed(R::hiddenRosters);
    if (!userRepository || !userRepository->isAdmin()) return closed(R::notAdmin);
    // A missing repository closes the market instead of opening it unchecked.
    if (!openRepository) return closed(R::overlap);
    // The failure is turned into a value here because an error passed on would end the view
    // model's stream, and later refreshes would then do nothing.
    return openRepository->checkOpenState(division)
        .map([](const bool& open) { return open ? MarketsPlayRosterState::open() : MarketsPlayRosterState::closed(R::overlap); })
        .catchError([closed](const fnd::Error&) { return closed(R::loadFailed); });
}

std::vector<MarketsPlayRosterTeamsListCellViewModel> MarketsPlayRosterTeamsListGetTeamCellsUseCase::execute(
    const std::string& division) const {
    std::vector<MarketsPlayRosterTeamsListCellViewModel> cells;
    // An empty division is not looked up: it gives no rows, as does a missing repository.
    if (!leagueRepository || division.empty()) return cells;
    // Rows keep the repository's order; nothing sorts them here.
    for (const auto& team : leagueRepository->teams(division)) {
        MarketsPlayRosterTeamsListCellViewModel cell;
        cell.teamId = team.id;
        // An empty address skips the parser, so a team without a logo and one with an unreadable
        // address both end up with no URL.
        cell.logoImageURL = team.logoURL.empty() ? std::nullopt : fnd::URL::fromString(team.logoURL);
        cell.teamName = team.name;
        cell.managerName = team.managerName;
        if (team.isRosterComplete) {
            cell.rosterStateContainerBackgroundColor = assetColor("greenAppleTwo").withAlpha(0.2);
            cell.rosterStateTextColor = assetColor("greenAppleTwo");
            cell.rosterStateText = localizedString("complete_roster");
        } else {
            cell.rosterStateContainerBackgroundColor = assetColor("errorContainer");
            cell.rosterStateTextColor = assetColor("error");
            cell.rosterStateText = localizedString("markets.roster_teams_list.incomplete.roster");
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

MarketsPlayEmptyViewModel MarketsPlayRosterTeamsListGetEmptyViewModelUseCase::execute(const MarketsPlayRosterState& state) const {
    // A closed state without a reason is hidden too, which also makes the dereference below valid.
    if (state.isOpen || !state.reason) return {"", "", true};
    // Starts as the overlap text, so that case only breaks. A new reason added without its own
    // case would show this text as well.
    const char* key = "markets_play.roster.teams_list.overlaps";
    switch (*state.reason) {
    case MarketsPlayRosterStateReason::overlap: break;
    case MarketsPlayRosterStateReason::notAdmin: key = "markets_play.roster.teams_list.not_admin"; break;
    case MarketsPlayRosterStateReason::hiddenRosters: key = "markets_play.roster.teams_list.hidden_rosters"; break;
    case MarketsPlayRosterStateReason::loadFailed: key = "markets_play.roster.teams_list.load_failed"; break;
    }
    return {localizedString(key), "markets_placeholder_cart", false};
}

// A missing repository gives an empty list, which in turn keeps the division selector hidden.
std::vector<std::string> MarketsPlayRosterGetDivisionsUseCase::execute() const {
    return leagueRepository ? leagueRepository->divisions() : std::vector<std::string>{};
}

void MarketsPlayRosterTeamsListOpenOperationsUseCase::execute(std::int64_t teamId) {
    router.trigger(MarketsPlayRosterRoute::operations(teamId));
}

// Copies the configured text piece by piece and puts the encoded alias at each placeholder. With
// alias "x y", "/p/[ALIAS-LEGA]?l=[ALIAS-LEGA]" becomes "/p/x%20y?l=x%20y": the first placeholder
// is found at 3, the search resumes at 15, and the second is found at 18, after the "?".
std::optional<fnd::URL> MarketsPlayRosterTeamsListImportRosterUseCase::importURL(const std::string& configured,
                                                                                 const std::string& alias) {
    static const std::string placeholder = "[ALIAS-LEGA]";
    using Allowed = fnd::PercentEncoding::Allowed;
    // The alias is one path segment, one query value or part of the fragment:
    // nothing in it may start another part of the address.
    const auto inPath = fnd::PercentEncoding::encode(alias, Allowed::unreserved);
    const auto inQuery = fnd::PercentEncoding::encode(alias, Allowed::queryItem);
    const auto inFragment = fnd::PercentEncoding::encode(alias, Allowed::fragment);
    // All three encodings must succeed, even if the configured text uses only one of them or has
    // no placeholder.
    if (!inPath || !inQuery || !inFragment) return std::nullopt;
    std::string out;
    std::size_t from = 0;
    while (true) {
        const auto at = configured.find(placeholder, from);
        // When no placeholder is left this takes the whole remainder, and the next line ends the
        // loop.
        out += configured.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) break;
        // The text written so far tells which part the placeholder stands in. "#" is tested before
        // "?" because a fragment follows the query, so an address with both is already in its
        // fragment. The alias cannot upset this test in the path, where its own "?" and "#" are
        // encoded.
        if (out.find('#') != std::string::npos) out += *inFragment;
        else if (out.find('?') != std::string::npos) out += *inQuery;
        else out += *inPath;
        // Resumes after the placeholder in the configured text, not in the output, so an alias
        // that itself contains the placeholder text is not expanded again.
        from = at + placeholder.size();
    }
    return fnd::URL::fromString(out);
}

void MarketsPlayRosterTeamsListImportRosterUseCase::execute() {
    const auto configured = ConfigurationValues::shared().value(ConfigurationKey::rosterImport);
    // Without a configured page, or with one that does not parse, the tap does nothing: no route
    // is triggered and no message shown.
    if (!configured) return;
    const auto url = importURL(*configured, repository ? repository->leagueAlias() : std::string());
    if (!url) return;
    router.trigger(MarketsPlayRosterRoute::importWebView(*url));
}

// ---- view model

struct MarketsPlayRosterTeamsListViewModel::State {
    explicit State(rx::BehaviorRelay<std::string> division) : selectedDivision(std::move(division)) {}
    rx::PublishRelay<rx::Void> importRoster;
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<std::int64_t> selectedTeamId;
    // Comes from the caller already holding a division, so the first refresh has one to check.
    rx::BehaviorRelay<std::string> selectedDivision;
    MarketsPlayRosterTeamsListUseCases useCases;
    // Read once when the view model is built; a later change in the league's divisions does not
    // show here.
    std::vector<std::string> divisions;
    rx::Driver<Cells> dataSource;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel;
    // Declared last so that it is destroyed first, ending the subscriptions before the relays they
    // listen to go away.
    rx::DisposeBag disposeBag;
};

// Builds one check that serves two outputs. It runs only once a refresh has arrived, then again at
// a further refresh or division: after a refresh on "A" and a switch to "B", a late answer for "A"
// is dropped. Sharing it lets rows and message come from the same answer instead of two requests.
// The closures capture use cases and relays, not the view model or its state, so they do not keep
// either alive.
MarketsPlayRosterTeamsListViewModel::MarketsPlayRosterTeamsListViewModel(rx::BehaviorRelay<std::string> selectedDivision,
                                                                         MarketsPlayRosterTeamsListUseCases useCases)
    : state_(std::make_shared<State>(std::move(selectedDivision))) {
    auto& s = *state_;
    s.useCases = std::move(useCases);
    if (s.useCases.divisionsUseCase) s.divisions = s.useCases.divisionsUseCase->execute();
    const auto stateUseCase = s.useCases.stateUseCase;
    const auto cellsUseCase = s.useCases.teamCellsUseCase;
    const auto emptyUseCase = s.useCases.emptyUseCase;

    // A newer refresh or division abandons the check still running.
    auto marketState = rx::combineLatest(s.refreshData.asObservable(), s.selectedDivision.asObservable())
                           .flatMapLatest([stateUseCase](const std::tuple<rx::Void, std::string>& input) {
                               if (!stateUseCase)
                                   return rx::Observable<MarketsPlayRosterState>::just(
                                       MarketsPlayRosterState::closed(MarketsPlayRosterStateReason::overlap));
                               return stateUseCase->execute(std::get<1>(input));
                           })
                           .share();
    auto division = s.selectedDivision;
    // A closed state sends no rows, so the last ones stay in the list while the empty view model
    // carries the reason. The division is read when the answer arrives; a change in between would
    // have restarted the check, so it is the one that was checked.
    s.dataSource = marketState.filter([](const MarketsPlayRosterState& state) { return state.isOpen; })
                       .map([division, cellsUseCase](const MarketsPlayRosterState&) {
                           return cellsUseCase ? cellsUseCase->execute(division.value()) : Cells{};
                       })
                       .startWith(Cells{})
                       .asDriver(Cells{});
    s.emptyViewModel = marketState
                           .map([emptyUseCase](const MarketsPlayRosterState& state) {
                               return emptyUseCase ? emptyUseCase->execute(state) : MarketsPlayEmptyViewModel{};
                           })
                           .startWith(MarketsPlayEmptyViewModel{})
                           .asDriver(MarketsPlayEmptyViewModel{});

    auto operations = s.useCases.operationsUseCase;
    // The use case is captured by pointer and may be missing, in which case a tap on a team does
    // nothing.
    s.selectedTeamId.asObservable()
        .subscribe([operations](const std::int64_t& teamId) {
            if (operations) operations->execute(teamId);
        })
        .disposed(s.disposeBag);
    auto import = s.useCases.importUseCase;
    s.importRoster.asObservable()
        .subscribe([import](const rx::Void&) {
            if (import) import->execute();
        })
        .disposed(s.disposeBag);
}

MarketsPlayRosterTeamsListViewModel::~MarketsPlayRosterTeamsListViewModel() = default;

// These accessors are const yet hand out relays that can be written to, because the state sits
// behind a pointer. The references are valid only while the state lives.
rx::PublishRelay<rx::Void>& MarketsPlayRosterTeamsListViewModel::importRoster() const { return state_->importRoster; }
rx::PublishRelay<rx::Void>& MarketsPlayRosterTeamsListViewModel::refreshData() const { return state_->refreshData; }
rx::PublishRelay<std::int64_t>& MarketsPlayRosterTeamsListViewModel::selectedTeamId() const { return state_->selectedTeamId; }
rx::Observable<MarketsPlayRosterTeamsListViewModel::Cells> MarketsPlayRosterTeamsListViewModel::dataSource() const {
    return state_->dataSource.asObservable();
}
const std::vector<std::string>& MarketsPlayRosterTeamsListViewModel::divisions() const { return state_->divisions; }
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayRosterTeamsListViewModel::emptyViewModel() const {
    return state_->emptyViewModel.asObservable();
}
// One division leaves nothing to choose: 1 gives false, 2 gives true.
bool MarketsPlayRosterTeamsListViewModel::showDivisionSelector() const { return state_->divisions.size() > 1; }
rx::BehaviorRelay<std::string>& MarketsPlayRosterTeamsListViewModel::selectedDivision() const { return state_->selectedDivision; }

// ---- row

MarketsPlayRosterTeamsListCell::MarketsPlayRosterTeamsListCell()
    : MarketsPlayTeamsSearchCell(typeName, std::make_shared<TitleMedium>(), std::make_shared<LabelMedium>()) {
    auto& content = *contentView();
    rosterStateContainer = marketsPlayOutlet<ui::View>(content, typeName, "rosterStateContainer");
    rosterStateContainer->layer().cornerRadius = 8;
    rosterStateLabel = marketsPlayOutlet<LabelMedium>(*rosterStateContainer, typeName, "rosterStateLabel");
    // The label is pinned to all four sides of its container, so the coloured pill takes its size
    // from the text.
    layout::pin(rosterStateLabel, *rosterStateContainer, {4, 6, 4, 6});
    markets_layout::placeRow(content, {.badge = logoImageView,
                                       .badgeSide = 48,
                                       .texts = {teamNameLabel, managerNameLabel},
                                       .trailing = {rosterStateContainer},
                                       .cardInsets = {4, 8, 4, 8},
                                       .spacing = markets_layout::cardRowSpacing});
}

// Texts and both state colours are set each time, because a reused row still carries those of the
// team it showed before.
void MarketsPlayRosterTeamsListCell::configure(const MarketsPlayRosterTeamsListCellViewModel& model) {
    logoImageView->fetchImage(model.logoImageURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    managerNameLabel->setText(model.managerName);
    rosterStateContainer->setBackgroundColor(model.rosterStateContainerBackgroundColor);
    rosterStateLabel->setText(model.rosterStateText);
    // The complete roster's green cannot be read on its own pale green: a darker green of the same hue.
    rosterStateLabel->textColor = readableShade(model.rosterStateTextColor, model.rosterStateContainerBackgroundColor);
}

// ---- screen

struct MarketsPlayRosterTeamsListController::State
    : PickedRowsDataSource<MarketsPlayRosterTeamsListCell, MarketsPlayRosterTeamsListCellViewModel,
                           &MarketsPlayRosterTeamsListCellViewModel::teamId> {};

MarketsPlayRosterTeamsListController::MarketsPlayRosterTeamsListController(
    std::shared_ptr<MarketsPlayRosterTeamsListViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {
    // Made here and not in loadView because it is no part of the root view: setUpDivisionSelector
    // places it in the navigation bar, and only when there are several divisions.
    divisionButton = marketsPlayNamed<ui::MenuButton>(std::string(typeName) + ".divisionButton", ui::Rect{0, -5, 60, 32});
}

MarketsPlayRosterTeamsListController::~MarketsPlayRosterTeamsListController() = default;

void MarketsPlayRosterTeamsListController::loadView() {
    auto root = markets_layout::screenRoot();
    tableView = marketsPlayNamed<ui::TableView>(std::string(typeName) + ".tableView", ui::Rect{}, ui::TableViewStyle::plain);
    tableView->setBackgroundColor(ui::Color::clear());
    layout::selfSizingRows(*tableView, 72);
    root->addSubview(tableView);
    emptyView = marketsPlayOutlet<MarketsPlayEmptyView>(*root, typeName, "emptyView");
    importRosterButton = std::make_shared<FloatingButton>(ui::fromNib, ui::Rect{});
    importRosterButton->accessibilityIdentifier = std::string(typeName) + ".importRosterButton";
    // Added after the table and the empty view, so it lies above both and still takes taps while a
    // message shows.
    root->addSubview(importRosterButton);
    // The teams under the bars down to the tab bar; the import button floats at the end above the tab bar.
    namespace e = layout::edges;
    layout::pinToSafeArea(tableView, *root, {}, e::all);
    layout::pinToSafeArea(emptyView, *root, {}, e::all);
    // The button is as large as its pill, which narrows as the list scrolls.
    layout::pinToSafeArea(importRosterButton, *root, {0, 0, 16, 16}, e::bottom | e::trailing);
    setView(root);
}

// Can be called again on the same button: the menu is built afresh and replaces the old one at the
// end. The title is left alone, as marketsPlayRosterBindDivisionTitle keeps it up to date.
void marketsPlayRosterDivisionMenu(ui::MenuButton& button, const std::vector<std::string>& divisions,
                                   const rx::BehaviorRelay<std::string>& division) {
    button.setBackgroundColor(assetColor("primaryContainer"));
    button.setTitleColor(assetColor("primary"));
    button.titleLabel()->font = ui::Font::system(14, ui::FontWeight::medium);
    button.layer().cornerRadius = 16;
    button.showsMenuAsPrimaryAction = true;
    ui::Menu menu;
    for (const auto& code : divisions) {
        ui::MenuAction action;
        action.title = localizedString("division.selector", {code});
        // The handler holds its own copies of the relay and the code, since it runs after this
        // call has returned. Choosing the division already shown still sends a value, so the check
        // runs again.
        action.handler = [division, code] { division.accept(code); };
        menu.children.push_back(std::move(action));
    }
    button.menu = std::move(menu);
}

void marketsPlayRosterBindDivisionTitle(const std::shared_ptr<ui::MenuButton>& button,
                                        const rx::BehaviorRelay<std::string>& division, rx::DisposeBag& bag) {
    // Held weakly because the button's menu handlers hold the division relay, and the relay's
    // subscription would hold the button: a strong pointer would close that ring.
    std::weak_ptr<ui::MenuButton> weakButton = button;
    // The relay replays its current value on subscription, so the button has a title before the
    // first choice.
    division.asObservable()
        .subscribe([weakButton](const std::string& code) {
            if (auto shown = weakButton.lock()) shown->setTitle(localizedString("division.selector.abb", {code}));
        })
        .disposed(bag);
}

void MarketsPlayRosterTeamsListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    importRosterButton->setScrollView(tableView);
    if (auto label = importRosterButton->label.lock()) label->setText(localizedString("markrets_play.roster_market.import"));
    // The order matters: the text is set first, then laid out, then measured. Measured earlier,
    // the maximum width would be that of a button without its label.
    view()->layoutIfNeeded();
    importRosterButton->maxWidth = importRosterButton->fittingWidth();
    tableView->registerClass<MarketsPlayRosterTeamsListCell>(MarketsPlayRosterTeamsListCell::typeName);
    // One object serves as data source and delegate, so the rows shown and the row picked come
    // from the same list.
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
}

void MarketsPlayRosterTeamsListController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    setUpDivisionSelector();
    // The event that sets off the first check and, at later appearances, a new one, so changes
    // made on another screen show on return. No check starts before it, whatever the division.
    viewModel->refreshData().accept(rx::Void{});
}

// Runs at each appearance, so it must stay repeatable: the menu and the bar items are replaced,
// not added to.
void MarketsPlayRosterTeamsListController::setUpDivisionSelector() {
    if (!viewModel->showDivisionSelector()) return;
    marketsPlayRosterDivisionMenu(*divisionButton, viewModel->divisions(), viewModel->selectedDivision());
    auto item = std::make_shared<ui::BarButtonItem>(std::static_pointer_cast<ui::View>(divisionButton));
    // Inside a tab bar controller the navigation bar shows that controller's item, not this
    // screen's, so the chip is set there too.
    if (auto tabs = tabBarController()) tabs->navigationItem().setRightBarButtonItem(item);
    navigationItem().setRightBarButtonItem(item);
}

void MarketsPlayRosterTeamsListController::bindOutputs() {
    disposeBag.insert(viewModel->dataSource().subscribe(marketsPlayLaidOutRows(state_, tableView)));
    disposeBag.insert(viewModel->emptyViewModel().subscribe(marketsPlayEmptyConfigurer(emptyView)));
    // Bound only when the selector shows; with a single division the button never reaches the bar
    // and needs no title.
    if (viewModel->showDivisionSelector())
        marketsPlayRosterBindDivisionTitle(divisionButton, viewModel->selectedDivision(), disposeBag);
}

void MarketsPlayRosterTeamsListController::bindInputs() {
    // A picked row sends its team identifier to the view model, whose subscription opens that
    // team's operations.
    disposeBag.insert(state_->selected.asObservable().bind(viewModel->selectedTeamId()));
    // A tap on the message of a check that did not answer asks again.
    auto retry = std::make_shared<ui::TapGestureRecognizer>();
    std::weak_ptr<MarketsPlayRosterTeamsListViewModel> weakModel = viewModel;
    // Works for whichever reason is shown. After an overlap or a failed load the tap sends a new
    // request; for hidden rosters or a user who is not an administrator it only repeats the local
    // checks.
    retry->addTarget([weakModel](ui::GestureRecognizer&) {
        if (auto model = weakModel.lock()) model->refreshData().accept(rx::Void{});
    });
    emptyView->addGestureRecognizer(retry);
    disposeBag.insert(ui::reactive::controlEvent(importRosterButton, ui::touchUpInside).bind(viewModel->importRoster()));
}

} // namespace drovo
