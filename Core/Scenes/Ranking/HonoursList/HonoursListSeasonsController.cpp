/*
 * Runs the seasons tab: a season bar, a competition box and a table with the chosen competition's
 * record. loadSeasons finds the first visible season and competition and passes their ids to
 * loadCompetition, which stores the record and calls reloadTable; both pickers join the same path
 * at loadCompetition. reloadTable chooses between a podium with a ranking, plain logo rows and the
 * matches of a final, and sets the flags that the table's delegate methods read. Seasons and
 * records have separate tokens, so late answers are dropped. The overlay's shows and hides must
 * balance on each path.
 */
#include "Core/Scenes/Ranking/HonoursList/HonoursListSeasonsController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListBannerSlot.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListCells.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListRequests.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListServices.hpp"
#include "Core/Scenes/Ranking/PodiumView.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Popups/PopupDropdownController.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// The season's text is appended directly, so the trailing space belongs to the prefix.
constexpr const char* honoursListSeasonsPrefix = "Stagione ";

// Makes a bold label and adds it to the parent, which then owns it; the caller uses the returned
// pointer for layout and for further styling.
std::shared_ptr<ui::Label> honoursListSeasonsLabel(ui::View& parent, ui::Rect frame, ui::Identifier::Set identifier,
                                                   double size) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, size);
    // A tap on the text reaches the button that holds it.
    label->setUserInteractionEnabled(false);
    parent.addSubview(label);
    return label;
}

// Connects a button to one of the owner's methods. The owner's view tree holds the button, so a
// strong pointer in the action would form a cycle and keep the owner alive.
template <class Owner>
std::shared_ptr<ui::Button> honoursListSeasonsButton(ui::View& parent, ui::Rect frame, ui::Identifier::Set identifier,
                                                     std::weak_ptr<Owner> weak, void (Owner::*action)()) {
    auto button = std::make_shared<ui::Button>(frame);
    button->accessibilityIdentifier = std::move(identifier);
    button->addAction(ui::ControlEvent::touchUpInside, [weak, action](ui::Control&) {
        if (auto self = weak.lock()) (self.get()->*action)();
    });
    parent.addSubview(button);
    return button;
}

// Returns a pointer into the given vector, valid only until that vector changes, or null for an id
// that no team has.
const HonoursListCompetitionTeam* honoursListSeasonsTeam(const std::vector<HonoursListCompetitionTeam>& teams, std::int64_t id) {
    auto it = std::find_if(teams.begin(), teams.end(), [id](const auto& team) { return team.id == id; });
    return it == teams.end() ? nullptr : &*it;
}

void honoursListSeasonsToast(const fnd::Error& error) {
    ToastPresenter::shared()->show(honoursListErrorText(error), ToastStyle::legacyError);
}

// A row of the record: a team in the logo row or the plain row, or a match of the final.
struct HonoursListSeasonsRow {
    enum class Kind { logo, ranking, match };
    Kind kind = Kind::logo;
    // The row's team (none for a winner row without teams), or a match's two teams.
    std::optional<HonoursListCompetitionTeam> team, rightTeam;
    // Set for the winner above a final's matches and for teams placed lower than third.
    bool hidesPosition = false;
    std::optional<HonoursListCompetitionMatch> match;
    // Zero-based place among the final's matches; together with matchCount it tells the cell where
    // it stands in the run. Both stay 0 in team rows.
    int matchIndex = 0;
    int matchCount = 0;
};
using HonoursListSeasonsSection = ui::SectionModel<int, HonoursListSeasonsRow>;
using HonoursListSeasonsRows = ui::TableViewSectionedReloadDataSource<HonoursListSeasonsSection>;

// Copies the team, because the rows stay in the table's data source and may outlive the record
// they were made from.
std::optional<HonoursListCompetitionTeam> honoursListSeasonsTeamCopy(const std::vector<HonoursListCompetitionTeam>& teams,
                                                                     std::int64_t id) {
    const auto* team = honoursListSeasonsTeam(teams, id);
    return team ? std::optional(*team) : std::nullopt;
}

