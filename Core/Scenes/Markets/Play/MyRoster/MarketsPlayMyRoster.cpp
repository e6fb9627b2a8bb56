/*
 * Shows the players of a roster and lets role chips narrow them down. A tapped chip sends its role
 * to `selectedRole`, the filter toggles it in `selectedRoles`, and the chips, the rows and the
 * empty state are all recomputed from that one list. The view model looks the players up once and
 * turns the filtered ones into cell models, which the controller binds to its views. The views
 * come from the builder set up in registerLayout, registered under the same name the controller
 * gives its base class.
 */
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include <algorithm>
#include <limits>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCell.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

MarketsPlayMyRosterFilter::MarketsPlayMyRosterFilter(Players roster, LeagueType leagueType, MarketsPlayRoleStyle style,
                                                     RosterOrder order)
    : roster_(std::move(roster)), leagueType_(leagueType), style_(std::move(style)), order_(std::move(order)) {
    // The subscription captures this handle instead of `this`, so the callback never reaches into
    // the filter object itself.
    auto roles = selectedRoles;
    disposeBag_.insert(selectedRole.asObservable().subscribe(
        [roles](const MarketsPlayerRole& role) { roles.accept(toggled(roles.value(), role)); }));
}

rx::Observable<std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>> MarketsPlayMyRosterFilter::rolesDataSource() const {
    // The league and the style are captured by value, so the stream does not depend on the filter
    // staying alive.
    return selectedRoles.asObservable().map(
        [leagueType = leagueType_, style = style_](const std::vector<MarketsPlayerRole>& selected) {
            return roleChips(leagueType, selected, style);
        });
}

rx::Observable<MarketsPlayMyRosterFilter::Players> MarketsPlayMyRosterFilter::dataSource() const {
    // Each change filters the complete roster again instead of the rows last shown, so dropping a
    // role brings its players back.
    return selectedRoles.asObservable().map(
        [roster = roster_, leagueType = leagueType_, order = order_](const std::vector<MarketsPlayerRole>& selected) {
            return filtered(roster, selected, leagueType, order);
        });
}

// Tells a roster without players from a selection that matches none. The dataSource called here is
// the filter's own: the view model's method of that name returns another type, so it hides this
// one and does not override it.
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayMyRosterFilter::emptyViewModel() const {
    return dataSource().map(
        [rosterIsEmpty = roster_.empty()](const Players& rows) { return emptyState(rosterIsEmpty, rows.empty()); });
}

// The initializer is positional: colours first, then abbreviations, in the order the struct
// declares them.
MarketsPlayRoleStyle MarketsPlayRoleStyle::fromRoleTable() { return {marketsRoleColors(), marketsRoleAbbreviations()}; }

// The order returned here is used twice: it places the chips on screen, and for velandra it also
// ranks the players in marketsPlayMyRosterSorted.
std::vector<MarketsPlayerRole> MarketsPlayMyRosterFilter::offeredRoles(LeagueType leagueType) {
    return leagueType == LeagueType::velandra ? velandraRoleOrder() : classicRoleOrder();
}

std::vector<MarketsPlayerRole> MarketsPlayMyRosterFilter::toggled(std::vector<MarketsPlayerRole> selected,
                                                                  MarketsPlayerRole role) {
    // A role already selected is removed, any other is appended: with {Portiere, Difensore},
    // toggling Difensore gives {Portiere}, and toggling Attaccante gives {Portiere, Difensore,
    // Attaccante}. The resulting order is that of the taps, which does no harm because the filter
    // and the chips only test membership.
    if (std::find(selected.begin(), selected.end(), role) != selected.end()) std::erase(selected, role);
    else selected.push_back(role);
    return selected;
}

