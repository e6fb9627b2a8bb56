/*
 * Shows one kind of player statistics for one team, split into role groups and into total, home
 * and away figures. The chosen section decides the cell, header, title and screen name.
 * loadStatistics asks for the team's players, groupStatistics sorts them into the map for the
 * league type, and showRows hands the sections to the table, which calls back for cells and
 * headers. Picking another team runs that path again, whereas changing the subsection just redraws
 * the players already loaded. Control and service callbacks hold the screen weakly, since they may
 * outlast it.
 */
#include "Core/Scenes/Players/Statistics/StatisticsPlayersController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsCoding.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsScreenSupport.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Popups/PopupDropdownController.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// A missing current league counts as classic, as does any tipo() other than 2.
LeagueType statisticsPlayersLeagueType() {
    auto league = RLM_Lega::current();
    return league && league->tipo() == 2 ? LeagueType::velandra : LeagueType::classic;
}

} // namespace

namespace statistics_players_controller {
using Source = ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, StatisticsPlayers>>;
} // namespace statistics_players_controller

// A group of players per section, each row drawn by the screen's cell kind.
struct StatisticsPlayersController::Rows : statistics_players_controller::Source {
    using Source = statistics_players_controller::Source;
    using Section = ui::SectionModel<int, StatisticsPlayers>;
    using Source::Source;
};

// Team, hidden-roster flag and league type are read once, when the screen is made. The row closure
// reads subSection at the moment a cell is drawn, so a plain reload is enough to switch between
// total, home and away.
StatisticsPlayersController::StatisticsPlayersController(Section chosen)
    : BaseViewController(ClassName(typeName)),
      section(chosen),
      team(statisticsUserTeam()),
      hiddenRosters(statisticsHiddenRosters()),
      leagueType(statisticsPlayersLeagueType()) {
    // The screen owns its rows, so they never outlive it.
    rows_ = std::make_shared<Rows>([this](statistics_players_controller::Source&, ui::TableView& table, ui::IndexPath indexPath,
                                          const StatisticsPlayers& player) -> std::shared_ptr<ui::TableViewCell> {
        // The identifier must be one that viewDidLoad registers for the same section, since only
        // that section's cell class is registered.
        const char* identifier = section == Section::events   ? StatisticsPlayersEventsCell::typeName
                                 : section == Section::points ? StatisticsPlayersPointsCell::typeName
                                                              : StatisticsPlayersAttendanceCell::typeName;
        auto cell = table.dequeue<StatisticsPlayersBaseCell>(identifier, indexPath);
        // configure is virtual, so the cell kind behind the base pointer fills its own figures.
        // The player is passed by address and belongs to the data source.
        if (cell) cell->configure(&player, subSection, leagueType == LeagueType::velandra);
        return cell;
    });
}

StatisticsPlayersController::~StatisticsPlayersController() = default;

// The value after the switch covers a section outside the three enumerators, for which no name is
// reported.
std::optional<std::string> StatisticsPlayersController::screenName() const {
    switch (section) {
    case Section::events: return "league_stats_events";
    case Section::points: return "league_stats_points";
    case Section::attendance: return "league_stats_attendance";
    }
    return std::nullopt;
}

void StatisticsPlayersController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The helper takes the result of its previous call, so placedTop_ carries it from one layout
    // pass to the next.
    placedTop_ = statisticsKeepUnderTheBar(*view(), placedTop_);
}

