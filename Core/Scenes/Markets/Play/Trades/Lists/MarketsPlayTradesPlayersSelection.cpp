/*
 * Lets the user pick players from one team's roster, keeping the picks apart from the market's
 * choice until the button confirms them. The view model holds a working list of player ids: a row
 * tap toggles an id in it, and each change rebuilds the rows that the table shows. Only the
 * confirm tap turns those ids into players and writes them to the `chosen` relay shared with the
 * caller, so leaving without it changes nothing there. Cell and header take their columns from the
 * same constants. The screen must build its views before the bindings run, since these use the
 * outlets.
 */
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPlayersSelection.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPlayersSelectionController.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// The widths of the rows' three values, which the header's columns share, the
// gaps between them, and the last one's distance from the row's trailing edge
// (the card's 16-point margin and its own 8).
constexpr double playersSelectionColumns[] = {36, 40, 54};
// The first gap lies between the first and second values, the other between the second and third.
// The cell's frames also spell out 36, 40 and 54 as literals, so a width changed here has to
// change there too.
constexpr double playersSelectionGaps[] = {4, 6};
// Read by the header only. The rows reach the same 24 points in two steps, the card's inset and
// then the 8 subtracted in `layoutSubviews`, so both places must change together.
constexpr double playersSelectionTrailing = 16 + 8;

} // namespace

// A snapshot of one player, built anew for each change of the selection; nothing in it is updated
// afterwards. The texts are formatted here so that the cell only copies them.
MarketsTradesPlayersSelectionCellViewModel::MarketsTradesPlayersSelectionCellViewModel(
    const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra, bool isSelected, std::optional<std::int64_t> underAgeLimit)
    : playerId(freeAgent.id),
      playerViewModel(freeAgent, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      name(freeAgent.playerName),
      teamName(freeAgent.teamName),
      firstStatisticsText(std::to_string(freeAgent.playedGames)),
      secondStatisticsText(marketsPlayMarkText(freeAgent.averageFantasyMark)),
      thirdStatisticsText(std::to_string(freeAgent.xevQuotation)),
      state(isSelected ? State::selected : State::normal) {
    // The limit itself counts as under: with a limit of 21, a player aged 21 gets the badge and
    // one aged 22 does not. With no limit the model stays empty, which is what hides the badge in
    // the cell.
    if (underAgeLimit && freeAgent.age <= *underAgeLimit) underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, isSelected);
}

// The working ids are seeded once from the current choice, so players chosen earlier open as
// selected; later changes of `chosen` are not followed.
MarketsTradesPlayersSelectionViewModel::MarketsTradesPlayersSelectionViewModel(
    const MarketsTeam& team, rx::BehaviorRelay<std::vector<MarketsPlayer>> chosen,
    std::vector<MarketsPlayGenericFreeAgent> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlayRepository> players)
    : title(team.name), working_(marketsPlayTradesIds(chosen.value())) {
    // Without a league repository the roster is ordered as in a classic league and no row gets an
    // under badge.
    const auto leagueType = league ? league->leagueType() : LeagueType::classic;
    const bool isVelandra = leagueType == LeagueType::velandra;
    // The free agents' list order of the league's role system, as the user's roster shows it.
    const auto ordered = marketsPlayMyRosterSorted(roster, leagueType);
    // The order is worked out once and captured, so toggling a player never moves a row. Each
    // change of the working ids rebuilds the whole list, and a new subscriber gets the current
    // rows at once.
    dataSource_ = working_.asObservable()
                      .map([ordered, isVelandra, league](const std::vector<std::int64_t>& ids) {
                          Rows rows;
                          rows.reserve(ordered.size());
                          for (const auto& player : ordered) {
                              const bool isSelected = std::find(ids.begin(), ids.end(), player.id) != ids.end();
                              rows.emplace_back(player, isVelandra, isSelected, league ? league->underLimit() : std::nullopt);
                          }
                          return rows;
                      })
                      .asDriver(Rows{});
    // Decided by the roster passed in, so it stays the same for the screen's life, whatever is
    // selected.
    emptyViewModel_ =
        roster.empty()
            ? rx::Driver<MarketsPlayEmptyViewModel>::just({"Nessun calciatore disponibile", "markets_placeholder_cart", false})
            : rx::Driver<MarketsPlayEmptyViewModel>::just({"", "", true});

    // The subscriptions capture the relay, whose copies share one value, and not `this`; they need
    // no pointer back to the view model.
    auto working = working_;
    disposeBag_.insert(selectedPlayerId.asObservable().subscribe([working](std::int64_t id) {
        auto ids = working.value();
        // With ids 4 and 9, a tap on 4 leaves 9, and another tap on 4 gives 9, 4: a player picked
        // again goes to the end. As a present id is removed and an absent one added, a toggle
        // never creates a duplicate.
        if (auto found = std::find(ids.begin(), ids.end(), id); found != ids.end()) ids.erase(found);
        else ids.push_back(id);
        working.accept(std::move(ids));
    }));
    // The working ids are read at the tap, not at subscription, so the latest toggles are
    // included. The result replaces the former choice as a whole.
    disposeBag_.insert(selectButtonTapped.asObservable().subscribe([working, players, chosen](const rx::Void&) {
        chosen.accept(marketsPlayTradesPlayers(players.get(), working.value()));
    }));
}