std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel> MarketsPlayMyRosterFilter::roleChips(
    LeagueType leagueType, const std::vector<MarketsPlayerRole>& selected, const MarketsPlayRoleStyle& style) {
    std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel> chips;
    // Walks the offered roles and not the selected ones, so the chips keep their number and places
    // whatever is selected.
    for (auto role : offeredRoles(leagueType)) {
        auto text = style.texts.find(role);
        auto color = style.colors.find(role);
        // A role missing from the style tables still gets its chip, with "-" as text and black as
        // colour, so a gap in a table never removes a choice.
        chips.push_back(marketsPlayRoleChip(role, text == style.texts.end() ? "-" : text->second,
                                            std::find(selected.begin(), selected.end(), role) != selected.end(),
                                            color == style.colors.end() ? ui::Color::black() : color->second,
                                            assetColor("surface"), assetColor("onSurface")));
    }
    return chips;
}

MarketsPlayMyRosterFilter::Players MarketsPlayMyRosterFilter::filtered(const Players& roster,
                                                                       const std::vector<MarketsPlayerRole>& selected,
                                                                       LeagueType leagueType, const RosterOrder& order) {
    Players kept;
    for (const auto& player : roster) {
        // The league decides which of a player's two role lists counts; the other one is ignored.
        const auto& roles = leagueType == LeagueType::velandra ? player.velandraRoles : player.classicRoles;
        // No selection keeps everyone. Otherwise one shared role is enough: a player with
        // {Difensore, Centrocampista} stays for the selection {Centrocampista, Attaccante} and
        // goes for {Portiere}. A player without roles matches no selection, so he shows only while
        // nothing is selected.
        const bool matches = selected.empty() || std::any_of(roles.begin(), roles.end(), [&](MarketsPlayerRole role) {
                                 return std::find(selected.begin(), selected.end(), role) != selected.end();
                             });
        if (matches) kept.push_back(player);
    }
    // The order is optional, and calling an empty std::function would throw, hence the test.
    // Without one the players stay in roster order.
    return order ? order(std::move(kept)) : kept;
}

MarketsPlayEmptyViewModel MarketsPlayMyRosterFilter::emptyState(bool rosterIsEmpty, bool rowsAreEmpty) {
    // Must come first: an empty roster also gives empty rows, and would otherwise be reported as a
    // role without players.
    if (rosterIsEmpty) return {localizedString("markets_play.my_roster.is_empty"), "markets_placeholder_rows", false};
    if (rowsAreEmpty) return {localizedString("markets_play.my_roster.role_is_empty"), "markets_placeholder_search", false};
    return {"", "", true};
}

namespace {

// The code a classic role is written with; a player without role sorts with the goalkeepers.
std::string classicCode(const MarketsPlayGenericFreeAgent& player) {
    // Has to return before front() is called below, which is undefined on an empty vector.
    if (player.classicRoles.empty()) return "P";
    using R = MarketsPlayerRole;
    // Only the first role counts, so a player with several is sorted under the one listed first.
    switch (player.classicRoles.front()) {
    case R::Portiere: return "P";
    case R::Difensore: return "D";
    case R::Centrocampista: return "C";
    case R::Attaccante: return "A";
    case R::Por: return "Por";
    case R::Dd: return "Dd";
    case R::Ds: return "Ds";
    case R::Dc: return "Dc";
    case R::E: return "E";
    case R::M: return "M";
    case R::C: return "C";
    case R::T: return "T";
    case R::W: return "W";
    case R::A: return "A";
    case R::Pc: return "Pc";
    case R::B: return "B";
    default: return "";
    }
}

} // namespace

