/*
 * Builds the line-ups screen: a table in which each view model row becomes either a two-sided
 * player cell or a substitution cell, picked in DataSource. registerLayout supplies the views by
 * type name and fills the weak outlets, awakeFromNib dresses them, and configure fills them row by
 * row. Rows travel from playersCellModels() through bindOutputs into the table. A tap travels back
 * from a half's button through the cell's weak delegate to didTapPlayer and the view model, while
 * a player emitted by showPlayer() opens the detail. viewDidLoad has to register both cell types
 * before the table asks for rows.
 */
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsController.hpp"

#include <algorithm>
#include <cstdlib>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsCellViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieAEventsFlowLayout.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Core/Scenes/Shared/Players/RolesStackView.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

using LineupsScreenEvent = LiveSerieAPlayerEventType;
using LineupsScreenSection = ui::SectionModel<int, LiveSerieADetailLineupsCellViewModel>;

// Shared by both cell types, so a highlighted player row and the band of a substitution row that
// touches it get the same colour and read as one block.
ui::Color lineupsScreenBackground(bool substitution) { return substitution ? assetColor("surface4") : ui::Color::white(); }

// Keeps the order of the remaining events, since an event's place in the list is its item index in
// the strip. The two substitution types are left out of the strips; configure still looks for
// `substituted` in the unfiltered model list to decide on the borders.
std::vector<LineupsScreenEvent> lineupsScreenWithoutSubstitutions(const std::vector<LineupsScreenEvent>& events) {
    std::vector<LineupsScreenEvent> out;
    for (auto event : events)
        if (event != LineupsScreenEvent::substituted && event != LineupsScreenEvent::substitute) out.push_back(event);
    return out;
}

bool lineupsScreenHas(const std::vector<LineupsScreenEvent>& events, LineupsScreenEvent type) {
    return std::find(events.begin(), events.end(), type) != events.end();
}

// A half with neither name nor grade.
bool lineupsScreenEmptyHalf(const std::string& name, const std::string& grade) {
    // A dash counts as no grade. An empty name with "-" gives true, an empty name with "6.5" gives
    // false, and a name with "-" gives false, so a player without a grade keeps his box and roles.
    return name.empty() && (grade.empty() || grade == "-");
}

// Outlets are weak because the view tree owns the views; one that has expired is skipped.
template <class V>
void lineupsScreenHide(const std::weak_ptr<V>& weak, bool hidden) {
    if (auto view = weak.lock()) view->setHidden(hidden);
}

void lineupsScreenText(const std::weak_ptr<ui::Label>& weak, const std::string& text) {
    if (auto label = weak.lock()) label->setText(text);
}

// The sign is dropped before printing: -63 and 63 both give "63'", and 0 gives "0'". No minute
// gives an empty text, which clears what a reused label showed before.
std::string lineupsScreenMinute(const std::optional<std::int64_t>& minute) {
    return minute ? std::to_string(std::llabs(*minute)) + "'" : std::string();
}

} // namespace

// ---- player row

// The two event strips' sources: item i of a strip is that side's event i.
struct LiveSerieADetailLineupsCell::Strips {
    using Section = ui::SectionModel<int, LiveSerieAPlayerEventType>;
    using Source = ui::CollectionViewSectionedReloadDataSource<Section>;
    // `away` is captured by value because the closure outlives this call. It tells each item which
    // side it belongs to, so the two strips need separate sources.
    static std::shared_ptr<Source> strip(bool away) {
        auto source =
            std::make_shared<Source>([away](Source&, ui::CollectionView& view, ui::IndexPath path,
                                            const LiveSerieAPlayerEventType& event) -> std::shared_ptr<ui::CollectionViewCell> {
                auto item =
                    view.dequeue<MatchDetailPlayerImagesCollectionCell>(MatchDetailPlayerImagesCollectionCell::typeName, path);
                // A null item is returned as it is, without being configured.
                if (item) item->configure(event, away, true);
                return item;
            });
        // One empty section from the start keeps the shape the same as the one `show` sets later:
        // a single section 0, whatever the number of events.
        source->setSections({Section{0, {}}});
        return source;
    }
    // A side's events into its strip: the strip reloads.
    static void show(Source& source, const std::weak_ptr<ui::CollectionView>& weak,
                     const std::vector<LiveSerieAPlayerEventType>& events) {
        // With the view gone the events are just stored in the source, as there is nothing to
        // reload.
        if (auto view = weak.lock()) source.apply(*view, {Section{0, events}});
        else source.setSections({Section{0, events}});
    }
    // Built with the cell, one pair per cell, so a strip never shows another row's events.
    std::shared_ptr<Source> home = strip(false);
    std::shared_ptr<Source> away = strip(true);
};