MarketsTradesPlayersSelectionViewModel::~MarketsTradesPlayersSelectionViewModel() = default;

rx::Driver<MarketsTradesPlayersSelectionViewModel::Rows> MarketsTradesPlayersSelectionViewModel::dataSource() const {
    return dataSource_;
}
rx::Driver<MarketsPlayEmptyViewModel> MarketsTradesPlayersSelectionViewModel::emptyViewModel() const { return emptyViewModel_; }
// The ids in the order they were picked, including toggles not yet confirmed.
std::vector<std::int64_t> MarketsTradesPlayersSelectionViewModel::workingSelection() const { return working_.value(); }

// ---- row

MarketsTradesPlayersSelectionCell::MarketsTradesPlayersSelectionCell()
    : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    // The frames below are those of a row 390 points wide; `layoutSubviews` gives the same numbers
    // at that width and adapts them to others.
    setFrame({0, 0, 390, 80});
    auto& content = *contentView();
    content.setFrame(bounds());
    containerView = marketsPlayFramedOutlet<ui::View>(content, typeName, "containerView", {16, 4, 358, 72});
    containerView->layer().cornerRadius = 12;
    playerView = marketsPlayFramedOutlet<MarketsPlayPlayerView>(*containerView, typeName, "playerView", {8, 8, 56, 56});
    playerName = marketsPlayFramedOutlet<TitleMedium>(*containerView, typeName, "playerName", {72, 12, 130, 22});
    // A long name in the narrow column beside the three figures reads whole a little smaller.
    playerName->adjustsFontSizeToFitWidth = true;
    playerName->minimumScaleFactor = 0.75;
    teamAcronym = marketsPlayFramedOutlet<LabelMedium>(*containerView, typeName, "teamAcronym", {72, 38, 90, 20});
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(*containerView, typeName, "underView", {166, 38, 36, 20});
    firstValue = marketsPlayFramedOutlet<ui::Label>(*containerView, typeName, "firstValue", {210, 26, 36, 20});
    secondValue = marketsPlayFramedOutlet<ui::Label>(*containerView, typeName, "secondValue", {250, 26, 40, 20});
    thirdValueContainer = marketsPlayFramedOutlet<ui::View>(*containerView, typeName, "thirdValueContainer", {296, 20, 54, 32});
    thirdValueContainer->layer().cornerRadius = 8;
    thirdValue = marketsPlayFramedOutlet<ui::Label>(*thirdValueContainer, typeName, "thirdValue", {4, 6, 46, 20});
    thirdValue->textAlignment = ui::TextAlignment::center;
    // Centred in their columns, under the header's centred titles.
    firstValue->textAlignment = ui::TextAlignment::center;
    secondValue->textAlignment = ui::TextAlignment::center;
    // Placed by the layout's frames (a roster laid out by constraints costs too much on each
    // change), worked out again from the row's width at each layout (layoutSubviews).
}