// With a final: the winner's logo row, then each match; else the final table's
// teams (`teams`), in logo rows without the podium and in plain rows above its
// last logo row with it.
std::vector<HonoursListSeasonsRow> honoursListSeasonsRows(const HonoursListCompetition* competition, bool calendar, bool podium,
                                                          const std::vector<HonoursListCompetitionTeam>& teams) {
    using Kind = HonoursListSeasonsRow::Kind;
    std::vector<HonoursListSeasonsRow> rows;
    // No record means no rows at all, not even a winner row.
    if (!competition) return rows;
    if (calendar) {
        const auto& all = competition->teams;
        HonoursListSeasonsRow winner;
        // The teams were sorted by position when decoded, so the front one is the winner.
        if (!all.empty()) winner.team = all.front();
        winner.hidesPosition = true;
        // Added even when there are no teams, so a final with two matches always gives three rows.
        rows.push_back(std::move(winner));
        for (std::size_t i = 0; i < competition->matches.size(); ++i) {
            const auto& match = competition->matches[i];
            // A match whose team id is not in the list keeps an empty team, which reaches the cell
            // as null.
            HonoursListSeasonsRow row{Kind::match,
                                      honoursListSeasonsTeamCopy(all, match.leftTeamIdentifier),
                                      honoursListSeasonsTeamCopy(all, match.rightTeamIdentifier),
                                      false,
                                      match,
                                      static_cast<int>(i),
                                      static_cast<int>(competition->matches.size())};
            rows.push_back(std::move(row));
        }
        return rows;
    }
    for (std::size_t i = 0; i < teams.size(); ++i) {
        // With a podium, `teams` already lacks the first three. Eight teams leave five rows: four
        // plain ones and a last one with a logo. Without a podium each row has a logo.
        const bool logo = !podium || i + 1 == teams.size();
        // The position is hidden by the server's value and not by the row's index, so only places
        // 1 to 3 show it.
        rows.push_back({logo ? Kind::logo : Kind::ranking, teams[i], std::nullopt, teams[i].position > 3, std::nullopt, 0});
    }
    return rows;
}

// Turns a row into a cell by its kind. The three cell classes must be registered under their type
// names before this is called.
std::shared_ptr<ui::TableViewCell> honoursListSeasonsCell(ui::TableView& table, ui::IndexPath path,
                                                          const HonoursListSeasonsRow& row) {
    using Kind = HonoursListSeasonsRow::Kind;
    // Points into the row, so it is meant for the configure call and not for keeping.
    const auto* team = row.team ? &*row.team : nullptr;
    if (row.kind == Kind::match) {
        auto cell = table.dequeue<HonoursListCalendarCell>(HonoursListCalendarCell::typeName, path);
        if (cell && row.match)
            cell->configure(&*row.match, team, row.rightTeam ? &*row.rightTeam : nullptr, row.matchIndex, row.matchCount);
        return cell;
    }
    // The logo and the plain cell share a base class, so one configure call below serves both.
    std::shared_ptr<HonoursListRankingsBaseCell> cell;
    if (row.kind == Kind::logo) cell = table.dequeue<HonoursListRankingsLogoCell>(HonoursListRankingsLogoCell::typeName, path);
    else cell = table.dequeue<HonoursListRankingsCell>(HonoursListRankingsCell::typeName, path);
    if (cell) cell->configure(team, row.hidesPosition);
    return cell;
}

} // namespace

HonoursListSeasonsController::HonoursListSeasonsController() : BaseXIBController(ClassName(typeName)) {}

HonoursListSeasonsController::~HonoursListSeasonsController() = default;

