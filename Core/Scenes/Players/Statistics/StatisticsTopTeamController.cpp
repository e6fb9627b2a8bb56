/*
 * Builds the screen of a fantasy team's top team and the rows of its table. The stored user team
 * is shown first; a pick from the popup replaces the team, then refreshes the header and sends a
 * new request. The answer comes back on the main queue, fills the labels and rows and fades
 * between the table and the no-data text. The id of the latest request is kept, so a late answer
 * for another team is dropped.
 */
#include "Core/Scenes/Players/Statistics/StatisticsTopTeamController.hpp"

#include <algorithm>
#include <set>

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Players/PlayerNumberText.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsCoding.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsScreenSupport.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Game/PlayerRolesView.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Popups/PopupDropdownController.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// The result is passed to ui::Image::named, so these are image names and not display text;
// renaming one here means renaming the image as well. The switch has no default, which lets a
// compiler warn when a new event kind is added without an icon.
std::string statisticsEventIconName(PlayerEvent event) {
    switch (event) {
    case PlayerEvent::warned: return "Ammonito";
    case PlayerEvent::banned: return "Espulso";
    case PlayerEvent::goalMade: return "GolFatto";
    case PlayerEvent::goalSuffered: return "GolSubito";
    case PlayerEvent::savedPenalty: return "RigoreParato";
    case PlayerEvent::wrongPenalty: return "RigoreSbagliato";
    case PlayerEvent::succededPenalty: return "RigoreSegnato";
    case PlayerEvent::ownGoal: return "Autogol";
    case PlayerEvent::victoryGoal: return "GolVittoria";
    case PlayerEvent::balanceGoal: return "GolPareggio";
    case PlayerEvent::undefeatedGoalkeeper: return "PortiereImbattuto";
    case PlayerEvent::involuntaryAssist: return "AssistInv";
    case PlayerEvent::softAssist: return "AssistSoft";
    case PlayerEvent::assist: return "Assist";
    case PlayerEvent::goldAssist: return "AssistGold";
    }
    return "";
}

// ---- row

namespace statistics_top_team_controller {
using EventsSource = ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<int, PlayerEvent>>;
} // namespace statistics_top_team_controller

// An icon per event.
struct StatisticsTopTeamCell::Events : statistics_top_team_controller::EventsSource {
    using EventsSource = statistics_top_team_controller::EventsSource;
    // The closure captures nothing, so the source holds no reference back to the row that owns it.
    Events()
        : EventsSource([](EventsSource&, ui::CollectionView& view, ui::IndexPath indexPath,
                          PlayerEvent event) -> std::shared_ptr<ui::CollectionViewCell> {
              // Dequeued under the same name that the row's constructor registers on the strip;
              // the two must stay equal.
              auto cell =
                  view.dequeue<MatchDetailPlayerImagesCollectionCell>(MatchDetailPlayerImagesCollectionCell::typeName, indexPath);
              if (!cell) return cell;
              if (auto image = cell->eventImageView.lock()) {
                  // Cells are reused, so both the visibility and the image are set each time
                  // instead of relying on what the last event left.
                  image->setHidden(false);
                  image->image = ui::Image::named(statisticsEventIconName(event));
              }
              return cell;
          }) {
        // One empty section from the start, so that collectionViewDataModel can take the first
        // section even before configure has run.
        setSections({{0, {}}});
    }
};