// Places everything by frames from the top down: team header 90 to 190, switch 200 to 232, caption
// 240 to 260, table from 264 to the bottom. Moving one strip means moving those below it, and the
// table's height must keep subtracting its own top. The autoresizing masks then follow later size
// changes.
void StatisticsPlayersController::loadView() {
    auto root = layout::rootView();
    const double width = root->bounds().width(), height = root->bounds().height();
    root->setBackgroundColor(ui::Color::white());
    gradientView = std::make_shared<GradientView>(ui::Rect{0, 90, width, 100});
    gradientView->autoresizingMask = ui::flexibleWidth;
    auto label = [](const std::string& name, ui::Rect frame) {
        auto made = std::make_shared<ui::Label>(frame);
        made->accessibilityIdentifier = std::string(typeName) + "." + name;
        return made;
    };
    teamLabel = label("team", {100, 20, 200, 24});
    coachLabel = label("coach", {100, 48, 200, 20});
    shirtLogoimageView = std::make_shared<ShirtLogoImageView>(ui::Rect{16, 16, 76, 60});
    changeTeamButton = std::make_shared<ui::Button>(ui::Rect{width - 70, 30, 54, 40});
    changeTeamButton->autoresizingMask = ui::flexibleLeftMargin;
    changeTeamButton->setImage(ui::Image::named("arrow_down"));
    // Drawn in the team name's colour: the header behind it is light.
    changeTeamButton->setTintColor(teamLabel->textColor);
    changeTeamButton->accessibilityIdentifier = std::string(typeName) + ".changeTeam";
    gradientView->addSubview(shirtLogoimageView);
    gradientView->addSubview(teamLabel);
    gradientView->addSubview(coachLabel);
    gradientView->addSubview(changeTeamButton);
    // The order of the titles is a contract with selectSubSection, which reads index 1 as home and
    // 2 as away. handleSwipe also relies on there being three, as it stops at index 2.
    tabSwitch = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"TOTALE", "CASA", "TRASFERTA"});
    tabSwitch->setFrame({16, 200, width - 32, 32});
    tabSwitch->autoresizingMask = ui::flexibleWidth;
    tabSwitch->accessibilityIdentifier = std::string(typeName) + ".tabSwitch";
    tabSwitch->setSelectedSegmentIndex(0);
    headerTableLabel = label("headerTable", {16, 240, width - 32, 20});
    headerTableLabel->autoresizingMask = ui::flexibleWidth;
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 264, width, height - 264}, ui::TableViewStyle::plain);
    tableView->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
    tableView->accessibilityIdentifier = std::string(typeName) + ".table";
    tableView->rowHeight = 50;
    noDataLabel = label("noData", {16, 400, width - 32, 24});
    noDataLabel->autoresizingMask = ui::flexibleWidth;
    noDataLabel->setText("Nessun dato disponibile");
    // Starts invisible, so the text does not show while the first answer is awaited;
    // groupStatistics fades it in when there are no groups.
    noDataLabel->setAlpha(0);
    // Later views lie above earlier ones, so the no-data text, added last, is drawn over the table
    // area it shares.
    for (ui::ViewPtr view : {ui::ViewPtr(gradientView), ui::ViewPtr(tabSwitch), ui::ViewPtr(headerTableLabel),
                             ui::ViewPtr(tableView), ui::ViewPtr(noDataLabel)})
        root->addSubview(view);
    setView(root);
}

// Wires the controls, then prepares the table, and asks for data last, so the cell classes, data
// source and delegate are in place before rows can arrive.
void StatisticsPlayersController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The screen owns the switch, the button and the recognizer, so a strong pointer in their
    // closures would form a cycle and keep the screen alive.
    std::weak_ptr<StatisticsPlayersController> weak = std::static_pointer_cast<StatisticsPlayersController>(shared_from_this());
    tabSwitch->addAction(static_cast<unsigned>(ui::ControlEvent::valueChanged), [weak](ui::Control& control) {
        auto self = weak.lock();
        if (!self) return;
        self->selectSubSection(static_cast<ui::SegmentedControl&>(control).selectedSegmentIndex());
    });
    changeTeamButton->addAction(static_cast<unsigned>(ui::ControlEvent::touchUpInside), [weak](ui::Control&) {
        if (auto self = weak.lock()) self->showTeamSelection();
    });
    swipeRecognizer = std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        if (auto self = weak.lock()) self->handleSwipe(static_cast<ui::PanGestureRecognizer&>(recognizer));
    });
    tableView->addGestureRecognizer(swipeRecognizer);
    // The table.
    tableView->setTableFooterView(std::make_shared<ui::View>());
    // Registers one cell and one header class, those of the current section. The same type names
    // are chosen again in the constructor and in viewForHeader, so a new section has to be added
    // in all three places.
    switch (section) {
    case Section::events:
        tableView->registerClass<StatisticsPlayersEventsCell>(StatisticsPlayersEventsCell::typeName);
        tableView->registerHeaderFooterClass<StatisticsEventsHeaderView>(StatisticsEventsHeaderView::typeName);
        break;
    case Section::points:
        tableView->registerClass<StatisticsPlayersPointsCell>(StatisticsPlayersPointsCell::typeName);
        tableView->registerHeaderFooterClass<StatisticsPointsHeaderView>(StatisticsPointsHeaderView::typeName);
        break;
    case Section::attendance:
        tableView->registerClass<StatisticsPlayersAttendanceCell>(StatisticsPlayersAttendanceCell::typeName);
        tableView->registerHeaderFooterClass<StatisticsAttendanceHeaderView>(StatisticsAttendanceHeaderView::typeName);
        break;
    }
    auto self = shared_from_this();
    tableView->setDataSource(rows_);
    // The delegate is a different base class of the same object, hence the cast; the table calls
    // viewForHeader through it.
    tableView->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(self));
    setupTeamHeader();
    const char* sectionTitle = section == Section::events   ? "EVENTI"
                               : section == Section::points ? "PUNTI"
                                                            : "PRESENZE IN SERIE A";
    setNavigationTitle(*this, statisticsLeagueName(), localizedString("statistics") + " - " + sectionTitle, std::nullopt,
                       std::nullopt, false);
    loadStatistics();
}