// Works from the trailing edge inwards: the three figures keep their widths, and the name and club
// take what is left.
void MarketsTradesPlayersSelectionCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const double width = std::max(0.0, bounds().width());
    contentView()->setFrame({0, 0, width, bounds().height()});
    const double card = std::max(0.0, width - 32);
    containerView->setFrame({16, 4, card, 72});
    const auto* widths = playersSelectionColumns;
    // For a 390-point row the card is 358 wide, so the third value starts at 358 - 8 - 54 = 296,
    // the second at 296 - 6 - 40 = 250 and the first at 250 - 4 - 36 = 210.
    const double third = card - 8 - widths[2], second = third - playersSelectionGaps[1] - widths[1],
                 first = second - playersSelectionGaps[0] - widths[0];
    thirdValueContainer->setFrame({third, 20, 54, 32});
    secondValue->setFrame({second, 26, 40, 20});
    firstValue->setFrame({first, 26, 36, 20});
    // Ends 8 points before the first figure, 130 points wide in a 390-point row. The clamp keeps a
    // very narrow row from giving a negative width.
    playerName->setFrame({72, 12, std::max(0.0, first - 8 - 72), 22});
    // The badge right after the club's name, as in the other player lists.
    const double columnEnd = first - 8;
    // A hidden badge gives its 36 points and the 4-point gap back to the club's name.
    const double badgeRoom = underView->isHidden() ? 0 : 4 + 36;
    // The club takes its natural width up to the room left: in a 390-point row at most 202 - 40 -
    // 72 = 90 points with a badge, or 130 without.
    const double team = std::min(teamAcronym->intrinsicContentSize().width, std::max(0.0, columnEnd - badgeRoom - 72));
    teamAcronym->setFrame({72, 38, team, 20});
    underView->setFrame({72 + team + 4, 38, 36, 20});
}

MarketsTradesPlayersSelectionCell::~MarketsTradesPlayersSelectionCell() = default;

// Passes the reuse on to the nested image view, which the table itself does not notify.
void MarketsTradesPlayersSelectionCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (playerView->playerImageView) playerView->playerImageView->prepareForReuse();
}