// Builds the visible bars and table with constraints, and the table's header and footer with
// frames because they stay outside the view tree until the table takes them. The banner comes
// last, once tableView is set.
void HonoursListSeasonsController::loadView() {
    const std::string name = typeName;
    // Shared by the button actions below, so that none of them keeps the tab alive.
    std::weak_ptr<HonoursListSeasonsController> weak = std::static_pointer_cast<HonoursListSeasonsController>(shared_from_this());
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());

    // Each bar is one button holding what it shows, so a tap anywhere on it picks.
    auto header = std::make_shared<ui::View>();
    header->accessibilityIdentifier = name + ".headerView";
    header->setBackgroundColor(ui::Color::hex(0x1D427C));
    root->addSubview(header);
    // The empty frame is a placeholder; the constraints below stretch the button over the whole
    // bar.
    auto seasonButton = honoursListSeasonsButton(*header, {}, name + ".changeSeasonButton", weak,
                                                 &HonoursListSeasonsController::showSeasonPicker);
    auto season = honoursListSeasonsLabel(*seasonButton, {}, name + ".seasonLabel", 14);
    season->textColor = ui::Color::white();
    season->setText(honoursListSeasonsPrefix);

    auto box = std::make_shared<ui::View>();
    box->accessibilityIdentifier = name + ".competitionBox";
    root->addSubview(box);
    auto boxButton = honoursListSeasonsButton(*box, {}, name + ".competitionBoxButton", weak,
                                              &HonoursListSeasonsController::showCompetitionPicker);
    auto competition = honoursListSeasonsLabel(*boxButton, {}, name + ".competitionLabel", 13);
    competition->textColor = ui::Color::hex(0x1D427C);
    auto chevron = std::make_shared<ui::ImageView>();
    chevron->accessibilityIdentifier = name + ".chevronView";
    chevron->image = ui::Image::named("chevron_down");
    chevron->setUserInteractionEnabled(false);
    boxButton->addSubview(chevron);

    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    // The height for rows of one team; heightForRow gives another one for match rows.
    table->rowHeight = 64;
    root->addSubview(table);

    auto empty = std::make_shared<ui::View>();
    empty->accessibilityIdentifier = name + ".noDataView";
    empty->setBackgroundColor(ui::Color::white());
    empty->setAlpha(0);
    auto emptyLabel = honoursListSeasonsLabel(*empty, {}, name + ".noDataLabel", 14);
    emptyLabel->setText("Nessuna stagione nell'albo d'oro");
    emptyLabel->textAlignment = ui::TextAlignment::center;
    emptyLabel->numberOfLines = 0;
    // The label lies inside the empty view and both start at 0. As nested alphas multiply, both
    // have to be raised for the text to show.
    emptyLabel->setAlpha(0);
    root->addSubview(empty);

    layout::activate({
        layout::edgesTo(*header, *root, {}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*header, 44),
        layout::edgesTo(*seasonButton, *header),
        layout::edgesTo(*season, *seasonButton, {0, 16, 0, 16}, layout::edges::sides | layout::edges::centerY),
        layout::below(*box, *header, 12),
        layout::edgesTo(*box, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*box, 40),
        layout::edgesTo(*boxButton, *box),
        layout::edgesTo(*competition, *boxButton, {0, 12, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::atMost(competition->trailingAnchor(), chevron->leadingAnchor(), -8),
        layout::edgesTo(*chevron, *boxButton, {0, 0, 0, 12}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*chevron, 24, 24),
        // The banner lies over the table's last rows, which its inset keeps reachable.
        layout::below(*table, *box, 12),
        layout::edgesTo(*table, *root, {}, layout::edges::sides | layout::edges::bottom),
        layout::edgesTo(*empty, *table),
        layout::edgesTo(*emptyLabel, *empty, {40, 16, 0, 16}, layout::edges::top | layout::edges::sides),
    });

    // Out of the view tree: the table's header, the section header and the footer.
    // The header's texts are placed by resizeTableHeader() for the table's width.
    auto description = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 60});
    description->accessibilityIdentifier = name + ".competitionDescriptionView";
    auto descriptionButton = honoursListSeasonsButton(*description, {0, 0, 0, 60}, name + ".competitionDescriptionButton", weak,
                                                      &HonoursListSeasonsController::toggleDescription);
    // Keeps the button as large as the description view when resizeTableHeader changes that view's
    // frame.
    descriptionButton->autoresizingMask = ui::flexibleSize;
    auto descriptionLabel = honoursListSeasonsLabel(*descriptionButton, {8, 8, 0, 20}, name + ".competitionDescriptionLabel", 13);
    // Replaces the bold face that the label helper sets.
    descriptionLabel->font = latoFont(LatoFace::medium, 13);
    auto readAll = honoursListSeasonsLabel(*descriptionButton, {8, 32, 0, 20}, name + ".competitionReadAllLabel", 12);
    readAll->setText(readAllText);
    // The height of 80 is the image's 64 with 8 above and 8 below.
    auto owl = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 80});
    owl->accessibilityIdentifier = name + ".owlView";
    auto owlImage = std::make_shared<ui::ImageView>();
    owlImage->image = ui::Image::named("owl");
    owl->addSubview(owlImage);
    layout::activate({
        layout::edgesTo(*owlImage, *owl, {8, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
        layout::sizeOf(*owlImage, 64, 64),
    });

    seasonLabel = season;
    chevronView = chevron;
    competitionLabel = competition;
    headerView = header;
    competitionBox = box;
    tableView = table;
    noDataView = empty;
    noDataLabel = emptyLabel;
    // Held strongly, like podiumView and owlView below, because the table shows these views only
    // for some records and otherwise nothing would own them. The labels inside are weak, since
    // their parent holds them.
    competitionDescriptionView = description;
    competitionDescriptionLabel = descriptionLabel;
    competitionReadAllLabel = readAll;
    podiumView = std::make_shared<PodiumView>();
    owlView = owl;
    // The slot tells this tab its height, which the table's bottom inset follows.
    auto banner = addHonoursListBannerSlot(*root, name + ".adsBannerView",
                                           std::dynamic_pointer_cast<AdsBannerViewDelegate>(shared_from_this()));
    adsBannerView = banner;
    banner->applyBannerHeight();
    setView(root);
}

// Attaches an empty data source first, then resets the texts, and then starts the load. The
// setters below work on views that loadView has already made.
void HonoursListSeasonsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    styleCompetitionBox();
    if (auto table = tableView.lock()) {
        auto self = std::dynamic_pointer_cast<HonoursListSeasonsController>(shared_from_this());
        auto rows = std::make_shared<HonoursListSeasonsRows>(
            [](auto&, ui::TableView& t, ui::IndexPath path, const HonoursListSeasonsRow& row) {
                return honoursListSeasonsCell(t, path, row);
            });
        // One empty section from the start; reloadTable later replaces it with a section that
        // holds the record's rows.
        rows->setSections({HonoursListSeasonsSection{0, {}}});
        // Stored under a base type and cast back statically in reloadTable and heightForRow, so
        // the three places must agree on the concrete type.
        rows_ = rows;
        table->setDataSource(rows);
        table->setDelegate(self);
        table->setTableFooterView(std::make_shared<ui::View>());
    }
    // The top bar and the record area start from no season and no record.
    setSelectedSeason(std::nullopt);
    setSelectedCompetition(std::nullopt);
    loadSeasons();
    // Has to happen before the first row is dequeued; until a record arrives, the table's one
    // section is empty.
    if (auto table = tableView.lock()) registerHonoursListCells(*table);
}

