/*
 * Shows the result of a substitution simulation as a table of rows with a home and an away half,
 * under a header for the starters and one for the bench. The controller binds the view model's
 * sections to its data source, which configures the cells, and reads the same sections back when
 * the table asks for header heights and views. Taps travel from a recogniser made once per view,
 * through a relay, to the subscription of the current configuration. That subscription lives in
 * the view's dispose bag, so prepareForReuse has to run before a cell or header is configured
 * again.
 */
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultPlayerCellViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultPlayerViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultStartersHeaderViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimRolesView.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// The rows and headers are drawn at one width; their masks follow the table's.
constexpr double resultDrawnWidth = 390;

} // namespace

namespace {

// The parent keeps the view alive; the returned pointer lets the caller finish setting it up. The
// frame is passed first to the constructor, ahead of any further arguments.
template <class V, class... A>
std::shared_ptr<V> resultMake(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame, A&&... args) {
    auto view = std::make_shared<V>(frame, std::forward<A>(args)...);
    view->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(view);
    return view;
}

// Holds the views strongly only while a cell is being built; the cell itself keeps weak pointers
// to them.
struct ResultHalf {
    std::shared_ptr<ui::View> player, detail, redacted;
    std::shared_ptr<VelandraSimRolesView> roles;
    std::shared_ptr<ui::Label> name;
    std::shared_ptr<ui::ImageView> malus;
};

// The detail and the placeholder are siblings inside the player view, so one can be hidden for the
// other while the taps and the opacity stay with the half as a whole. x is 0 for the home half and
// 195 for the away half.
ResultHalf resultHalf(ui::View& parent, const std::string& prefix, double x) {
    ResultHalf half;
    // A half of the row: it takes its share of a wider one, its detail fills it.
    half.player = resultMake<ui::View>(parent, prefix + "PlayerView", {x, 0, resultDrawnWidth / 2, 44});
    // The home half keeps its left edge and the away half its right edge while both widths flex,
    // so a row of 430 splits into two halves of 215.
    half.player->autoresizingMask =
        x == 0 ? ui::flexibleWidth | ui::flexibleRightMargin : ui::flexibleLeftMargin | ui::flexibleWidth;
    half.detail = resultMake<ui::View>(*half.player, prefix + "PlayerDetailView", {0, 0, resultDrawnWidth / 2, 44});
    half.detail->autoresizingMask = ui::flexibleWidth;
    half.roles = std::make_shared<VelandraSimRolesView>(ui::Rect{12, 24, 90, 16});
    half.roles->setIdentifier(prefix + "PlayerRolesView");
    half.detail->addSubview(half.roles);
    half.name = resultMake<ui::Label>(*half.detail, prefix + "PlayerNameLabel", {12, 4, 140, 20});
    half.name->autoresizingMask = ui::flexibleWidth;
    half.name->font = latoFont(LatoFace::bold, 14);
    // The icon ends 15 before the right edge of a 195 wide detail and keeps that distance as the
    // row widens. The name grows by the same amount, so the gap of 8 between them stays.
    half.malus = resultMake<ui::ImageView>(*half.detail, prefix + "PlayerMalusIcon", {160, 12, 20, 20});
    half.malus->autoresizingMask = ui::flexibleLeftMargin;
    half.malus->image = ui::Image::named("malus.icon");
    half.malus->setHidden(true);
    half.redacted = resultMake<ui::View>(*half.player, prefix + "RedactedView", {12, 14, 120, 16});
    half.redacted->setBackgroundColor(assetColor("iceBlueTwo"));
    half.redacted->layer().cornerRadius = 4;
    half.redacted->setHidden(true);
    return half;
}

// A half of a row: the player's name, badges, opacity, icon and taps, or the placeholder.
void resultConfigureHalf(const std::optional<VelandraSimResultPlayerViewModel>& model, ui::View& player, ui::View& detail,
                         ui::View& redacted, VelandraSimRolesView& roles, ui::Label& name, ui::ImageView& malus,
                         const rx::PublishRelay<rx::Void>& taps, const rx::PublishRelay<std::int64_t>& selected,
                         const std::string& identifier, rx::DisposeBag& bag) {
    // The placeholder branch makes no subscription, so a tap on an empty half selects nobody. It
    // also leaves the name as it was, since the hidden detail covers it and prepareForReuse clears
    // it.
    if (!model) {
        detail.setHidden(true);
        redacted.setHidden(false);
        player.setAlpha(0.3);
        return;
    }
    detail.setHidden(false);
    redacted.setHidden(true);
    roles.configure(model->roles);
    name.setText(model->playerName);
    player.setAlpha(model->viewAlpha);
    malus.setHidden(model->isMalusHidden);
    // The identifier ends in the player's number, for example ".homePlayer.1234", until
    // prepareForReuse restores the general one.
    player.accessibilityIdentifier = identifier + std::to_string(model->playerId);
    const auto id = model->playerId;
    // The relay and the number are captured by value, so the handler does not depend on the model
    // outliving this call. Configuring twice with the same bag would leave two subscriptions, and
    // one tap would then send two selections.
    taps.asObservable().subscribe([selected, id](const rx::Void&) { selected.accept(id); }).disposed(bag);
}

} // namespace