// Sets every colour for both states, because a reused cell still carries those of its previous
// player.
void MarketsTradesPlayersSelectionCell::configure(const MarketsTradesPlayersSelectionCellViewModel& model) {
    const bool selected = model.state == MarketsTradesPlayersSelectionCellViewModel::State::selected;
    playerView->configure(model.playerViewModel);
    playerName->setText(model.name);
    teamAcronym->setText(model.teamName);
    firstValue->setText(model.firstStatisticsText);
    secondValue->setText(model.secondStatisticsText);
    thirdValue->setText(model.thirdStatisticsText);
    // The width stays 1 in both states and only the colour turns clear.
    containerView->layer().borderWidth = 1;
    containerView->layer().borderColor = selected ? assetColor("secondary") : ui::Color::clear();
    containerView->setBackgroundColor(assetColor(selected ? "secondaryContainer" : "surface"));
    thirdValue->textColor = assetColor(selected ? "onSecondary" : "primary");
    thirdValueContainer->setBackgroundColor(assetColor(selected ? "secondary" : "primaryContainer"));
    // Visibility has to be settled before the next layout pass, which reads it to size the club's
    // name.
    underView->setHidden(!model.underViewModel);
    setNeedsLayout(); // the team's width follows the badge
    // Without a badge model the view keeps its former content, which does not show as it is
    // hidden.
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

// ---- screen

struct MarketsPlayTradesPlayersSelectionController::State
    : RowsDataSource<MarketsTradesPlayersSelectionCell, MarketsTradesPlayersSelectionViewModel::Rows::value_type>,
      ui::TableViewDelegate {
    // Weak, so that the table's data source and delegate does not keep the view model alive; the
    // screen owns both.
    std::weak_ptr<MarketsTradesPlayersSelectionViewModel> model;

    // Every tap toggles, whether the table counts the row as selected or not.
    void didSelectRow(ui::TableView&, ui::IndexPath path) override { toggle(path); }
    // In a multiple-selection table the second tap on a row arrives as a deselect, so it has to
    // reach the same toggle.
    void didDeselectRow(ui::TableView&, ui::IndexPath path) override { toggle(path); }
    // A player selected from the earlier choice may still arrive as a select on the first tap, so
    // the working ids decide, not the table's own selection.
    void toggle(ui::IndexPath path) {
        auto viewModel = model.lock();
        // Sends the player's id, not the row's position. A path without a row, or a view model
        // already gone, is ignored.
        if (const auto* picked = row(path); viewModel && picked) viewModel->selectedPlayerId.accept(picked->playerId);
    }
};

MarketsPlayTradesPlayersSelectionController::MarketsPlayTradesPlayersSelectionController(
    std::shared_ptr<MarketsTradesPlayersSelectionViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {
    // Reads the member, since the parameter has been moved from by now.
    state_->model = viewModel;
}

MarketsPlayTradesPlayersSelectionController::~MarketsPlayTradesPlayersSelectionController() = default;

// Builds the tree back to front: the empty view and the button are added after the table and so
// lie over it. The outlets are null until this has run.
void MarketsPlayTradesPlayersSelectionController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface"));
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = std::string(typeName) + ".tableView";
    tableView->setBackgroundColor(assetColor("surface"));
    // The rows' card at its layout's height: a roster measured row by row costs too much on each change.
    tableView->rowHeight = 80;
    tableView->separatorStyle = ui::TableView::SeparatorStyle::none;
    // Wired as a layout file would, so the first rows bound find their table ready.
    tableView->registerClass<MarketsTradesPlayersSelectionCell>(MarketsTradesPlayersSelectionCell::typeName);
    // The same object supplies the rows and receives the taps, so a tapped path is looked up in
    // the rows the table is showing.
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    root->addSubview(tableView);
    // The header's height is its frame's; its columns stand over the rows' values.
    tableHeader = std::make_shared<MarketsTradesPlayersSelectionTableHeaderView>(ui::Rect{0, 0, 0, 36});
    tableHeader->accessibilityIdentifier = std::string(typeName) + ".tableHeader";
    playersColumnLabel = marketsPlayFramedOutlet<ui::Label>(*tableHeader, typeName, "playersColumnLabel", {});
    gamesPlayedColumnLabel = marketsPlayFramedOutlet<ui::Label>(*tableHeader, typeName, "gamesPlayedColumnLabel", {});
    averageFantasyGradeColumnLabel =
        marketsPlayFramedOutlet<ui::Label>(*tableHeader, typeName, "averageFantasyGradeColumnLabel", {});
    xevpColumnLabel = marketsPlayFramedOutlet<ui::Label>(*tableHeader, typeName, "xevpColumnLabel", {});
    const std::shared_ptr<ui::Label> columns[] = {gamesPlayedColumnLabel, averageFantasyGradeColumnLabel, xevpColumnLabel};
    for (std::size_t i = 0; i < 3; ++i) {
        columns[i]->textAlignment = ui::TextAlignment::center;
        // Only the width is fixed here; the height is left to the label and the row around it.
        layout::fixSize(*columns[i], playersSelectionColumns[i], -1);
    }
    // Each title over its column of values: the same widths, gaps and trailing margin as the rows'.
    auto headings = layout::row(12, {playersColumnLabel, columns[0], columns[1], columns[2]});
    // Custom spacing applies after the named column: 4 points follow the first and 6 the second,
    // while the row's general 12 stays between the players' title and the first column.
    headings->setCustomSpacing(playersSelectionGaps[0], columns[0]);
    headings->setCustomSpacing(playersSelectionGaps[1], columns[1]);
    layout::pin(headings, *tableHeader, {8, 32, 8, playersSelectionTrailing});
    tableView->setFrame({});
    layout::pinToSafeArea(tableView, *root);
    emptyView = marketsPlayFramedOutlet<MarketsPlayEmptyView>(*root, typeName, "emptyView", {});
    markets_layout::emptyStateOver(emptyView, *root, *tableView);
    selectButton =
        marketsPlayNamed<PrimaryLargeWithShadowButton>(std::string(typeName) + ".selectButton", ui::fromNib, ui::Rect{});
    // Over the list's end, at the margins above the safe area's bottom.
    namespace e = layout::edges;
    // Only the sides and the bottom are pinned, so the height has to come from the 52-point
    // constraint below.
    layout::pinToSafeArea(selectButton, *root, {0, 16, 16, 16}, e::sides | e::bottom);
    layout::fixSize(*selectButton, -1, 52);
    setView(root);
}

void MarketsPlayTradesPlayersSelectionController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    tableView->setTableHeaderView(tableHeader);
    // The button covers the lowest 16 + 52 = 68 points of the list; 80 lets the last row scroll
    // clear of it with 12 to spare.
    tableView->contentInset.bottom = 80;
    // With single selection, tapping another row would also deselect the previous one, and that
    // deselect would toggle the earlier player out of the selection.
    tableView->allowsMultipleSelection = true;
    setTitle(viewModel->title);
    selectButton->setTitle("Seleziona", ui::controlStateNormal);
    playersColumnLabel->setText("Calciatori");
    gamesPlayedColumnLabel->setText("PGv");
    averageFantasyGradeColumnLabel->setText("FM");
    xevpColumnLabel->setText("XEVp");
    marketsPlayApplyStandardAppearance(navigationItem());
}