// Run on load and again for each picked team. Image fetches still under way are cancelled before
// the new team is configured, so that a late shirt of the previous team does not land in this
// header. The image views are held weakly, so each is locked first.
void StatisticsPlayersController::setupTeamHeader() {
    if (auto left = shirtLogoimageView->leftImageView.lock()) left->cancelFetch();
    if (auto right = shirtLogoimageView->rightImageView.lock()) right->cancelFetch();
    teamLabel->setText(team ? std::optional<std::string>(team->nome()) : std::nullopt);
    coachLabel->setText(team ? std::optional<std::string>(team->coachNames()) : std::nullopt);
    shirtLogoimageView->configure(team);
}

void StatisticsPlayersController::loadStatistics() {
    // Without a team there is nothing to ask for, and leaving before show() means no activity
    // indicator is left waiting for an answer.
    if (!team) return;
    // Remembers the latest request for comparison with the answer. If team 7 is asked for and team
    // 9 is picked before the reply, the answer for 7 finds 9 here and is dropped.
    requestedTeam_ = team->id();
    ActivityIndicatorView::shared()->show();
    StatisticsPlayersService service(StatisticsPlayersRequest{team->id()});
    std::weak_ptr<StatisticsPlayersController> weak = std::static_pointer_cast<StatisticsPlayersController>(shared_from_this());
    // Copied by value into the closure, because team may point to another team by the time the
    // answer comes.
    const std::int64_t askedFor = team->id();
    service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                    [weak, askedFor](fnd::Result<StatisticsPlayersService::ResponseModel> result) {
                        // Hidden before any of the early returns, so the indicator also goes away
                        // after a failure, a stale answer or a closed screen.
                        ActivityIndicatorView::shared()->hide();
                        // On failure the error is shown and the rows already in the table stay.
                        if (result.isFailure()) {
                            statisticsShowError(result.error());
                            return;
                        }
                        auto self = weak.lock();
                        // An answer for a team no longer shown changes nothing.
                        if (!self || self->requestedTeam_ != askedFor) return;
                        // An answer without data counts as an empty list and so leads to the
                        // no-data text.
                        self->groupStatistics(result.value().data.value_or(std::vector<StatisticsPlayers>{}));
                    });
}

// The first role alone picks the group: in a classic league a player with {D, C} appears under D
// only. Velandra needs just two groups, with the key false for goalkeepers and true for the
// others. Within a group, players keep the order of the answer.
void StatisticsPlayersController::groupStatistics(const std::vector<StatisticsPlayers>& players) {
    std::map<PlayerRole, std::vector<StatisticsPlayers>> classic;
    std::map<bool, std::vector<StatisticsPlayers>> velandra;
    for (const auto& player : players) {
        // A player without a role has no group.
        if (player.roles.empty()) continue;
        const auto first = player.roles.front();
        if (leagueType == LeagueType::velandra) velandra[first != PlayerRole::P && first != PlayerRole::Por].push_back(player);
        else classic[first].push_back(player);
    }
    // Both maps are replaced, the unused one by an empty map, so nothing of the previous team
    // remains. This must come before showRows, which reads them through group().
    playersStatistics = std::move(classic);
    velandraPlayersStatistics = std::move(velandra);
    showRows();
    // False also when players did arrive but none of them had a role, since the test looks at the
    // groups and not at the answer.
    const bool any = !playersStatistics.empty() || !velandraPlayersStatistics.empty();
    std::weak_ptr<ui::TableView> table = tableView;
    std::weak_ptr<ui::Label> empty = noDataLabel;
    // Table and no-data text fade in opposite directions, so one of them is visible at the end.
    // The closure holds both weakly and skips a view that is already gone.
    ui::View::animate(0.4, [table, empty, any] {
        if (auto view = table.lock()) view->setAlpha(any ? 1 : 0);
        if (auto label = empty.lock()) label->setAlpha(any ? 0 : 1);
    });
}

// Any segment other than 1 or 2, including a negative one, means total. No request is made, as
// each player already carries all three figures.
void StatisticsPlayersController::selectSubSection(int segment) {
    subSection = segment == 2 ? SubSection::away : segment == 1 ? SubSection::home : SubSection::total;
    tableView->reloadData();
}