void HonoursListSeasonsController::styleCompetitionBox() {
    if (auto box = competitionBox.lock()) {
        box->layer().borderWidth = 1;
        // The colour takes parts from 0 to 1, so 163 becomes about 0.64. Dividing by 255.0
        // matters: an integer division would give 0.
        box->layer().borderColor = ui::Color(163 / 255.0, 172 / 255.0, 195 / 255.0);
    }
}

// Returns copies in the season's own order, so the front one is the default when a season is
// picked. Without a selected season the list is empty.
std::vector<HonoursListSeasonCompetition> HonoursListSeasonsController::visibleCompetitions() const {
    std::vector<HonoursListSeasonCompetition> out;
    if (!selectedSeason_) return out;
    for (const auto& competition : selectedSeason_->competitions)
        if (competition.visible) out.push_back(competition);
    return out;
}

// Filters only what the picker offers; seasons_ keeps the hidden ones too.
std::vector<HonoursListSeason> HonoursListSeasonsController::visibleSeasons() const {
    std::vector<HonoursListSeason> out;
    for (const auto& season : seasons_)
        if (season.visible) out.push_back(season);
    return out;
}

// Replaces the list and selects its first visible season, or none. It does not load a record;
// loadSeasons does that afterwards with the same choice of season.
void HonoursListSeasonsController::setSeasons(std::vector<HonoursListSeason> seasons) {
    seasons_ = std::move(seasons);
    auto it = std::find_if(seasons_.begin(), seasons_.end(), [](const auto& season) { return season.visible; });
    // The selected season is a copy, so it does not point into seasons_ and survives the next
    // replacement of the list.
    setSelectedSeason(it == seasons_.end() ? std::nullopt : std::optional<HonoursListSeason>(*it));
}

// The season is stored first because visibleCompetitions reads it. The chevron hides when there is
// nothing to choose, the same case in which showCompetitionPicker returns at once.
void HonoursListSeasonsController::setSelectedSeason(std::optional<HonoursListSeason> season) {
    selectedSeason_ = std::move(season);
    if (auto label = seasonLabel.lock())
        label->setText(honoursListSeasonsPrefix + (selectedSeason_ ? selectedSeason_->season : ""));
    if (auto chevron = chevronView.lock()) chevron->setHidden(visibleCompetitions().empty());
}