// Creates the row's views in code and ties them together with constraints. Each view joins the
// content view before the constraints are activated, since a constraint between two views needs
// them in one hierarchy.
StatisticsTopTeamCell::StatisticsTopTeamCell()
    : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName), events_(std::make_shared<Events>()) {
    auto label = [this](const std::string& name, double size) {
        auto made = std::make_shared<ui::Label>(ui::Rect{});
        made->accessibilityIdentifier = std::string(typeName) + "." + name;
        made->font = latoFont(LatoFace::semiBold, size);
        made->translatesAutoresizingMaskIntoConstraints = false;
        contentView()->addSubview(made);
        return made;
    };
    // Tall enough for its badges' letters (their size follows the view's height).
    playerRolesView = std::make_shared<PlayerRolesView>(ui::Rect{});
    playerRolesView->accessibilityIdentifier = std::string(typeName) + ".roles";
    playerRolesView->translatesAutoresizingMaskIntoConstraints = false;
    contentView()->addSubview(playerRolesView);
    playerNameLabel = label("name", 15);
    teamLabel = label("team", 12);
    bonusLabel = label("bonus", 14);
    malusLabel = label("malus", 14);
    gradeLabel = label("grade", 14);
    fantasyGradeLabel = label("fantasyGrade", 14);
    // The strip is as high as one icon, so the icons run in a single line and the line spacing is
    // the gap between neighbours: five icons take 5 * 16 + 4 * 2 = 88 points.
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    layout->itemSize = {16, 16};
    layout->minimumLineSpacing = 2;
    collectionView = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collectionView->accessibilityIdentifier = std::string(typeName) + ".events";
    collectionView->translatesAutoresizingMaskIntoConstraints = false;
    contentView()->addSubview(collectionView);
    // The four figures in columns of their own at the row's end, the name and
    // the club beside the roles, the events under them across the row.
    auto& content = *contentView();
    // Counted from the top, the name takes 6 to 26, the club 28 to 44 and the events 46 to 62,
    // which fits the row height of 70 set in the controller's loadView. A change to one of these
    // heights has to be checked against that value.
    auto constraints = layout::join({
        layout::edgesTo(*playerRolesView, content, {8, 8, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*playerRolesView, 30, 45),
        layout::edgesTo(*playerNameLabel, content, {6, 52, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::heightOf(*playerNameLabel, 20),
        layout::before(*playerNameLabel, *bonusLabel, 8),
        layout::edgesTo(*teamLabel, *playerNameLabel, {}, layout::edges::sides),
        layout::below(*teamLabel, *playerNameLabel, 2),
        layout::heightOf(*teamLabel, 16),
        layout::edgesTo(*collectionView, *playerNameLabel, {}, layout::edges::leading),
        layout::edgesTo(*collectionView, content, {46, 0, 0, 16}, layout::edges::top | layout::edges::trailing),
        layout::heightOf(*collectionView, 16),
        layout::edgesTo(*fantasyGradeLabel, content, {0, 0, 0, 16}, layout::edges::trailing),
    });
    const std::shared_ptr<ui::Label> figures[] = {bonusLabel, malusLabel, gradeLabel, fantasyGradeLabel};
    // Only the last figure is pinned to the row's end; each of the others sits 4 points before its
    // right neighbour. The columns therefore start 204, 156, 108 and 60 points from the end, and
    // the column titles in loadView repeat these positions by hand. In a row 375 wide the bonus
    // starts at 171, so the name runs from 52 to 163.
    for (std::size_t i = 0; i < 4; ++i) {
        figures[i]->textAlignment = ui::TextAlignment::right;
        constraints.push_back(layout::widthOf(*figures[i], 44));
        constraints.push_back(layout::edgesTo(*figures[i], content, {14, 0, 0, 0}, layout::edges::top).front());
        constraints.push_back(layout::heightOf(*figures[i], 20));
        if (i + 1 < 4) constraints.push_back(layout::before(*figures[i], *figures[i + 1], 4));
    }
    layout::activate({constraints});
    // What waking from the layout does.
    collectionView->registerNib(MatchDetailPlayerImagesCollectionCell::typeName, MatchDetailPlayerImagesCollectionCell::typeName);
}

// Runs again whenever the row is reused, so it overwrites each label, the role and the events; a
// value skipped here would leave the previous player's on show.
void StatisticsTopTeamCell::configure(const StatisticsTopTeamPlayer& player) {
    playerNameLabel->setText(player.name);
    // The view takes a list of roles, while a top-team player has exactly one.
    playerRolesView->configure({player.role});
    teamLabel->setText(fnd::uppercased(player.team));
    bonusLabel->setText(decimalTextWithFraction(player.bonus));
    malusLabel->setText(decimalTextWithFraction(player.malus));
    gradeLabel->setText(decimalTextWithFraction(player.grade));
    fantasyGradeLabel->setText(decimalTextWithFraction(player.fantasyGrade));
    // The row owns its strip's source (the strip holds it weakly).
    if (!collectionView->dataSource()) collectionView->setDataSource(events_);
    // A player without events still gets section 0 with no items, not an empty list of sections,
    // which keeps the first section available to collectionViewDataModel.
    events_->apply(*collectionView, {{0, player.events}});
}

// The reference points into the row's own source: its contents change with the next configure, and
// it must not outlive the row. Copy the events to keep them.
const std::vector<PlayerEvent>& StatisticsTopTeamCell::collectionViewDataModel() const {
    return events_->sectionModels().front().items;
}

// ---- screen

struct StatisticsTopTeamController::Rows : RowsDataSource<StatisticsTopTeamCell, StatisticsTopTeamPlayer> {};

// The team and the hidden-rosters option are read once, when the screen is created; a later change
// in the store is not noticed here. The team is null when there is no stored one, and then no
// request is sent.
StatisticsTopTeamController::StatisticsTopTeamController()
    : BaseViewController(ClassName(typeName)),
      team(statisticsUserTeam()),
      hiddenRosters(statisticsHiddenRosters()),
      rows_(std::make_shared<Rows>()) {}

StatisticsTopTeamController::~StatisticsTopTeamController() = default;

// Layout can run many times, so the returned top is stored as the new reference. The next pass
// then finds a shift of zero; without the assignment the parts would move again on each pass.
void StatisticsTopTeamController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    placedTop_ = statisticsKeepUnderTheBar(*view(), placedTop_);
}

// The frames assume a bar that ends at 90: the header takes 90 to 190 and the table starts at 200.
// viewDidLayoutSubviews later moves them to the real end of the bar, so these numbers and the
// starting value of placedTop_ belong together.
void StatisticsTopTeamController::loadView() {
    auto root = layout::rootView();
    const double width = root->bounds().width(), height = root->bounds().height();
    root->setBackgroundColor(ui::Color::white());
    auto label = [](const std::string& name, ui::Rect frame) {
        auto made = std::make_shared<ui::Label>(frame);
        made->accessibilityIdentifier = std::string(typeName) + "." + name;
        return made;
    };
    gradientView = std::make_shared<GradientView>(ui::Rect{0, 90, width, 100});
    gradientView->autoresizingMask = ui::flexibleWidth;
    shirtLogoImageView = std::make_shared<ShirtLogoImageView>(ui::Rect{16, 16, 76, 60});
    teamLabel = label("team", {100, 20, 200, 24});
    formationLabel = label("formation", {100, 50, 100, 20});
    totalTopTeamLabel = label("total", {220, 50, 90, 20});
    // Placed 70 points before the header's end, with a flexible left margin so that it keeps that
    // distance when the width changes.
    changeTeamButton = std::make_shared<ui::Button>(ui::Rect{width - 70, 30, 54, 40});
    changeTeamButton->autoresizingMask = ui::flexibleLeftMargin;
    changeTeamButton->setImage(ui::Image::named("arrow_down"));
    // Drawn in the team name's colour: the header behind it is light.
    changeTeamButton->setTintColor(teamLabel->textColor);
    changeTeamButton->accessibilityIdentifier = std::string(typeName) + ".changeTeam";
    for (ui::ViewPtr view : {ui::ViewPtr(shirtLogoImageView), ui::ViewPtr(teamLabel), ui::ViewPtr(formationLabel),
                             ui::ViewPtr(totalTopTeamLabel), ui::ViewPtr(changeTeamButton)})
        gradientView->addSubview(view);
    // Reaches from 200 to the bottom of the root. The flexible height also tells
    // statisticsKeepUnderTheBar to adjust the height and not only the position, so the bottom edge
    // stays where it is.
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 200, width, height - 200}, ui::TableViewStyle::plain);
    tableView->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
    tableView->accessibilityIdentifier = std::string(typeName) + ".table";
    tableView->rowHeight = 70;
    noDataLabel = label("noData", {16, 400, width - 32, 24});
    noDataLabel->autoresizingMask = ui::flexibleWidth;
    noDataLabel->setText("Nessun dato disponibile");
    // Not added to the root: the screen keeps this view and hands it to the table through
    // viewForHeader.
    tableHeaderView = std::make_shared<ui::View>(ui::Rect{0, 0, width, 30});
    tableHeaderView->autoresizingMask = ui::flexibleWidth;
    tableHeaderView->accessibilityIdentifier = std::string(typeName) + ".header";
    tableHeaderView->setBackgroundColor(ui::Color::white());
    // The column titles over the rows' player and four figures (44 points each, 4 apart, 16 from the end).
    const auto titleColour = ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0);
    auto columnTitle = [&](const std::string& name, const std::string& text, ui::Rect frame, ui::TextAlignment alignment) {
        auto title = label("column." + name, frame);
        title->setText(text);
        title->font = latoFont(LatoFace::semiBold, 12);
        title->textColor = titleColour;
        title->textAlignment = alignment;
        tableHeaderView->addSubview(title);
        return title;
    };
    // 52 is also where the player's name starts in a row.
    columnTitle("player", "Calciatore", {52, 6, 120, 18}, ui::TextAlignment::left);
    const char* const figureTitles[][2] = {{"bonus", "Bonus"}, {"malus", "Malus"}, {"grade", "Voto"}, {"fantasyGrade", "FV"}};
    for (int i = 0; i < 4; ++i) {
        // 48 is one column of 44 plus the gap of 4. At a width of 375 the bonus title starts at
        // 375 - 16 - 44 - 144 = 171 and the last one at 315, the same places as the figures in the
        // rows. The flexible left margin keeps them there when the width changes.
        auto title = columnTitle(figureTitles[i][0], figureTitles[i][1], {width - 16 - 44 - (3 - i) * 48.0, 6, 44, 18},
                                 ui::TextAlignment::right);
        title->autoresizingMask = ui::flexibleLeftMargin;
    }
    tableFooterView = std::make_shared<ui::View>(ui::Rect{0, 0, width, 40});
    tableFooterView->autoresizingMask = ui::flexibleWidth;
    // Later subviews are drawn over earlier ones, so the no-data text lies above the table.
    root->addSubview(gradientView);
    root->addSubview(tableView);
    root->addSubview(noDataLabel);
    setView(root);
}