std::vector<MarketsPlayGenericFreeAgent> marketsPlayMyRosterSorted(std::vector<MarketsPlayGenericFreeAgent> players,
                                                                   LeagueType leagueType) {
    // Both orders compare precomputed keys, so the sort gets a consistent strict order.
    if (leagueType == LeagueType::velandra) {
        // offeredRoles returns by value; binding the result to a const reference keeps it alive to
        // the end of this block, beyond the lambdas that use it.
        const auto& chips = MarketsPlayMyRosterFilter::offeredRoles(LeagueType::velandra);
        // Larger than any index in the chips, so players without a role, or whose first role has
        // no chip, end up after all the others.
        constexpr auto outside = std::numeric_limits<std::size_t>::max();
        auto position = [&chips](const MarketsPlayGenericFreeAgent& p) {
            if (p.velandraRoles.empty()) return outside;
            auto found = std::find(chips.begin(), chips.end(), p.velandraRoles.front());
            return found == chips.end() ? outside : static_cast<std::size_t>(found - chips.begin());
        };
        std::stable_sort(players.begin(), players.end(), [&](const auto& a, const auto& b) {
            const auto pa = position(a), pb = position(b);
            // The position of the first role's chip decides before the name does: players at
            // positions 2, 0 and outside come out as 0, 2, outside.
            if (pa != pb) return pa < pb;
            // Inside one position the greater name comes first, "B" before "A". Two players who
            // are both outside compare as equal either way, so the stable sort leaves them in the
            // order they came in.
            return pa != outside && b.playerName < a.playerName;
        });
        return players;
    }
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        const auto ca = classicCode(a), cb = classicCode(b);
        // The codes are compared in descending order, which puts the four classic roles as P, D,
        // C, A: goalkeepers first, attackers last. Changing a code's first letter would therefore
        // move its whole group.
        if (ca != cb) return cb < ca;
        // Within one code the names ascend, "A" before "B", unlike in the velandra order above.
        return a.playerName < b.playerName;
    });
    return players;
}

namespace {

// Turns the roster's entries into full players by id, in the roster's own order. An entry the
// repository doesn't know is left out, so the result can be shorter than the roster.
MarketsPlayMyRosterFilter::Players marketsMyRosterPlayers(const MarketsPlayRosterInfo& rosterInfo,
                                                          const MarketsPlayRepository* repository, bool isVelandra) {
    MarketsPlayMyRosterFilter::Players roster;
    // Without a repository the list stays empty, and the screen then shows the message for an
    // empty roster.
    if (repository)
        for (const auto& entry : rosterInfo.playersInRoster)
            if (auto player = repository->freeAgent(entry.id, isVelandra)) roster.push_back(*player);
    return roster;
}

// Used for both the filter and its sort, so the role list that is filtered and the one that is
// sorted by belong to the same league.
LeagueType marketsMyRosterLeague(bool isVelandra) { return isVelandra ? LeagueType::velandra : LeagueType::classic; }

} // namespace

// The base class is built first and takes the players found at that moment. The repository is not
// kept, so its later changes don't reach this model; a fresh list needs a new one.
MarketsPlayMyRosterViewModel::MarketsPlayMyRosterViewModel(MarketsType marketType, const MarketsPlayRosterInfo& rosterInfo,
                                                           const std::shared_ptr<const MarketsPlayRepository>& repository,
                                                           bool isVelandra,
                                                           std::optional<MarketsPlayRosterUnderOptions> underOptions)
    : MarketsPlayMyRosterFilter(
          marketsMyRosterPlayers(rosterInfo, repository.get(), isVelandra), marketsMyRosterLeague(isVelandra),
          MarketsPlayRoleStyle::fromRoleTable(),
          [leagueType = marketsMyRosterLeague(isVelandra)](std::vector<MarketsPlayGenericFreeAgent> players) {
              return marketsPlayMyRosterSorted(std::move(players), leagueType);
          }),
      analyticsIdentifier_(analyticsName(marketType, MarketsScreen::roster)),
      isVelandra_(isVelandra),
      underOptions_(std::move(underOptions)) {}

MarketsPlayMyRosterViewModel::~MarketsPlayMyRosterViewModel() = default;

rx::Observable<MarketsPlayMyRosterViewModel::Rows> MarketsPlayMyRosterViewModel::dataSource() const {
    // Only the age is taken out of the options, so the mapping below captures plain values and not
    // `this`.
    const auto underAge = underOptions_ ? std::optional(underOptions_->age) : std::nullopt;
    // The class name in this call is needed: a bare dataSource() would mean this same method and
    // call itself without end.
    return MarketsPlayMyRosterFilter::dataSource().map([isVelandra = isVelandra_, underAge](const auto& players) {
        Rows rows;
        rows.reserve(players.size());
        // Both criteria are xevp, which agrees with the "XEVp" title that bindOutputs gives the
        // third column.
        for (const auto& player : players)
            rows.emplace_back(player, isVelandra, MarketsPlayFreeAgentsSortingCriteria::xevp,
                              MarketsPlayFreeAgentsSortingCriteria::xevp, underAge);
        return rows;
    });
}