// Updates the texts and the table's header but not the rows; loadCompetition follows it with
// reloadTable. An empty optional puts the "not available" text in the box.
void HonoursListSeasonsController::setSelectedCompetition(std::optional<HonoursListCompetition> competition) {
    selectedCompetition_ = std::move(competition);
    if (auto label = competitionLabel.lock())
        label->setText(selectedCompetition_ ? selectedCompetition_->name : localizedString("competition_not_available"));
    if (auto label = competitionDescriptionLabel.lock()) {
        if (selectedCompetition_) label->setText(selectedCompetition_->description);
        else label->setText(std::nullopt);
    }
    updateTableHeader();
    // isViewLoaded is asked first, so view() is not called for a tab whose view does not exist
    // yet.
    std::weak_ptr<ui::View> weakView = isViewLoaded() ? view() : nullptr;
    ui::View::animate(0.4, [weakView] {
        if (auto root = weakView.lock()) root->layoutIfNeeded();
    });
}

// Starts each new record with its description folded to one line. The header is measured last,
// because the measuring depends on the line limit set here.
void HonoursListSeasonsController::updateTableHeader() {
    auto table = tableView.lock();
    if (!table) return;
    // A record without a description gets no header at all, instead of an empty band above the
    // rows.
    const bool shows = selectedCompetition_ && !selectedCompetition_->description.empty();
    table->setTableHeaderView(shows ? competitionDescriptionView : nullptr);
    if (auto label = competitionDescriptionLabel.lock()) label->numberOfLines = 1;
    if (auto label = competitionReadAllLabel.lock()) label->setText(readAllText);
    resizeTableHeader();
}

// Sizes the header by hand in three steps: take the table's width, measure the text for it, then
// set the header's height. It does nothing while no header is installed.
void HonoursListSeasonsController::resizeTableHeader() {
    auto table = tableView.lock();
    auto header = competitionDescriptionView;
    auto label = competitionDescriptionLabel.lock();
    if (!table || !table->tableHeaderView() || !header || !label) return;
    // Before the first layout the table's width is 0, and the header then keeps the width it has.
    if (table->bounds().width() > 0 && header->frame().width() != table->bounds().width()) {
        auto frame = header->frame();
        header->setFrame({frame.minX(), frame.minY(), table->bounds().width(), frame.height()});
    }
    // 8 points are left free on each side of the text, so a table 375 wide leaves 359.
    const double available = header->frame().width() - 16;
    const auto natural = label->intrinsicContentSize();
    // The link hides only when the folded text fits: with 359 available, a text 300 wide hides it
    // and one 500 wide shows it. An unfolded text keeps it visible, because it is then the way to
    // fold again.
    if (auto readAll = competitionReadAllLabel.lock()) readAll->setHidden(natural.width < available && label->numberOfLines == 1);
    // Folded, one line's own height is enough. Unfolded, the text is measured at the available
    // width, with 10000 as a height it should not reach.
    const double height = label->numberOfLines == 1 ? natural.height : label->sizeThatFits({available, 10000}).height;
    label->setFrame({8, 8, available, height});
    if (auto readAll = competitionReadAllLabel.lock()) {
        readAll->setFrame({8, 8 + height + 4, available, 20});
        // For a text 16 high this gives 8 + 16 + 8 = 32 without the link, and 8 + 16 + 4 + 20 + 8
        // = 56 with it.
        const double fitting = readAll->isHidden() ? 8 + height + 8 : 8 + height + 4 + 20 + 8;
        if (fitting != header->frame().height()) {
            auto frame = header->frame();
            header->setFrame({frame.minX(), frame.minY(), frame.width(), fitting});
            // The header is set again so that the table takes up its new height. Doing this only
            // after a change avoids needless layout passes.
            table->setTableHeaderView(header);
        }
    }
    header->layoutIfNeeded();
}

// Measures the header again when the table's width has changed. The label's width is compared with
// the table's minus 16, exactly what resizeTableHeader sets, so the test turns false after one
// resize and layout does not repeat endlessly.
void HonoursListSeasonsController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    auto table = tableView.lock();
    if (table && competitionDescriptionView && table->tableHeaderView() == competitionDescriptionView &&
        table->bounds().width() > 0 && competitionDescriptionLabel.lock() &&
        competitionDescriptionLabel.lock()->frame().width() != table->bounds().width() - 16)
        resizeTableHeader();
}