// The layouts and strip sources exist from construction on, because awakeFromNib attaches them and
// the event setters ask the layouts for a height. The two directions make the away strip run from
// the right, mirroring the home one.
LiveSerieADetailLineupsCell::LiveSerieADetailLineupsCell(ui::FromNib nib, ui::Rect frame)
    : BaseXIBTableCell(nib, frame),
      homeLayout(std::make_shared<LiveSerieAEventsFlowLayout>(LiveSerieAEventsFlowLayout::Direction::leftToRight)),
      awayLayout(std::make_shared<LiveSerieAEventsFlowLayout>(LiveSerieAEventsFlowLayout::Direction::rightToLeft)),
      strips_(std::make_shared<Strips>()) {}

LiveSerieADetailLineupsCell::~LiveSerieADetailLineupsCell() = default;

// Relies on the outlets being filled already, which the layout builder does before it returns the
// cell. An outlet that is not set is passed over, and its strip would then stay without a source.
void LiveSerieADetailLineupsCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    auto setUp = [](const std::weak_ptr<ui::CollectionView>& weak, const std::shared_ptr<Strips::Source>& source,
                    const std::shared_ptr<LiveSerieAEventsFlowLayout>& layout) {
        auto strip = weak.lock();
        if (!strip) return;
        strip->setDataSource(source);
        registerCellNib<MatchDetailPlayerImagesCollectionCell>(*strip);
        // Replaces the plain flow layout the strip was built with. It has to be the same object
        // the setters measure with, or the height constraint and the drawn items could disagree.
        strip->setCollectionViewLayout(layout);
    };
    setUp(homePlayerEventsCollectionView, strips_->home, homeLayout);
    setUp(awayPlayerEventsCollectionView, strips_->away, awayLayout);
    for (const auto& weak : {homeRolesStackView, awayRolesStackView})
        if (auto roles = weak.lock()) roles->setBackgroundColor(ui::Color::clear());
    // The white ground and thin border belong to the views and not to a row, so they are set once
    // here and configure leaves them alone.
    for (const auto& weak : {homeTeamHomePlayerImage, homeTeamAwayPlayerImage, awayTeamHomePlayerImage, awayTeamAwayPlayerImage})
        if (auto logo = weak.lock()) {
            logo->setBackgroundColor(ui::Color::white());
            logo->layer().borderWidth = 1;
            logo->layer().borderColor = ui::Color::hex(0xF2F2F7);
        }
}

// Both strips share one height, so the two halves of a row stay level. The early return counts on
// the constraints holding maxCollectionHeight_ already: the builder creates them with
// minimumCollectionHeight, the same value the field starts with. Change one and the other must
// follow.
void LiveSerieADetailLineupsCell::setMaxCollectionHeight(double height) {
    if (height == maxCollectionHeight_) return;
    maxCollectionHeight_ = height;
    for (const auto& weak : {homeCollectionHeightConstraint, awayCollectionHeightConstraint})
        if (auto constraint = weak.lock()) constraint->setConstant(height);
}

// The size is read from the member because the argument has been moved from. Taking the maximum
// with the current height means the order of the two setters does not matter: if home needs 32 and
// away 16, both strips end at 32 either way.
void LiveSerieADetailLineupsCell::setHomePlayerEvents(std::vector<LiveSerieAPlayerEventType> events) {
    homePlayerEvents_ = std::move(events);
    setMaxCollectionHeight(
        std::max(maxCollectionHeight_, homeLayout->contentHeight(static_cast<std::int64_t>(homePlayerEvents_.size()))));
    // The height is set before the reload, so the strip already has room for the new items.
    Strips::show(*strips_->home, homePlayerEventsCollectionView, homePlayerEvents_);
}