// The name handed to the base is the one registerLayout uses as its key. They must stay equal for
// the views to be found, and the layout has to be registered before this controller loads its
// view.
MarketsPlayMyRosterController::MarketsPlayMyRosterController(std::shared_ptr<MarketsPlayMyRosterViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

MarketsPlayMyRosterController::~MarketsPlayMyRosterController() = default;

std::optional<std::string> MarketsPlayMyRosterController::screenName() const { return viewModel->analyticsIdentifier(); }

void MarketsPlayMyRosterController::viewDidLoad() {
    // The cells are registered before the bindings deliver the first rows.
    if (auto table = tableView.lock()) {
        table->registerClass<MarketsPlayGenericPurchaseCell>(MarketsPlayGenericPurchaseCell::typeName);
    }
    if (auto roles = rolesCollectionvView.lock()) {
        roles->registerClass<MarketsPlayFreeAgentsFilterRoleCell>(MarketsPlayFreeAgentsFilterRoleCell::typeName);
        roles->contentInset = {0, 16, 0, 16};
    }
    BaseXIBController::viewDidLoad();
    setTitle(localizedString("markets_play.my_roster.title"));
    marketsPlayApplyStandardAppearance(navigationItem());
}

void MarketsPlayMyRosterController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Done at every appearance and not once at loading, so the bar also comes back after a screen
    // that had hidden it.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void MarketsPlayMyRosterController::bindOutputs() {
    // The builder leaves this title empty; the text is supplied here through the outlet.
    if (auto label = tableViewHeaderThirdStatLabel.lock()) label->setText("XEVp");
    // The chips' models carry their selected state, so each change of the selection delivers new
    // ones and the cells redraw from them.
    if (auto roles = rolesCollectionvView.lock())
        disposeBag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterRoleCell, MarketsPlayFreeAgentsFilterRoleCellViewModel>(
            viewModel->rolesDataSource(), roles, MarketsPlayFreeAgentsFilterRoleCell::typeName,
            [](int, const MarketsPlayFreeAgentsFilterRoleCellViewModel& m, MarketsPlayFreeAgentsFilterRoleCell& c) {
                c.configure(m);
            }));
    // The rows come from the view model's dataSource, already sorted and converted to cell models,
    // so the cell only has to show what it receives.
    if (auto table = tableView.lock())
        disposeBag.insert(ui::reactive::items<MarketsPlayGenericPurchaseCell, MarketsPlayGenericPurchaseCellViewModel>(
            viewModel->dataSource(), table, MarketsPlayGenericPurchaseCell::typeName,
            [](int, const MarketsPlayGenericPurchaseCellViewModel& m, MarketsPlayGenericPurchaseCell& c) { c.configure(m); }));
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView.lock(), disposeBag);
    // Read once while binding and not observed, so a later change of the value would not show or
    // hide the chips.
    if (auto container = rolesCollectionvViewContainer.lock()) container->setHidden(viewModel->areRolesHidden());
}

void MarketsPlayMyRosterController::bindInputs() {
    auto roles = rolesCollectionvView.lock();
    if (!roles) return;
    // Capturing this handle keeps both the controller and the view model out of the callback, so
    // the subscription held in the controller's bag can't keep its own owner alive.
    auto selected = viewModel->selectedRole;
    // The role of the tapped chip enters the filter here and comes back through the outputs as new
    // chips and rows. Tapping the same chip twice therefore restores the earlier list.
    roles->modelSelected<MarketsPlayFreeAgentsFilterRoleCellViewModel>()
        .subscribe([selected](const MarketsPlayFreeAgentsFilterRoleCellViewModel& chip) { selected.accept(chip.role); })
        .disposed(disposeBag);
}