// The setup comes first, so that the row class, the data source and the delegate are in place
// before an answer can fill the table.
void StatisticsTopTeamController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupUI();
    loadTopTeam();
}

void StatisticsTopTeamController::setupUI() {
    if (auto navigation = navigationController()) {
        // The bar belongs to the navigation controller, not to this screen, so these two settings
        // remain in force after the screen is left unless something else sets them.
        navigation->navigationBar()->shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
        navigation->navigationBar()->isTranslucent = false;
    }
    setNavigationTitle(*this, statisticsLeagueName(), localizedString("statistics_topteam"), std::nullopt, std::nullopt, false);
    setupTeamHeader();
    tableView->registerClass<StatisticsTopTeamCell>(StatisticsTopTeamCell::typeName);
    tableView->setTableFooterView(tableFooterView);
    // Needs a controller that is already owned by a shared pointer, which is why this wiring
    // cannot move into the constructor: shared_from_this would throw there.
    auto self = shared_from_this();
    tableView->setDataSource(rows_);
    tableView->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(self));
    std::weak_ptr<StatisticsTopTeamController> weak = std::static_pointer_cast<StatisticsTopTeamController>(self);
    // The screen owns the button and the button keeps the action, so a strong capture would form a
    // cycle and the screen would never be freed.
    changeTeamButton->addAction(static_cast<unsigned>(ui::ControlEvent::touchUpInside), [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->showTeamSelection();
    });
}