// Works as the home setter does, measured with the away layout; a taller away side raises the home
// strip too.
void LiveSerieADetailLineupsCell::setAwayPlayerEvents(std::vector<LiveSerieAPlayerEventType> events) {
    awayPlayerEvents_ = std::move(events);
    setMaxCollectionHeight(
        std::max(maxCollectionHeight_, awayLayout->contentHeight(static_cast<std::int64_t>(awayPlayerEvents_.size()))));
    Strips::show(*strips_->away, awayPlayerEventsCollectionView, awayPlayerEvents_);
}

// Clears what configure does not set again in full. The strip height and the bottom borders depend
// on this: configure can raise the height but not lower it, and in some branches it touches one
// border alone.
void LiveSerieADetailLineupsCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    for (const auto& weak : {homePlayerNameLabel, homePlayerVoteLabel, awayPlayerNameLabel, awayPlayerVoteLabel})
        lineupsScreenText(weak, "");
    for (const auto& weak : {homeTeamHomePlayerImage, homeTeamAwayPlayerImage, awayTeamHomePlayerImage, awayTeamAwayPlayerImage})
        if (auto logo = weak.lock()) {
            // Hidden first, so the previous row's logo does not show while the next one is being
            // fetched.
            logo->setHidden(true);
            logo->prepareForReuse();
        }
    setHomePlayerEvents({});
    setAwayPlayerEvents({});
    lineupsScreenHide(homeBottomBorder, false);
    lineupsScreenHide(awayBottomBorder, false);
    // Comes after the two setters because they never lower the height, and with empty lists they
    // would keep the old maximum. This call is where a tall row's cell gets back to 16.
    setMaxCollectionHeight(minimumCollectionHeight);
}

// Fills both halves from one row. It expects a new cell or one that went through prepareForReuse,
// since the strip height carries over otherwise.
void LiveSerieADetailLineupsCell::configure(const LiveSerieADetailLineupsCellViewModel& model,
                                            const std::weak_ptr<LiveSerieADetailLineupsCellDelegate>& cellDelegate) {
    lineupsScreenText(homePlayerNameLabel, model.homePlayerName);
    lineupsScreenText(homePlayerVoteLabel, model.homePlayerVote);
    lineupsScreenHide(homeTeamHomePlayerImage, !model.isHomePlayerInFantaHomeTeam);
    lineupsScreenHide(homeTeamAwayPlayerImage, !model.isHomePlayerInFantaAwayTeam);
    if (auto roles = homeRolesStackView.lock()) {
        roles->setBackgroundColor(ui::Color::clear());
        roles->configure(model.homePlayerRolesStackViewModel);
    }
    lineupsScreenText(awayPlayerNameLabel, model.awayPlayerName);
    lineupsScreenText(awayPlayerVoteLabel, model.awayPlayerVote);
    lineupsScreenHide(awayTeamHomePlayerImage, !model.isAwayPlayerInFantaHomeTeam);
    lineupsScreenHide(awayTeamAwayPlayerImage, !model.isAwayPlayerInFantaAwayTeam);
    if (auto roles = awayRolesStackView.lock()) {
        roles->setBackgroundColor(ui::Color::clear());
        roles->configure(model.awayPlayerRolesStackViewModel);
    }
    // The filtered lists are what homePlayerEvents() and awayPlayerEvents() return afterwards, so
    // those getters do not tell whether a player came on or went off.
    setHomePlayerEvents(lineupsScreenWithoutSubstitutions(model.homePlayerEvents));
    setAwayPlayerEvents(lineupsScreenWithoutSubstitutions(model.awayPlayerEvents));

    // The strip is painted as well as the half behind it, so that it does not stand out as a block
    // of another colour on a highlighted row.
    const auto home = lineupsScreenBackground(model.homeSubstitutionBackground);
    const auto away = lineupsScreenBackground(model.awaySubstitutionBackground);
    if (auto strip = homePlayerEventsCollectionView.lock()) strip->setBackgroundColor(home);
    if (auto view = homeBackgroundView.lock()) view->setBackgroundColor(home);
    if (auto strip = awayPlayerEventsCollectionView.lock()) strip->setBackgroundColor(away);
    if (auto view = awayBackgroundView.lock()) view->setBackgroundColor(away);

    // Each logo is fetched for both sides of the row, as a player on either side may be in either
    // fantasy team. The fetch does not depend on the hidden flags set above, which alone decide
    // what is seen.
    const auto& downloader = pictoran::ImageDownloader::shared();
    for (const auto& weak : {homeTeamHomePlayerImage, awayTeamHomePlayerImage})
        if (auto logo = weak.lock()) logo->fetchImage(model.fantaHomeTeamLogoURL, downloader);
    for (const auto& weak : {homeTeamAwayPlayerImage, awayTeamAwayPlayerImage})
        if (auto logo = weak.lock()) logo->fetchImage(model.fantaAwayTeamLogoURL, downloader);

    // An empty half loses its grade box and role badge, which would otherwise stand there with
    // nothing in them. Both flags are also used for the borders below.
    const bool homeEmpty = lineupsScreenEmptyHalf(model.homePlayerName, model.homePlayerVote);
    const bool awayEmpty = lineupsScreenEmptyHalf(model.awayPlayerName, model.awayPlayerVote);
    lineupsScreenHide(homePlayerBackgroudVoteView, homeEmpty);
    lineupsScreenHide(homeRolesStackView, homeEmpty);
    lineupsScreenHide(awayPlayerBackgroudVoteView, awayEmpty);
    lineupsScreenHide(awayRolesStackView, awayEmpty);

    // A player who left joins this row to the substitution row below.
    if (lineupsScreenHas(model.homePlayerEvents, LineupsScreenEvent::substituted) ||
        lineupsScreenHas(model.awayPlayerEvents, LineupsScreenEvent::substituted)) {
        // One side with a player who left is enough to hide both borders, because the substitution
        // row below spans the two halves.
        lineupsScreenHide(homeBottomBorder, true);
        lineupsScreenHide(awayBottomBorder, true);
    } else if (homeEmpty) {
        // Touches its own side alone; the other border keeps the shown state prepareForReuse gave
        // it.
        lineupsScreenHide(homeBottomBorder, true);
    } else if (awayEmpty) {
        lineupsScreenHide(awayBottomBorder, true);
    } else {
        lineupsScreenHide(homeBottomBorder, false);
        lineupsScreenHide(awayBottomBorder, false);
    }
    // Held weakly, so a cell does not keep its controller alive.
    delegate = cellDelegate;
}