// ---- cell

VelandraSimResultPlayerCell::VelandraSimResultPlayerCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    // The content view gets its drawn width before the halves are added. If it grew to 390 only
    // afterwards, their masks would stretch them beyond their 195.
    setFrame({0, 0, resultDrawnWidth, 44});
    contentView()->setFrame(bounds());
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    auto home = resultHalf(*contentView(), std::string(typeName) + ".home", 0);
    auto away = resultHalf(*contentView(), std::string(typeName) + ".away", resultDrawnWidth / 2);
    homePlayerView = home.player;
    homePlayerDetailView = home.detail;
    homeRedactedView = home.redacted;
    homePlayerRolesView = home.roles;
    homePlayerNameLabel = home.name;
    homePlayerMalusIcon = home.malus;
    awayPlayerView = away.player;
    awayPlayerDetailView = away.detail;
    awayRedactedView = away.redacted;
    awayPlayerRolesView = away.roles;
    awayPlayerNameLabel = away.name;
    awayPlayerMalusIcon = away.malus;
    // The recognisers capture the relays and not the cell. The cell owns the recognisers, so
    // capturing a strong pointer to it would make a cycle.
    auto homeTaps = homeTaps_;
    auto awayTaps = awayTaps_;
    homeTapRecognizer = std::make_shared<ui::TapGestureRecognizer>([homeTaps](ui::GestureRecognizer&) { homeTaps.accept({}); });
    awayTapRecognizer = std::make_shared<ui::TapGestureRecognizer>([awayTaps](ui::GestureRecognizer&) { awayTaps.accept({}); });
    home.player->addGestureRecognizer(homeTapRecognizer);
    away.player->addGestureRecognizer(awayTapRecognizer);
}

// Fills both halves from one row's model, each with its own relay but with the same target for the
// selected player.
void VelandraSimResultPlayerCell::configure(const VelandraSimResultPlayerCellViewModel& model) {
    auto hp = homePlayerView.lock(), hd = homePlayerDetailView.lock(), hr = homeRedactedView.lock();
    auto ap = awayPlayerView.lock(), ad = awayPlayerDetailView.lock(), ar = awayRedactedView.lock();
    auto hroles = homePlayerRolesView.lock(), aroles = awayPlayerRolesView.lock();
    auto hname = homePlayerNameLabel.lock(), aname = awayPlayerNameLabel.lock();
    auto hmalus = homePlayerMalusIcon.lock(), amalus = awayPlayerMalusIcon.lock();
    // All subviews are needed together; with any of them gone the cell stays as it is rather than
    // being half filled.
    if (!hp || !hd || !hr || !ap || !ad || !ar || !hroles || !aroles || !hname || !aname || !hmalus || !amalus) return;
    resultConfigureHalf(model.homePlayerModel, *hp, *hd, *hr, *hroles, *hname, *hmalus, homeTaps_, model.selectedPlayerId,
                        std::string(typeName) + ".homePlayer.", disposeBag);
    // A missing away player has two meanings. Without a second team the half disappears; with two
    // teams it shows the placeholder, because the other side simply has more players. The home
    // half has no such case and falls back to the placeholder.
    if (!model.awayPlayerModel && !model.hasTwoTeams) {
        ap->setHidden(true);
        return;
    }
    ap->setHidden(false);
    resultConfigureHalf(model.awayPlayerModel, *ap, *ad, *ar, *aroles, *aname, *amalus, awayTaps_, model.selectedPlayerId,
                        std::string(typeName) + ".awayPlayer.", disposeBag);
}