void HonoursListSeasonsController::toggleDescription() {
    auto label = competitionDescriptionLabel.lock();
    if (!label) return;
    // A line limit of 0 means unlimited, so any other value counts as folded.
    const bool limited = label->numberOfLines != 0;
    label->numberOfLines = limited ? 0 : 1;
    if (auto readAll = competitionReadAllLabel.lock()) readAll->setText(limited ? hideText : readAllText);
    // Runs after the line limit and the link's text have changed, since the new height follows
    // from them.
    resizeTableHeader();
    if (competitionDescriptionView) competitionDescriptionView->layoutIfNeeded();
}

// Loads the seasons and then the record of the first visible competition, with the overlay held up
// across both requests. The container calls this again after the editor closes, so a load may
// start while an older one is still running.
void HonoursListSeasonsController::loadSeasons() {
    auto overlay = ActivityIndicatorView::shared();
    overlay->show(false);
    // The second show is matched by the hide after the first record.
    overlay->show(false);
    // If a second load makes the counter 2, an answer that carries 1 is treated as superseded
    // below.
    const auto token = ++seasonsToken_;
    std::weak_ptr<HonoursListSeasonsController> weak = std::static_pointer_cast<HonoursListSeasonsController>(shared_from_this());
    requestHonoursListSeasons([weak, token](HonoursListResult<std::vector<HonoursListSeason>> result) {
        // Matches the first of the two shows, whatever the result is.
        ActivityIndicatorView::shared()->hide();
        auto self = weak.lock();
        if (!self || token != self->seasonsToken_) {
            // Gone or superseded: the failure still toasts; the record's show is matched here.
            if (!self && result.isFailure()) honoursListSeasonsToast(result.error());
            ActivityIndicatorView::shared()->hide();
            return;
        }
        if (result.isFailure()) {
            honoursListSeasonsToast(result.error());
            // A failure clears the list, so the empty view appears once loadCompetition has run
            // its completion.
            self->setSeasons({});
        } else {
            // A success without a payload counts as an empty list.
            self->setSeasons(result.value().value_or(std::vector<HonoursListSeason>{}));
        }
        // Finds the ids for the first record. The search ends at the first visible season even
        // when it has no visible competition; competitionId then stays empty, and loadCompetition
        // clears the record without a request.
        std::optional<std::int64_t> seasonId, competitionId;
        for (const auto& season : self->seasons_) {
            if (!season.visible) continue;
            seasonId = season.id;
            for (const auto& competition : season.competitions)
                if (competition.visible) {
                    competitionId = competition.id;
                    break;
                }
            break;
        }
        // The completion holds the tab strongly, so the tab lives until the record has answered
        // and seasons_ can still be read.
        self->loadCompetition(seasonId, competitionId, [self] {
            // Decided by the whole list received, hidden seasons included.
            const double alpha = self->seasons_.empty() ? 1 : 0;
            std::weak_ptr<ui::View> empty = self->noDataView;
            std::weak_ptr<ui::Label> label = self->noDataLabel;
            ui::View::animate(1, [empty, label, alpha] {
                if (auto v = empty.lock()) v->setAlpha(alpha);
                if (auto l = label.lock()) l->setAlpha(alpha);
            });
            // Matches the second show. It depends on loadCompetition calling its completion on
            // each of its paths.
            ActivityIndicatorView::shared()->hide();
        });
    });
}