// The cell passes itself and not a row number, so the row is looked up at the time of the tap.
// Without a living delegate the tap does nothing.
void LiveSerieADetailLineupsCell::homePlayerTapped() {
    if (auto d = delegate.lock()) d->didTapPlayer(*this, true);
}

void LiveSerieADetailLineupsCell::awayPlayerTapped() {
    if (auto d = delegate.lock()) d->didTapPlayer(*this, false);
}

// ---- substitution row

void LiveSerieALineupsSubstitutionCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    for (const auto& weak : {homeTimeLabel, awayTimeLabel})
        if (auto label = weak.lock()) label->textColor = ui::Color::black();
    for (const auto& weak : {homeSubstitutionView, awaySubstitutionView})
        if (auto view = weak.lock()) {
            view->layer().borderWidth = 1;
            // The colour's parts run from 0 to 1, hence the division: 238 / 255.0 is about 0.933
            // for each, a light grey. The decimal point matters, as 238 / 255 in whole numbers
            // would give 0.
            view->layer().borderColor = ui::Color(238 / 255.0, 238 / 255.0, 238 / 255.0);
        }
}

// Sets hidden state, text and colours in both directions on each call, so nothing stays from an
// earlier row and the cell needs no prepareForReuse of its own. A side without a change has its
// box hidden and its text emptied, while its bands are still painted.
void LiveSerieALineupsSubstitutionCell::configure(const LiveSerieADetailLineupsCellViewModel& model) {
    lineupsScreenHide(homeSubstitutionView, !model.homeSubsitution);
    lineupsScreenText(homeTimeLabel, lineupsScreenMinute(model.homeSubsitution));
    lineupsScreenHide(awaySubstitutionView, !model.awaySubstitution);
    lineupsScreenText(awayTimeLabel, lineupsScreenMinute(model.awaySubstitution));
    auto paint = [](const std::weak_ptr<ui::View>& weak, bool substitution) {
        if (auto view = weak.lock()) view->setBackgroundColor(lineupsScreenBackground(substitution));
    };
    // In each pair `first` colours the upper band and `second` the lower one. Swapping them would
    // break the match with the player rows above and below.
    paint(homeSubstitutionBackgroundView, model.substitutionHomeBackground.first);
    paint(homeSubstituteBackgroundView, model.substitutionHomeBackground.second);
    paint(awaySubstitutionBackgroundView, model.substitutionAwayBackground.first);
    paint(awaySubstituteBackgroundView, model.substitutionAwayBackground.second);
}