// Acts once, when the pan ends, and goes by the direction of its velocity. Moving right goes one
// tab back, moving left one tab on, within 0 to 2: from index 0 a velocity of -300 gives 1, while
// from index 2 it stays at 2. A velocity of zero keeps the tab.
void StatisticsPlayersController::handleSwipe(ui::PanGestureRecognizer& pan) {
    if (pan.state() != ui::GestureRecognizer::State::ended) return;
    const double velocity = pan.velocity().x;
    int index = tabSwitch->selectedSegmentIndex();
    if (velocity > 0) index = std::max(index - 1, 0);
    else if (velocity < 0) index = std::min(index + 1, 2);
    tabSwitch->setSelectedSegmentIndex(index);
    // Called directly, so the rows change without relying on the switch to report an index set
    // from code.
    selectSubSection(index);
}

void StatisticsPlayersController::showTeamSelection() {
    // Where rosters are hidden, the warning replaces the team list and the current team stays.
    if (hiddenRosters) {
        statisticsShowHiddenRostersWarning();
        return;
    }
    // The label's frame is in the gradient view's coordinates, so its centre must be converted
    // before it can anchor the popup in the screen's view. With the frames from loadView the
    // centre (200, 32) becomes (200, 122), as the gradient view starts at y = 90.
    const auto centre = ui::Point{teamLabel->frame().midX(), teamLabel->frame().midY()};
    const auto point = gradientView->convert(centre, view().get());
    auto items = statisticsTeamItems(RLM_Fantasquadre::allInLeague(LeagueInfo::shared().leagueIdentifier()));
    std::weak_ptr<StatisticsPlayersController> weak = std::static_pointer_cast<StatisticsPlayersController>(shared_from_this());
    PopupDropdownController::present(shared_from_this(), point, std::move(items), std::nullopt, false,
                                     localizedString("select_a_team"), [weak](const DropdownItemPtr& item) {
                                         if (auto self = weak.lock()) self->teamSelected(statisticsPickedTeam(item));
                                     });
}

// The team must be replaced first, because both the header and the request read it from the
// member.
void StatisticsPlayersController::teamSelected(std::shared_ptr<RLM_Fantasquadre> picked) {
    team = std::move(picked);
    setupTeamHeader();
    loadStatistics();
}

// The inset is set rather than added to, so repeated changes do not pile up and a height of 0
// removes the space again.
void StatisticsPlayersController::adsBannerViewWithHeightDidChangeTo(double height) { tableView->contentInset.bottom = height; }

// Finds the players behind a table section, or null when the index is out of range or the group
// has nobody. The pointer leads into the map, so it must not be kept past the next
// groupStatistics, which replaces both maps.
const std::vector<StatisticsPlayers>* StatisticsPlayersController::group(int index) const {
    if (index < 0) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    if (leagueType == LeagueType::velandra) {
        if (i >= velandraTableSections.size()) return nullptr;
        auto found = velandraPlayersStatistics.find(velandraTableSections[i]);
        return found == velandraPlayersStatistics.end() ? nullptr : &found->second;
    }
    if (i >= tableSections.size()) return nullptr;
    auto found = playersStatistics.find(tableSections[i]);
    return found == playersStatistics.end() ? nullptr : &found->second;
}

// With no players at all there are no sections, and so no headers. Otherwise every group gets a
// section, even an empty one, so that a section's number stays equal to its index in the section
// list, on which viewForHeader depends.
void StatisticsPlayersController::showRows() {
    std::vector<Rows::Section> sections;
    if (!playersStatistics.empty() || !velandraPlayersStatistics.empty()) {
        const auto count = leagueType == LeagueType::velandra ? velandraTableSections.size() : tableSections.size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto* players = group(static_cast<int>(i));
            sections.push_back({static_cast<int>(i), players ? *players : std::vector<StatisticsPlayers>{}});
        }
    }
    rows_->apply(*tableView, std::move(sections));
}

// The virtual configure lets the events header adjust its column titles too. An index outside
// tableSections leaves the header as dequeued, and the result is null if the table gives no header
// of the expected base class.
std::shared_ptr<ui::View> StatisticsPlayersController::viewForHeader(ui::TableView& table, int index) {
    const char* identifier = section == Section::events   ? StatisticsEventsHeaderView::typeName
                             : section == Section::points ? StatisticsPointsHeaderView::typeName
                                                          : StatisticsAttendanceHeaderView::typeName;
    auto header = std::dynamic_pointer_cast<StatisticsPlayerBaseHeaderView>(table.dequeueReusableHeaderFooterView(identifier));
    if (header && index >= 0 && static_cast<std::size_t>(index) < tableSections.size())
        header->configure(tableSections[static_cast<std::size_t>(index)], leagueType == LeagueType::velandra);
    return header;
}

} // namespace drovo