// Runs at the start and again after each pick. Without a team it returns at once and the header
// keeps what it shows.
void StatisticsTopTeamController::setupTeamHeader() {
    if (!team) return;
    teamLabel->setText(team->nome());
    auto left = shirtLogoImageView->leftImageView.lock();
    auto right = shirtLogoImageView->rightImageView.lock();
    // The same two image views serve team after team, so both are reset for reuse before the new
    // fetches start.
    if (left) left->prepareForReuse();
    if (right) right->prepareForReuse();
    if (left) left->fetchImage(team->logoURL(), pictoran::ImageDownloader::shared());
    if (right) right->fetchImage(team->shirtURL(), pictoran::ImageDownloader::shared());
}

void StatisticsTopTeamController::loadTopTeam() {
    if (!team) return;
    // Each request overwrites this id, so only the latest one counts. If team 7 is asked for and
    // then team 9, the answer for 7 finds 9 here and is dropped, whichever order the two arrive
    // in.
    requestedTeam_ = team->id();
    const std::int64_t askedFor = team->id();
    ActivityIndicatorView::shared()->show();
    StatisticsTopTeamService service(StatisticsTopTeamRequest{askedFor});
    std::weak_ptr<StatisticsTopTeamController> weak = std::static_pointer_cast<StatisticsTopTeamController>(shared_from_this());
    // The work is handed to a utility queue and the answer to the main queue, because the closure
    // touches views and requestedTeam_, which has no lock.
    service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                    [weak, askedFor](fnd::Result<StatisticsTopTeamService::ResponseModel> result) {
                        // Hidden before any of the returns below, so that a failure, a dropped
                        // answer or a closed screen does not leave the overlay up.
                        ActivityIndicatorView::shared()->hide();
                        if (result.isFailure()) {
                            statisticsShowError(result.error());
                            return;
                        }
                        auto self = weak.lock();
                        // An answer for a team no longer shown changes nothing.
                        if (!self || self->requestedTeam_ != askedFor || !result.value().data) return;
                        self->apply(*result.value().data);
                    });
}