// Moving the content view to the cell's real bounds is what sets the halves' masks to work.
void VelandraSimResultPlayerCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    contentView()->setFrame(bounds());
}

void VelandraSimResultPlayerCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // Replacing the bag ends the subscriptions of the previous row, which would otherwise go on
    // sending that row's player.
    disposeBag = rx::DisposeBag();
    for (const auto& half : {homePlayerView, awayPlayerView})
        if (auto view = half.lock()) {
            // The away half may have been hidden for a single team and either half dimmed to 0.3,
            // so both return to their starting state.
            view->setHidden(false);
            view->setAlpha(1);
        }
    if (auto view = homePlayerView.lock()) view->accessibilityIdentifier = std::string(typeName) + ".homePlayerView";
    if (auto view = awayPlayerView.lock()) view->accessibilityIdentifier = std::string(typeName) + ".awayPlayerView";
    for (const auto& detail : {homePlayerDetailView, awayPlayerDetailView})
        if (auto view = detail.lock()) view->setHidden(false);
    for (const auto& hidden : {homeRedactedView, awayRedactedView})
        if (auto view = hidden.lock()) view->setHidden(true);
    for (const auto& icon : {homePlayerMalusIcon, awayPlayerMalusIcon})
        if (auto view = icon.lock()) view->setHidden(true);
    if (auto label = homePlayerNameLabel.lock()) label->setText("");
    if (auto label = awayPlayerNameLabel.lock()) label->setText("");
}

// ---- headers

VelandraSimResultStartersHeader::VelandraSimResultStartersHeader() {
    setFrame({0, 0, resultDrawnWidth, 200});
    const std::string prefix = typeName;
    // Builds one side's pair of labels: the starting module at 0 to 80 and the modified one at 90
    // to 170, each in its own container so that it can be hidden or dimmed separately.
    auto block = [&](const std::string& side, double x) {
        auto formation = resultMake<ui::View>(*this, prefix + "." + side + "FormationContainer", {x, 8, 180, 24});
        auto starting = resultMake<ui::View>(*formation, prefix + "." + side + "StartingFormationContainer", {0, 0, 80, 24});
        auto startingLabel = resultMake<ui::Label>(*starting, prefix + "." + side + "StartingFormationLabel", {0, 0, 80, 24});
        auto modified = resultMake<ui::View>(*formation, prefix + "." + side + "ModifiedFormationContainer", {90, 0, 80, 24});
        auto modifiedLabel = resultMake<ui::Label>(*modified, prefix + "." + side + "ModifiedFormationLabel", {0, 0, 80, 24});
        for (const auto& label : {startingLabel, modifiedLabel}) {
            label->font = latoFont(LatoFace::bold, 14);
            label->textColor = assetColor("azul");
            label->textAlignment = ui::TextAlignment::center;
        }
        return std::tuple{formation, starting, startingLabel, modified, modifiedLabel};
    };
    auto [hf, hs, hsl, hm, hml] = block("home", 16);
    // Starting at 194 with a width of 180 the away block ends at 374, which leaves the same margin
    // of 16 on the right as the home block has on the left.
    auto [af, as, asl, am, aml] = block("away", resultDrawnWidth / 2 - 1);
    af->autoresizingMask = ui::flexibleLeftMargin;
    homeFormationContainer = hf;
    homeStartingFormationContainer = hs;
    homeStartingFormationLabel = hsl;
    homeModifiedFormationContainer = hm;
    homeModifiedFormationLabel = hml;
    awayFormationContainer = af;
    awayStartingFormationContainer = as;
    awayStartingFormationLabel = asl;
    awayModifiedFormationContainer = am;
    awayModifiedFormationLabel = aml;
    // The picture spans 40 to 190, below the module labels that end at 32. This is why the header
    // needs 200 with a sponsor and only 40 without.
    auto sponsor =
        resultMake<pictoran::DownloadableImageView>(*this, prefix + ".sponsorImageView", {16, 40, resultDrawnWidth - 32, 150});
    sponsor->autoresizingMask = ui::flexibleWidth;
    sponsorImageView = sponsor;
    // One recogniser for the view's life; each configuration listens in its own bag.
    auto taps = sponsorTaps_;
    tapRecognizer = std::make_shared<ui::TapGestureRecognizer>([taps](ui::GestureRecognizer&) { taps.accept({}); });
    sponsor->setUserInteractionEnabled(true);
    sponsor->addGestureRecognizer(tapRecognizer);
}