void MarketsPlayMyRosterController::registerLayout() {
    // Registering builds no views; that happens when the builder runs. It captures nothing and
    // writes only through `owner`, so one registration can serve any number of controllers.
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayMyRosterController>(
        typeName, [](MarketsPlayMyRosterController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto container = marketsPlayNamed<ui::View>("MarketsPlayMyRoster.rolesContainer");
            auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
            layout->itemSize = {44, 32};
            layout->scrollDirection = ui::ScrollDirection::horizontal;
            // The first chip at the screen's margin, as the rows' texts below it.
            layout->sectionInset = {0, 16, 0, 16};
            // With horizontal scrolling a line is a column of chips, so this is the gap between
            // neighbouring chips.
            layout->minimumLineSpacing = 8;
            auto roles = marketsPlayNamed<ui::CollectionView>("MarketsPlayMyRoster.rolesCollectionView", ui::Rect{}, layout);
            container->addSubview(roles);
            auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
            table->accessibilityIdentifier = "MarketsPlayMyRoster.tableView";
            table->setBackgroundColor(ui::Color::clear());
            layout::selfSizingRows(*table, 72);
            auto header = marketsPlayNamed<ui::View>("MarketsPlayMyRoster.tableViewHeader", ui::Rect{0, 0, 0, 32});
            // Capturing the header by reference is fine because the helper is used only inside
            // this builder, while `header` is in scope. It adds each title to the header, which
            // must happen before the constraints below connect them.
            auto column = [&header](const std::string& name, const std::string& text) {
                auto label = marketsPlayNamed<LabelMedium>("MarketsPlayMyRoster." + name);
                label->setText(text);
                label->textAlignment = ui::TextAlignment::center;
                header->addSubview(label);
                return label;
            };
            auto players = column("playersColumnHeader", "Calciatore");
            // The helper centres every title; the players' one is set back to the left, over the
            // names.
            players->textAlignment = ui::TextAlignment::left;
            auto first = column("firstStatisticsColumnHeader", "PGv");
            auto second = column("secondStatisticsColumnHeader", "FM");
            // The columns are measured from the trailing edge: 12 + 40 for this one, 8 + 36 for
            // the second and 8 + 36 for the first, so the statistics take the last 140 points. A
            // width changed here has to change in the rows too.
            auto third = column("thirdStatisticsColumnHeader", "");
            // The column titles over the rows' statistics, from the end as the rows place them.
            layout::activate({
                layout::edgesTo(*players, *header, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
                layout::edgesTo(*third, *header, {0, 0, 0, 12}, layout::edges::trailing | layout::edges::centerY),
                layout::widthOf(*third, 40),
                layout::after(*third, *second, 8),
                layout::widthOf(*second, 36),
                layout::after(*second, *first, 8),
                layout::widthOf(*first, 36),
                layout::edgesTo(*first, *header, {}, layout::edges::centerY),
                layout::edgesTo(*second, *header, {}, layout::edges::centerY),
            });
            auto empty = marketsPlayNamed<MarketsPlayEmptyView>("MarketsPlayMyRoster.emptyView");
            // The outlets are weak: the table holds its header (and the column titles in it).
            table->setTableHeaderView(header);
            // The order of adding is the drawing order: the empty view comes last because it
            // covers the same area as the table and has to lie over it.
            root->addSubview(container);
            root->addSubview(table);
            root->addSubview(empty);
            // The roles' chips under the bars, the players below them down to the screen's bottom.
            namespace e = layout::edges;
            // Inside the 56 high container the insets leave 56 - 12 - 12 = 32, exactly the height
            // of a chip, so the collection holds a single row. Change the three numbers together.
            layout::pin(roles, *container, {12, 0, 12, 0});
            layout::pinToSafeArea(container, *root, {}, e::top | e::sides);
            layout::pinToSafeArea(table, *root, {}, e::sides | e::bottom);
            layout::pinToSafeArea(empty, *root, {}, e::sides | e::bottom);
            layout::activate({
                layout::heightOf(*container, 56),
                layout::below(*table, *container),
                layout::below(*empty, *container),
            });
            // The views are in the tree by now, and that is what keeps them: the weak outlets
            // would expire at the end of this builder for any view that `root` does not hold,
            // directly or through a subview.
            owner.rolesCollectionvViewContainer = container;
            owner.rolesCollectionvView = roles;
            owner.tableView = table;
            owner.tableViewHeader = header;
            owner.tableViewHeaderThirdStatLabel = third;
            owner.emptyView = empty;
            return root;
        });
}

} // namespace drovo