// ---- screen

struct LiveSerieADetailLineupsController::DataSource : ui::TableViewSectionedReloadDataSource<LineupsScreenSection> {
    // The closure keeps the owner weakly, as the controller holds this source and a strong pointer
    // would form a cycle.
    explicit DataSource(std::weak_ptr<LiveSerieADetailLineupsCellDelegate> owner)
        : ui::TableViewSectionedReloadDataSource<LineupsScreenSection>(
              [owner](auto&, ui::TableView& table, ui::IndexPath,
                      const LiveSerieADetailLineupsCellViewModel& row) -> std::shared_ptr<ui::TableViewCell> {
                  // Substitution cells get no delegate, so taps on them select nobody. Both cell
                  // types are looked up by type here, which is why viewDidLoad registers them
                  // both.
                  if (row.isSubstitutionRow()) {
                      auto cell = dequeueReusableCell<LiveSerieALineupsSubstitutionCell>(table);
                      if (cell) cell->configure(row);
                      return cell;
                  }
                  auto cell = dequeueReusableCell<LiveSerieADetailLineupsCell>(table);
                  if (cell) cell->configure(row, owner);
                  return cell;
              }) {}
};

// The type name given to the base is the one registerLayout registers the controller's view under;
// the two have to stay equal.
LiveSerieADetailLineupsController::LiveSerieADetailLineupsController(std::shared_ptr<LiveSerieADetailLineupsViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

LiveSerieADetailLineupsController::~LiveSerieADetailLineupsController() = default;

void LiveSerieADetailLineupsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto table = tableView.lock()) {
        registerCellNib<LiveSerieADetailLineupsCell>(*table);
        registerCellNib<LiveSerieALineupsSubstitutionCell>(*table);
    }
}

// Needs the controller to be owned by a shared_ptr already, because of shared_from_this, and the
// view to be loaded; without a table nothing is bound.
void LiveSerieADetailLineupsController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    std::weak_ptr<LiveSerieADetailLineupsCellDelegate> owner =
        std::dynamic_pointer_cast<LiveSerieADetailLineupsCellDelegate>(shared_from_this());
    // Kept in a member so the source lives as long as the controller.
    dataSource_ = std::make_shared<DataSource>(owner);
    // The whole list goes into a single section, so a row's index in the table equals its index in
    // the view model's list. didTapPlayer's index path depends on that.
    disposeBag.insert(
        ui::bindSections(viewModel->playersCellModels().map([](const std::vector<LiveSerieADetailLineupsCellViewModel>& rows) {
            return std::vector<LineupsScreenSection>{LineupsScreenSection{0, rows}};
        }),
                         table, dataSource_));
}

// The subscription sits in the controller's own disposeBag. A strong pointer in the closure would
// make the controller hold itself, so it is captured weakly and locked for each event.
void LiveSerieADetailLineupsController::bindInputs() {
    std::weak_ptr<LiveSerieADetailLineupsController> weak =
        std::static_pointer_cast<LiveSerieADetailLineupsController>(shared_from_this());
    disposeBag.insert(viewModel->showPlayer().asObservable().subscribe([weak](const std::shared_ptr<RLM_Calciatori>& player) {
        auto self = weak.lock();
        // A null player is ignored, so a selection that leads to no player leaves the screen as it
        // is.
        if (self && player) showPlayerDetail(*self, player->id());
    }));
}

// Reports the selection and opens nothing itself; the detail is opened by the showPlayer()
// subscription made in bindInputs.
void LiveSerieADetailLineupsController::didTapPlayer(LiveSerieADetailLineupsCell& cell, bool isHome) {
    auto table = tableView.lock();
    if (!table) return;
    // The index path is asked for now because cells are reused and may show another row than at
    // first.
    if (auto path = table->indexPathForCell(cell)) viewModel->playerSelected().accept({*path, isHome});
}