// Stores a record and refreshes the table. The completion runs once: before this returns when an
// id is missing, otherwise when the request answers, even if a newer load has superseded it.
void HonoursListSeasonsController::loadCompetition(std::optional<std::int64_t> seasonId,
                                                   std::optional<std::int64_t> competitionId, std::function<void()> completion) {
    // Any new load, even one without a request, supersedes a record still on its way.
    const auto token = ++competitionToken_;
    // Without both ids there is nothing to request. The old record is removed, so the table does
    // not show one that no longer belongs to the selected season.
    if (!seasonId || !competitionId) {
        setSelectedCompetition(std::nullopt);
        reloadTable();
        if (completion) completion();
        return;
    }
    // This request has its own show, on top of the one that loadSeasons may still hold, and its
    // own hide at the start of the callback.
    ActivityIndicatorView::shared()->show(false);
    std::weak_ptr<HonoursListSeasonsController> weak = std::static_pointer_cast<HonoursListSeasonsController>(shared_from_this());
    requestHonoursListCompetition(
        HonoursListCompetitionRequest{*seasonId, *competitionId},
        [weak, token, completion = std::move(completion)](HonoursListResult<HonoursListCompetition> result) {
            ActivityIndicatorView::shared()->hide();
            auto self = weak.lock();
            // False both when the tab has gone and when a newer load has taken over; from here on,
            // only a current answer may change the tab.
            const bool current = self && token == self->competitionToken_;
            if (result.isFailure()) {
                // This one error means that the competition has no record to show, so it clears
                // the record without a toast. Other failures toast, unless a newer load has
                // replaced this one on a living tab, and they keep the previous record.
                const bool notAvailable = NetworkError::responseWrapperErrorIdentifier(result.error()) ==
                                          HonoursListCompetitionService::notAvailableIdentifier;
                if (notAvailable) {
                    if (current) self->setSelectedCompetition(std::nullopt);
                } else if (!self || current) {
                    honoursListSeasonsToast(result.error());
                }
            } else if (current) {
                // The value may be an empty optional, which clears the record like a missing one.
                self->setSelectedCompetition(result.value());
            }
            // Comes after the record is set, because the table's layout and rows are worked out
            // from it.
            if (current) self->reloadTable();
            // Called even for a superseded answer, because loadSeasons relies on it to take down
            // its overlay.
            if (completion) completion();
        });
}

// The teams that get rows of their own. It reads shouldPodiumBeVisible, so reloadTable must have
// set that flag for the current record first.
std::vector<HonoursListCompetitionTeam> HonoursListSeasonsController::rowTeams() const {
    if (!selectedCompetition_) return {};
    const auto& teams = selectedCompetition_->teams;
    if (!shouldPodiumBeVisible) return teams;
    // The first three stand on the podium: eight teams leave five rows and three leave none. The
    // minimum keeps the start inside the vector when there are fewer than three.
    return std::vector<HonoursListCompetitionTeam>(teams.begin() + std::min<std::size_t>(3, teams.size()), teams.end());
}

// Derives the whole look of the table from the current record: flags first, then footer and
// podium, then rows. The delegate methods read the same flags, so changing the record without
// calling this leaves the two out of step.
void HonoursListSeasonsController::reloadTable() {
    // Shared empty lists let both branches name an existing vector, so the references below bind
    // without a copy.
    static const std::vector<HonoursListCompetitionTeam> noTeams;
    static const std::vector<HonoursListCompetitionMatch> noMatches;
    const auto& teams = selectedCompetition_ ? selectedCompetition_->teams : noTeams;
    const auto& matches = selectedCompetition_ ? selectedCompetition_->matches : noMatches;
    shouldShowCalendar = !matches.empty();
    // Matches rule out the podium, so the two flags are never both true. With no matches, three
    // teams or more get a podium, and one or two get logo rows.
    shouldPodiumBeVisible = matches.empty() && teams.size() > 2;
    auto table = tableView.lock();
    // The owl closes lists of four teams or more; shorter ones end with an empty footer.
    if (table) table->setTableFooterView(teams.size() < 4 ? std::make_shared<ui::View>() : owlView);
    // The flag guarantees at least three teams here, so begin() + 3 stays within the vector.
    if (shouldPodiumBeVisible && podiumView)
        podiumView->configure(std::vector<HonoursListCompetitionTeam>(teams.begin(), teams.begin() + 3));
    if (!table) return;
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<HonoursListSeasonsRows> weakRows = std::static_pointer_cast<HonoursListSeasonsRows>(rows_);
    // The rows are copies made before the transition, so its block does not depend on the record
    // still being there.
    auto rows = honoursListSeasonsRows(selectedCompetition_ ? &*selectedCompetition_ : nullptr, shouldShowCalendar,
                                       shouldPodiumBeVisible, rowTeams());
    ui::View::transition(table, 0.35, ui::transitionCrossDissolve, [weakTable, weakRows, rows = std::move(rows)] {
        auto t = weakTable.lock();
        if (!t) return;
        // New rows go in through the data source, which holds the section. If the source has gone,
        // the table is merely told to reload.
        if (auto source = weakRows.lock()) source->apply(*t, {HonoursListSeasonsSection{0, rows}});
        else t->reloadData();
    });
}

void HonoursListSeasonsController::adsBannerViewWithHeightDidChangeTo(double height) {
    if (auto table = tableView.lock()) table->contentInset.bottom = height;
}