// Every label, flag and opacity is written on each call, so a reused header keeps none of the
// previous ones.
void VelandraSimResultStartersHeader::configure(const VelandraSimResultStartersHeaderViewModel& model) {
    if (auto v = homeStartingFormationLabel.lock()) v->setText(model.homeStartingFormation);
    if (auto v = homeModifiedFormationLabel.lock()) v->setText(model.homeModifiedFormation);
    if (auto v = homeModifiedFormationContainer.lock()) v->setHidden(model.isHomeModifiedFormationHidden);
    if (auto v = homeStartingFormationContainer.lock()) v->setAlpha(model.homeStartingFormationAlpha);
    if (auto v = awayFormationContainer.lock()) v->setHidden(model.isAwayFormationHidden);
    if (auto v = awayStartingFormationLabel.lock()) v->setText(model.awayStartingFormation);
    if (auto v = awayModifiedFormationLabel.lock()) v->setText(model.awayModifiedFormation);
    if (auto v = awayModifiedFormationContainer.lock()) v->setHidden(model.isAwayModifiedFormationHidden);
    if (auto v = awayStartingFormationContainer.lock()) v->setAlpha(model.awayStartingFormationAlpha);
    auto sponsor = sponsorImageView.lock();
    if (!sponsor) return;
    sponsor->setHidden(model.isSponsorHidden);
    // A hidden sponsor ends the work here: no image is fetched, no event is logged and taps have
    // no listener.
    if (model.isSponsorHidden) return;
    sponsor->fetch(model.sponsorImageViewModel, pictoran::ImageDownloader::shared());
    // The event is logged at each configuration that shows a tagged sponsor, so a header
    // configured again when it scrolls back counts again.
    if (model.sponsorItem && model.sponsorItem->analyticsTag)
        FirebaseAnalyticsManager::shared().logEvent(*model.sponsorItem->analyticsTag);
    auto tapped = model.sponsorTapped;
    sponsorTaps_.asObservable().subscribe([tapped](const rx::Void&) { tapped.accept(rx::Void{}); }).disposed(disposeBag);
}

void VelandraSimResultStartersHeader::prepareForReuse() {
    ui::TableViewHeaderFooterView::prepareForReuse();
    // The recogniser stays in place; only the link from its relay to the old model's target is
    // dropped.
    disposeBag = rx::DisposeBag();
}

VelandraSimResultBenchHeader::VelandraSimResultBenchHeader() {
    // The text is fixed and needs no configuration, and the height of 32 matches what
    // heightForHeader answers for this section.
    setFrame({0, 0, resultDrawnWidth, 32});
    auto label = resultMake<ui::Label>(*this, std::string(typeName) + ".label", {0, 0, resultDrawnWidth, 32});
    label->autoresizingMask = ui::flexibleWidth;
    label->setBackgroundColor(assetColor("iceBlueTwo"));
    label->textAlignment = ui::TextAlignment::center;
    label->font = latoFont(LatoFace::bold, 16);
    label->setText("Panchina");
}

// ---- screen

struct VelandraSimResultController::DataSource : ui::TableViewSectionedReloadDataSource<VelandraSimResultSection> {
    DataSource()
        : ui::TableViewSectionedReloadDataSource<VelandraSimResultSection>(
              [](auto&, ui::TableView& table, ui::IndexPath path,
                 const VelandraSimResultPlayerCellViewModel& row) -> std::shared_ptr<ui::TableViewCell> {
                  // Dequeuing by type name relies on the registration in viewDidLoad.
                  auto cell = table.dequeue<VelandraSimResultPlayerCell>(VelandraSimResultPlayerCell::typeName, path);
                  if (cell) cell->configure(row);
                  return cell;
              }) {}
};