namespace {

// The rows are drawn at one width, each club a half of it.
constexpr double lineupsDrawnWidth = 390;

// A part of a half keeps its share of the row: wide parts grow with it, small ones keep their size.
void lineupsFollowWidth(ui::View& part) {
    // Reads the current frame, so a part must have its drawn frame before this call. The
    // backgrounds, buttons and borders (195), the names (119) and the strips (exactly 100) count
    // as wide. The grade box (32), role badge (20), logos (14) and minute box (52) stay as drawn.
    part.autoresizingMask = part.frame().width() >= 100 ? ui::flexibleLeftMargin | ui::flexibleWidth | ui::flexibleRightMargin
                                                        : ui::flexibleLeftMargin | ui::flexibleRightMargin;
}

} // namespace

// Has to run before the controller's view or a cell is loaded by name. Each builder creates its
// views, hands them to the outlets and returns the root that keeps them alive.
void LiveSerieADetailLineupsController::registerLayout() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerNibFor<LiveSerieADetailLineupsController>(typeName, [](LiveSerieADetailLineupsController& owner) {
        // The tab's page gives the root its size; the table fills it.
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        root->setBackgroundColor(ui::Color::white());
        auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
        table->autoresizingMask = ui::flexibleSize;
        table->accessibilityIdentifier = "LiveSerieADetailLineups.tableView";
        // Rows are measured by their constraints, so a player row can grow with its strips and a
        // substitution row can be lower. The estimate is the drawn height of a player row.
        table->rowHeight = ui::TableView::automaticDimension;
        table->estimatedRowHeight = 52;
        root->addSubview(table);
        owner.tableView = table;
        return root;
    });
    registry.registerNib(LiveSerieADetailLineupsCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = LiveSerieADetailLineupsCell::typeName;
        auto cell = std::make_shared<LiveSerieADetailLineupsCell>(ui::fromNib, ui::Rect{0, 0, lineupsDrawnWidth, 52});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        content.autoresizingMask = ui::flexibleSize;
        // The buttons live inside the cell, so their actions hold it weakly; a strong pointer
        // would keep the cell alive for good.
        std::weak_ptr<LiveSerieADetailLineupsCell> weak = cell;
        // One half: x is its left edge; the away half mirrors the home one.
        auto half = [&](const std::string& side, double x, bool away) {
            auto background = std::make_shared<ui::View>(ui::fromNib, ui::Rect{x, 0, lineupsDrawnWidth / 2, 52});
            background->accessibilityIdentifier = name + "." + side + "Background";
            auto button = std::make_shared<ui::Button>(ui::Rect{x, 0, lineupsDrawnWidth / 2, 52});
            button->accessibilityIdentifier = name + "." + side + "PlayerButton";
            // Captures by value, unlike the enclosing lambda, since the action runs long after the
            // builder's locals are gone.
            button->addAction(ui::ControlEvent::touchUpInside, [weak, away](ui::Control&) {
                if (auto self = weak.lock()) away ? self->awayPlayerTapped() : self->homePlayerTapped();
            });
            // Away offsets are the home ones mirrored in a half of 195: offset = 195 - home offset
            // - width. The badge gives 195 - 8 - 20 = 167, the name 195 - 32 - 119 = 44, the grade
            // box 195 - 155 - 32 = 8. Move a part on one side and the other needs the same sum.
            auto roles = std::make_shared<RolesStackView>(ui::fromNib, ui::Rect{away ? x + 167 : x + 8, 8, 20, 20});
            roles->accessibilityIdentifier = name + "." + side + "Roles";
            // The name takes the room between the role badge and the grade's box,
            // and shrinks a little before it is cut.
            auto playerName = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{away ? x + 44 : x + 32, 8, 119, 20});
            playerName->accessibilityIdentifier = name + "." + side + "PlayerName";
            playerName->font = latoFont(LatoFace::bold, 13);
            playerName->adjustsFontSizeToFitWidth = true;
            playerName->minimumScaleFactor = 0.8;
            playerName->textAlignment = away ? ui::TextAlignment::right : ui::TextAlignment::left;
            auto voteBackground = std::make_shared<ui::View>(ui::fromNib, ui::Rect{away ? x + 8 : x + 155, 8, 32, 22});
            voteBackground->accessibilityIdentifier = name + "." + side + "VoteBackground";
            voteBackground->setBackgroundColor(assetColor("surface3"));
            // Placed in the box's own coordinates: 20 high at 1 inside a box of 22, so it is
            // centred. It is hidden together with the box.
            auto vote = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 1, 32, 20});
            vote->accessibilityIdentifier = name + "." + side + "PlayerVote";
            vote->font = latoFont(LatoFace::bold, 13);
            vote->textAlignment = ui::TextAlignment::center;
            voteBackground->addSubview(vote);
            // This frame agrees with the constraints below: the name starts at 8 and the inset is
            // 22, so the strip is at 30, and 119 - 19 leaves a width of 100. The flow layout is a
            // placeholder until awakeFromNib.
            auto strip = std::make_shared<ui::CollectionView>(ui::Rect{away ? x + 63 : x + 32, 30, 100, 16},
                                                              std::make_shared<ui::CollectionViewFlowLayout>());
            strip->accessibilityIdentifier = name + "." + side + "Events";
            // Starts at the same minimum as the cell's maxCollectionHeight_ and is handed to the
            // cell below, so setMaxCollectionHeight can change its constant later.
            auto height = layout::heightOf(*strip, LiveSerieADetailLineupsCell::minimumCollectionHeight);
            layout::activate({height});
            // `offset` runs towards the row's outer or inner edge depending on the side, so the
            // first logo is nearer the name on both. At 14 wide, an offset of 16 leaves a gap of
            // 2: home logos cover 155 to 169 and 171 to 185, away ones 26 to 40 and 10 to 24.
            auto logo = [&](const std::string& which, double offset) {
                auto made = std::make_shared<pictoran::DownloadableImageView>(
                    ui::Rect{away ? x + 26 - offset : x + 155 + offset, 33, 14, 14});
                made->accessibilityIdentifier = name + "." + side + which;
                made->setHidden(true);
                return made;
            };
            auto homeLogo = logo("HomePlayerImage", 0);
            auto awayLogo = logo("AwayPlayerImage", 16);
            auto border = std::make_shared<ui::View>(ui::fromNib, ui::Rect{x, 51, lineupsDrawnWidth / 2, 1});
            border->accessibilityIdentifier = name + "." + side + "BottomBorder";
            border->setBackgroundColor(assetColor("surface3"));
            // The fantasy teams' badges sit under the grade's box, clear of it
            // and of the name; the half's button lies over all of them, so a
            // tap anywhere on the player opens him.
            for (ui::ViewPtr v :
                 {ui::ViewPtr(background), ui::ViewPtr(roles), ui::ViewPtr(playerName), ui::ViewPtr(voteBackground),
                  ui::ViewPtr(strip), ui::ViewPtr(homeLogo), ui::ViewPtr(awayLogo), ui::ViewPtr(border), ui::ViewPtr(button)}) {
                // The order of the list is the stacking order: the background goes in first and
                // lies under everything, the button last and on top. The grade label is not listed
                // because it is already inside its box.
                lineupsFollowWidth(*v);
                content.addSubview(v);
            }
            // Its height constraint hands the strip to the solver, where the
            // row's width no longer moves it: it is held under its own name
            // (the away one at the name's end), at any width.
            layout::activate({layout::edgesTo(*strip, *playerName, {22, away ? 19.0 : 0.0, 0, away ? 0.0 : 19.0},
                                              layout::edges::top | layout::edges::sides)});
            // The outlets are weak, so the views must be in the content view by now, or they would
            // vanish when this lambda returns.
            if (away) {
                cell->awayBackgroundView = background;
                cell->awayRolesStackView = roles;
                cell->awayPlayerNameLabel = playerName;
                cell->awayPlayerBackgroudVoteView = voteBackground;
                cell->awayPlayerVoteLabel = vote;
                cell->awayPlayerEventsCollectionView = strip;
                cell->awayCollectionHeightConstraint = height;
                cell->awayTeamHomePlayerImage = homeLogo;
                cell->awayTeamAwayPlayerImage = awayLogo;
                cell->awayBottomBorder = border;
            } else {
                cell->homeBackgroundView = background;
                cell->homeRolesStackView = roles;
                cell->homePlayerNameLabel = playerName;
                cell->homePlayerBackgroudVoteView = voteBackground;
                cell->homePlayerVoteLabel = vote;
                cell->homePlayerEventsCollectionView = strip;
                cell->homeCollectionHeightConstraint = height;
                cell->homeTeamHomePlayerImage = homeLogo;
                cell->homeTeamAwayPlayerImage = awayLogo;
                cell->homeBottomBorder = border;
            }
        };
        // Both calls happen before the cell is returned, so awakeFromNib finds both sides filled.
        // The away half starts at 390 / 2 = 195.
        half("home", 0, false);
        half("away", lineupsDrawnWidth / 2, true);
        return cell;
    });
    registry.registerNib(LiveSerieALineupsSubstitutionCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = LiveSerieALineupsSubstitutionCell::typeName;
        auto cell = std::make_shared<LiveSerieALineupsSubstitutionCell>(ui::fromNib, ui::Rect{0, 0, lineupsDrawnWidth, 24});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        content.autoresizingMask = ui::flexibleSize;
        // The outlets come in by reference, so one body fills either side. Unlike the player row's
        // half it needs no mirroring: the box of 52 sits almost in the middle, with 72 on its left
        // and 71 on its right.
        auto half = [&](const std::string& side, double x, std::weak_ptr<ui::View>& upper, std::weak_ptr<ui::View>& lower,
                        std::weak_ptr<ui::View>& box, std::weak_ptr<ui::Label>& time, std::weak_ptr<ui::View>& separator) {
            auto top = std::make_shared<ui::View>(ui::fromNib, ui::Rect{x, 0, lineupsDrawnWidth / 2, 12});
            top->accessibilityIdentifier = name + "." + side + "SubstitutionBackground";
            auto bottom = std::make_shared<ui::View>(ui::fromNib, ui::Rect{x, 12, lineupsDrawnWidth / 2, 12});
            bottom->accessibilityIdentifier = name + "." + side + "SubstituteBackground";
            auto pill = std::make_shared<ui::View>(ui::fromNib, ui::Rect{x + 72, 2, 52, 20});
            pill->accessibilityIdentifier = name + "." + side + "Substitution";
            pill->setBackgroundColor(ui::Color::white());
            auto minute = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{2, 0, 48, 20});
            minute->accessibilityIdentifier = name + "." + side + "Time";
            minute->font = latoFont(LatoFace::bold, 12);
            minute->textAlignment = ui::TextAlignment::center;
            pill->addSubview(minute);
            auto line = std::make_shared<ui::View>(ui::fromNib, ui::Rect{x, 23, lineupsDrawnWidth / 2, 1});
            line->accessibilityIdentifier = name + "." + side + "Separator";
            line->setBackgroundColor(assetColor("surface3"));
            // The box comes after the two bands because it covers the seam between them at 12; the
            // separator is added last, so the lower band does not hide it.
            for (ui::ViewPtr v : {ui::ViewPtr(top), ui::ViewPtr(bottom), ui::ViewPtr(pill), ui::ViewPtr(line)}) {
                lineupsFollowWidth(*v);
                content.addSubview(v);
            }
            upper = top;
            lower = bottom;
            box = pill;
            time = minute;
            separator = line;
        };
        // The arguments follow the lambda's order of upper, lower, box, time and separator. Four
        // of them have the same type, so a mix-up would compile and paint the wrong band.
        half("home", 0, cell->homeSubstitutionBackgroundView, cell->homeSubstituteBackgroundView, cell->homeSubstitutionView,
             cell->homeTimeLabel, cell->homeSeparator);
        half("away", lineupsDrawnWidth / 2, cell->awaySubstitutionBackgroundView, cell->awaySubstituteBackgroundView,
             cell->awaySubstitutionView, cell->awayTimeLabel, cell->awaySeparator);
        // The row is as tall as its two bands: a self-sizing table measures it
        // by its constraints, and without one it kept the player row's estimate.
        auto height = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 0, 24});
        // Otherwise its drawn frame would also be turned into constraints, next to the ones set
        // below.
        height->translatesAutoresizingMaskIntoConstraints = false;
        content.addSubview(height);
        // These chain into a height: the strut starts at the content's top, is 24 high, and the
        // content's bottom is tied to its bottom, so the row measures 24. With a width of 0 it is
        // never seen. If the two bands change height, this 24 has to change with them.
        layout::activate({
            layout::edgesTo(*height, content, {}, layout::edges::top),
            layout::edgesTo(*height, content, {}, layout::edges::leading),
            layout::widthOf(*height, 0),
            layout::heightOf(*height, 24),
            layout::edgesTo(content, *height, {}, layout::edges::bottom),
        });
        return cell;
    });
}

} // namespace drovo