std::shared_ptr<ui::View> HonoursListSeasonsController::viewForHeader(ui::TableView&, int) {
    // The podium is the section's header and not a row, so the row indices count only the teams
    // after it.
    return shouldPodiumBeVisible ? std::static_pointer_cast<ui::View>(podiumView) : nullptr;
}

// An empty result leaves the table's own row height of 64 in force.
std::optional<double> HonoursListSeasonsController::heightForRow(ui::TableView&, ui::IndexPath path) {
    // A match row is taller than the table's rows of one team.
    auto rows = std::static_pointer_cast<HonoursListSeasonsRows>(rows_);
    // The path is checked first, because the subscript below needs a row that exists.
    if (!rows || !rows->contains(path)) return std::nullopt;
    const auto& row = (*rows)[path];
    if (row.kind != HonoursListSeasonsRow::Kind::match) return std::nullopt;
    return HonoursListCalendarCell::height(row.match ? &*row.match : nullptr);
}

std::optional<double> HonoursListSeasonsController::heightForHeader(ui::TableView&, int) {
    // Uses the same condition as viewForHeader, so the podium's height is given only when the
    // podium is shown; otherwise the header is 1 point high.
    return shouldPodiumBeVisible && podiumView ? podiumView->frame().height() : 1.0;
}

// Opens the list of visible seasons at the season label. A pick selects the season and loads its
// first visible competition.
void HonoursListSeasonsController::showSeasonPicker() {
    auto label = seasonLabel.lock();
    auto header = headerView.lock();
    ui::Point point{0, 0};
    // The label's centre is converted to the root view's coordinates, since the popup is placed
    // relative to the whole tab. Without the views the point stays at the origin.
    if (label && header && isViewLoaded()) point = header->convert(label->center(), view().get());
    std::vector<DropdownItemPtr> items;
    // Each item is its own copy, so the popup stays valid if a reload replaces seasons_ while it
    // is open.
    for (const auto& season : visibleSeasons()) items.push_back(std::make_shared<HonoursListSeason>(season));
    std::weak_ptr<HonoursListSeasonsController> weak = std::static_pointer_cast<HonoursListSeasonsController>(shared_from_this());
    PopupDropdownController::present(shared_from_this(), point, std::move(items), std::nullopt, false,
                                     localizedString("select_a_season"), [weak](const DropdownItemPtr& item) {
                                         auto self = weak.lock();
                                         auto season = std::dynamic_pointer_cast<const HonoursListSeason>(item);
                                         // An item that is null or of another type fails the cast,
                                         // and the selection stays as it is.
                                         if (!self || !season) return;
                                         // Must come before visibleCompetitions, which reads the
                                         // selected season.
                                         self->setSelectedSeason(*season);
                                         const auto competitions = self->visibleCompetitions();
                                         std::optional<std::int64_t> competitionId;
                                         if (!competitions.empty()) competitionId = competitions.front().id;
                                         // With no visible competition the id is empty, which
                                         // clears the record of the season shown before.
                                         self->loadCompetition(season->id, competitionId);
                                     });
}

// The counterpart for competitions. Unlike the season picker, it does not open when there is
// nothing to choose.
void HonoursListSeasonsController::showCompetitionPicker() {
    const auto competitions = visibleCompetitions();
    if (competitions.empty()) return;
    auto label = competitionLabel.lock();
    auto box = competitionBox.lock();
    ui::Point point{0, 0};
    if (label && box && isViewLoaded()) point = box->convert(label->center(), view().get());
    std::vector<DropdownItemPtr> items;
    for (const auto& competition : competitions) items.push_back(std::make_shared<HonoursListSeasonCompetition>(competition));
    std::weak_ptr<HonoursListSeasonsController> weak = std::static_pointer_cast<HonoursListSeasonsController>(shared_from_this());
    PopupDropdownController::present(shared_from_this(), point, std::move(items), std::nullopt, false,
                                     localizedString("select_a_competition"), [weak](const DropdownItemPtr& item) {
                                         auto self = weak.lock();
                                         auto competition = std::dynamic_pointer_cast<const HonoursListSeasonCompetition>(item);
                                         if (!self || !competition) return;
                                         // The season is read when the item is picked and not when
                                         // the popup opens, so the request uses the season
                                         // selected at that moment.
                                         std::optional<std::int64_t> seasonId;
                                         if (self->selectedSeason_) seasonId = self->selectedSeason_->id;
                                         self->loadCompetition(seasonId, competition->id);
                                     });
}

} // namespace drovo