// Called on the main queue once an answer has passed the team check; it replaces the whole
// content, so nothing is merged with the rows of an earlier team.
void StatisticsTopTeamController::apply(const StatisticsTopTeamResponse& answer) {
    formationLabel->setText(dashedModule(answer.formation));
    // Stored before the rows are shown, because viewForHeader reads this list to choose between
    // the column titles and a blank view while the table reloads.
    players = answer.team;
    rows_->show(*tableView, players);
    const bool any = !players.empty();
    std::weak_ptr<ui::TableView> table = tableView;
    std::weak_ptr<ui::Label> empty = noDataLabel;
    // One flag drives both views, so they always end up opposite: with players the table fades to
    // 1 and the text to 0, and with an empty list the reverse. The closure holds weak pointers and
    // does not keep the views alive.
    ui::View::animate(0.4, [table, empty, any] {
        if (auto view = table.lock()) view->setAlpha(any ? 1 : 0);
        if (auto label = empty.lock()) label->setAlpha(any ? 0 : 1);
    });
    totalTopTeamLabel->setText(gNumberText(answer.topPoints));
}

void StatisticsTopTeamController::showTeamSelection() {
    // Checked before anything is collected, so with hidden rosters the screen stays on the team it
    // opened with.
    if (hiddenRosters) {
        statisticsShowHiddenRostersWarning();
        return;
    }
    const auto centre = ui::Point{teamLabel->frame().midX(), teamLabel->frame().midY()};
    // The label's frame is in the header's coordinates, while the popup is given a point in the
    // root view's. With the frames from loadView the centre (200, 32) becomes (200, 122), as the
    // header starts at 90.
    const auto point = gradientView->convert(centre, view().get());
    std::vector<std::shared_ptr<RLM_Fantasquadre>> teams;
    // Without this competition the list stays empty and the popup is presented with no teams.
    if (auto competition = RLM_Competizioni::find(0, 0)) {
        // The entries only supply ids; the teams come from the league's stored ones and keep that
        // order. A team entered twice still appears once, since the set is used just for the
        // lookup.
        std::set<std::int64_t> entries;
        for (const auto& entry : competition->squadre())
            if (entry) entries.insert(entry->id());
        for (auto& stored : RLM_Fantasquadre::allInLeague(LeagueInfo::shared().leagueIdentifier()))
            if (entries.count(stored->id())) teams.push_back(stored);
    }
    std::weak_ptr<StatisticsTopTeamController> weak = std::static_pointer_cast<StatisticsTopTeamController>(shared_from_this());
    PopupDropdownController::present(shared_from_this(), point, statisticsTeamItems(teams), std::nullopt, false,
                                     localizedString("select_a_team"), [weak](const DropdownItemPtr& item) {
                                         auto self = weak.lock();
                                         if (!self) return;
                                         // The team is replaced first because both calls below
                                         // read it. A pick that resolves to no stored team makes
                                         // it null; both calls then return at once, and the header
                                         // and rows stay as they were.
                                         self->team = statisticsPickedTeam(item);
                                         self->setupTeamHeader();
                                         self->loadTopTeam();
                                     });
}

// The inset lets the last row scroll clear of the banner. It is assigned and not added, so
// repeated calls do not pile up and a height of 0 removes it.
void StatisticsTopTeamController::adsBannerViewWithHeightDidChangeTo(double height) { tableView->contentInset.bottom = height; }

// Without players a blank view stands in, so no column titles hang over an empty table. Otherwise
// the one view built in loadView is handed out again each time, not a new one.
std::shared_ptr<ui::View> StatisticsTopTeamController::viewForHeader(ui::TableView&, int) {
    return players.empty() ? std::make_shared<ui::View>() : tableHeaderView;
}

} // namespace drovo