VelandraSimResultController::VelandraSimResultController(std::shared_ptr<VelandraSimResultViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), dataSource_(std::make_shared<DataSource>()), viewModel_(std::move(viewModel)) {}

VelandraSimResultController::~VelandraSimResultController() = default;

void VelandraSimResultController::loadView() {
    // The container gives the root the screen's bounds; the table is held by constraints.
    auto root = std::make_shared<ui::View>();
    // A plain list on white, as the platform draws one.
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->setBackgroundColor(ui::Color::white());
    table->accessibilityIdentifier = std::string(typeName) + ".tableView";
    root->addSubview(table);
    // Below the navigation bar, edge to edge otherwise.
    table->translatesAutoresizingMaskIntoConstraints = false;
    // The table is already inside the root at this point, since constraints between two views need
    // a common ancestor.
    layout::activate({
        layout::safeEdgesTo(*table, *root, {}, layout::edges::top),
        layout::edgesTo(*table, *root, {}, layout::edges::sides | layout::edges::bottom),
    });
    // Only a weak pointer is kept: the root owns the table and the controller owns the root.
    tableView = table;
    setView(root);
}

// Prepares the table before the base class's step, so that anything this step starts can already
// dequeue cells and headers.
void VelandraSimResultController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        // The table header is as wide as the view and has a height that is positive but far below
        // a pixel, so it takes no visible room.
        table->setTableHeaderView(
            std::make_shared<ui::View>(ui::Rect{0, 0, view()->frame().size.width, 2.2250738585072014e-308}));
        // Rows are not selected as a whole, because each half reports its own player through its
        // recogniser.
        table->allowsSelection = false;
        table->registerClass<VelandraSimResultPlayerCell>(VelandraSimResultPlayerCell::typeName);
        table->registerHeaderFooterClass<VelandraSimResultStartersHeader>(VelandraSimResultStartersHeader::typeName);
        table->registerHeaderFooterClass<VelandraSimResultBenchHeader>(VelandraSimResultBenchHeader::typeName);
        // shared_from_this needs the controller to be held by a shared_ptr already; otherwise it
        // throws.
        table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    }
    BaseViewController::viewDidLoad();
    setNavigationTitle(*this, localizedString("velandra_sim.title"), "");
}

void VelandraSimResultController::bindOutputs() {
    auto table = tableView.lock();
    // The binding lives in the controller's bag and feeds dataSource_, the same object the header
    // methods read, so rows and headers come from one set of sections.
    if (table && viewModel_) disposeBag.insert(ui::bindSections(viewModel_->data().asObservable(), table, dataSource_));
}

std::optional<double> VelandraSimResultController::heightForHeader(ui::TableView&, int section) {
    const auto& sections = dataSource_->sectionModels();
    // Before the first data there are no sections, so even index 0 falls outside and gets no
    // height.
    if (section < 0 || section >= static_cast<int>(sections.size())) return std::nullopt;
    const auto& header = sections[static_cast<std::size_t>(section)].model.header;
    // The height goes by position while viewForHeader goes by the section's kind, so the two agree
    // as long as the bench is the second section.
    if (section == 1 || !header) return 32;
    // The estimated heights stand for the header's own.
    return header->isSponsorHidden ? 40 : 200;
}

std::shared_ptr<ui::View> VelandraSimResultController::viewForHeader(ui::TableView& table, int section) {
    const auto& sections = dataSource_->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size())) return nullptr;
    const auto& model = sections[static_cast<std::size_t>(section)].model;
    // The bench header is returned as dequeued; only the starters' header has a model to show.
    if (model.kind == VelandraSimResultSectionType::Kind::bench)
        return table.dequeueReusableHeaderFooterView(VelandraSimResultBenchHeader::typeName);
    // The cast gives null when the table hands back nothing or another type, and the table then
    // gets no header view.
    auto header = std::dynamic_pointer_cast<VelandraSimResultStartersHeader>(
        table.dequeueReusableHeaderFooterView(VelandraSimResultStartersHeader::typeName));
    if (header && model.header) header->configure(*model.header);
    return header;
}

} // namespace drovo