void MarketsPlayTradesPlayersSelectionController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// A table header takes its height from its frame and not from its constraints, so the fitted
// height is written back before each layout. The width is left as the table set it, and the guard
// covers a table not yet built or without a header.
void MarketsPlayTradesPlayersSelectionController::viewWillLayoutSubviews() {
    BaseXIBController::viewWillLayoutSubviews();
    if (auto header = tableView ? tableView->tableHeaderView() : nullptr) {
        auto frame = header->frame();
        frame.size.height = tableHeader->systemLayoutSizeFitting(ui::layoutFittingCompressedSize).height;
        header->setFrame(frame);
    }
}

void MarketsPlayTradesPlayersSelectionController::bindOutputs() {
    // The rows are replayed on subscription, so the list fills without waiting for a first tap.
    disposeBag.insert(viewModel->dataSource().drive(marketsPlayLaidOutRows(state_, tableView)));
    disposeBag.insert(viewModel->emptyViewModel().drive(marketsPlayEmptyConfigurer(emptyView)));
}

void MarketsPlayTradesPlayersSelectionController::bindInputs() {
    // Needs the screen to be owned by a shared pointer already, so this cannot run from the
    // constructor. The weak reference avoids a cycle, as the subscription sits in the screen's own
    // bag.
    std::weak_ptr<MarketsPlayTradesPlayersSelectionController> weak =
        std::static_pointer_cast<MarketsPlayTradesPlayersSelectionController>(shared_from_this());
    auto tapped = viewModel->selectButtonTapped;
    disposeBag.insert(
        ui::reactive::tap(std::static_pointer_cast<ui::Button>(selectButton)).subscribe([weak, tapped](const rx::Void&) {
            auto screen = weak.lock();
            if (!screen) return;
            if (marketsPlayIsPhone()) {
                // The local `screen` keeps the controller, and with it the view model's
                // subscriptions, alive past the pop. Without it the confirm sent next could find
                // nobody listening and the choice would be lost.
                if (auto navigation = screen->navigationController()) navigation->popViewController(true);
                tapped.accept(rx::Void{});
                return;
            }
            // The screen (and so its model) lives until the dismissal ends; then the choice is written.
            screen->dismiss(true, [screen, tapped] { tapped.accept(rx::Void{}); });
        }));
}

} // namespace drovo
