/*
 * Turns a team's players into sorted, ready-to-show table rows and opens a player's detail when
 * his row is tapped. The row model settles the texts, colours and hidden flags from the player's
 * status, so the cell only copies them into its views. Rows travel from the view model's
 * observable through the controller's wiring, which is the table's data source and delegate. Taps
 * travel back through a relay the wiring copies from the view model, whose own subscription opens
 * the detail on the reference controller. `make` sets that controller, and `loadView` must have
 * made the table before `bindOutputs` can connect anything.
 */
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterViewModel.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/FormationPlayerPresentation.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterCell.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterController.hpp"
#include "Core/Scenes/Shared/Players/PlayerPictureURL.hpp"
#include "Core/Scenes/Shared/Players/SetLineupPlayerRolesView.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

ui::Color setLineupRosterRGB(double r, double g, double b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

// Rounded to two decimals first, so 6.127 shows 6.13.
std::string setLineupRosterRoundedAverage(double value) {
    // Rounding goes through text: 6.127 is printed as "6.13" and read back as 6.13, then shortened
    // for display. Both calls use the same C locale, so a decimal comma survives the round trip.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    char* end = nullptr;
    double rounded = std::strtod(buffer, &end);
    // `strtod` leaves `end` at the start when it finds no number; the average then counts as 0.
    if (end == buffer) rounded = 0;
    return setLineupShortNumber(rounded);
}

} // namespace

// The initialisers describe a row with neither availability line nor chance bar: "nd" texts, clear
// colours, and the hidden flags left true by the header. The switch then opens at most one of the
// two containers, which matters because the cell draws them in the same place.
SetLineupRosterCellViewModel::SetLineupRosterCellViewModel(const FormationPlayer& p)
    : roles(p.roles),
      playerId(p.id),
      playerImage(playerPictureURL(p)),
      playerName(p.name),
      match(setLineupMatchText(p)),
      averageGrade(setLineupRosterRoundedAverage(p.averageVote)),
      averageFantaGrade(setLineupShortNumber(p.averageFantavote)),
      playingPercentual("nd"),
      percentageColor(ui::Color::clear()),
      percentageBarColor(ui::Color::clear()),
      unavailableReason("nd"),
      unavailableLabelColor(ui::Color::clear()),
      player(p) {
    switch (p.status) {
    case FormationPlayerStatus::injured:
    case FormationPlayerStatus::banned:
    case FormationPlayerStatus::notCalled:
        availabilityContainerisHidden = false;
        availabilityicon = setLineupStatusIcon(p);
        unavailableReason = p.status == FormationPlayerStatus::injured  ? "Infortunato"
                            : p.status == FormationPlayerStatus::banned ? "Squalificato"
                                                                        : "Non convocato";
        // Grey-blue for a player not called up, red for an injured or banned one.
        unavailableLabelColor =
            p.status == FormationPlayerStatus::notCalled ? setLineupRosterRGB(125, 145, 179) : setLineupRosterRGB(255, 59, 59);
        break;
    case FormationPlayerStatus::isPlaying: {
        const auto n = p.playingPercentual;
        const auto t = p.teamIndex;
        percentageContainerIsHidden = false;
        playingPercentual = std::to_string(n) + "%";
        // The unfilled part of the 96-point track: a chance of 65 gives 0.35 * 96 = 33.6, leaving
        // 62.4 points filled. The cast keeps the division in floating point; 100 and above give
        // zero or a negative inset.
        percentage = (1 - static_cast<double>(n) / 100) * 96;
        // An index above 11, or index 0 with some chance, is the from-the-bench case: grey bar,
        // dark blue text and the icon. So index 14 at 90% is grey however high the chance.
        if (t > 11 || (t == 0 && n >= 1)) {
            percentageBarColor = setLineupRosterRGB(163, 179, 204);
            percentageColor = setLineupRosterRGB(29, 66, 124);
            benchIconIsHidden = false;
        } else {
            // Indexes above 11 are already gone, so green means 1 to 11 with at least 65%: index 5
            // is green at 65 and orange at 64. Index 0 with a chance of 0 also lands here, orange
            // on a bar of no width.
            percentageBarColor = t >= 1 && n >= 65 ? setLineupRosterRGB(72, 217, 43) : setLineupRosterRGB(235, 155, 45);
            percentageColor = ui::Color::white();
        }
        break;
    }
    // Any other status keeps both containers hidden.
    default: break;
    }
}

// Builds the views once per cell; `configure` later changes only their contents. The shared
// pointers here are locals, so a view outlives the constructor only through the view tree it is
// added to.
SetLineupRosterCell::SetLineupRosterCell() : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    // Drawn at 320 wide: the texts take what a wider row gives, the grades keep to its trailing edge.
    setFrame({0, 0, 320, 88});
    const std::string prefix = std::string(typeName) + ".";
    auto label = [&](const std::string& outlet, ui::Rect f, double size) {
        auto l = std::make_shared<ui::Label>(f);
        l->accessibilityIdentifier = prefix + outlet;
        l->font = latoFont(LatoFace::bold, size);
        return l;
    };
    auto roles = std::make_shared<SetLineupPlayerRolesView>(ui::Rect{12, 12, 18, 60});
    roles->accessibilityIdentifier = prefix + "playerRolesView";
    auto photo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{36, 18, 48, 48});
    photo->accessibilityIdentifier = prefix + "playerImage";
    auto name = label("playerNameLabel", {92, 10, 134, 20}, 15);
    auto matchText = label("matchLabel", {92, 30, 134, 16}, 12);
    name->autoresizingMask = ui::flexibleWidth;
    matchText->autoresizingMask = ui::flexibleWidth;
    auto grades = std::make_shared<ui::View>(ui::Rect{230, 10, 78, 20});
    grades->autoresizingMask = ui::flexibleLeftMargin;
    grades->accessibilityIdentifier = prefix + "gradesContainer";
    auto grade = label("averageGradeLabel", {0, 0, 38, 20}, 13);
    auto fanta = label("averageFantaGradeLabel", {40, 0, 38, 20}, 13);
    grades->addSubview(grade);
    grades->addSubview(fanta);
    // Same origin as the chance track below: the two are alternatives, and the row model's hidden
    // flags decide which one shows.
    auto availability = std::make_shared<ui::View>(ui::Rect{92, 52, 200, 20});
    availability->accessibilityIdentifier = prefix + "availabilityContainer";
    auto icon = std::make_shared<ui::ImageView>(ui::Rect{0, 2, 16, 16});
    icon->accessibilityIdentifier = prefix + "availabilityIcon";
    auto reason = label("availabilityReasonLabel", {20, 0, 180, 20}, 12);
    availability->addSubview(icon);
    availability->addSubview(reason);
    // The width must stay equal to the 96 the row model multiplies by, or the bar's inset no
    // longer matches the percentage. No resizing mask is set, unlike on the name and match labels.
    auto track = std::make_shared<ui::View>(ui::Rect{92, 52, 96, 20});
    track->accessibilityIdentifier = prefix + "percentageContainer";
    track->setBackgroundColor(setLineupRosterRGB(237, 241, 247));
    auto bar = std::make_shared<ui::View>(ui::Rect{0, 0, 96, 20});
    bar->accessibilityIdentifier = prefix + "percentageBar";
    auto percentageText = label("percentageLabel", {4, 0, 60, 20}, 12);
    // The bar goes in before the text, so the percentage is drawn over it.
    track->addSubview(bar);
    track->addSubview(percentageText);
    auto bench = std::make_shared<ui::ImageView>(ui::Rect{194, 54, 16, 16});
    bench->accessibilityIdentifier = prefix + "fromBenchIcon";
    // Without the named image the icon view stays empty, but it still exists for `configure` to
    // show or hide.
    if (auto mark = ui::Image::named("sf_is")) bench->image = mark;
    // The casts give the list a single element type, since the views are of different classes.
    for (ui::ViewPtr v : {ui::ViewPtr(roles), ui::ViewPtr(photo), ui::ViewPtr(name), ui::ViewPtr(matchText), ui::ViewPtr(grades),
                          ui::ViewPtr(availability), ui::ViewPtr(track), ui::ViewPtr(bench)})
        addSubview(v);
    // The outlets are weak, so they must be taken while the locals still hold the views, and every
    // later use has to lock them first.
    playerRolesView = roles;
    playerImage = photo;
    playerNameLabel = name;
    matchLabel = matchText;
    gradesContainer = grades;
    averageGradeLabel = grade;
    averageFantaGradeLabel = fanta;
    availabilityContainer = availability;
    availabilityIcon = icon;
    availabilityReasonLabel = reason;
    percentageContainer = track;
    percentageBar = bar;
    percentageLabel = percentageText;
    fromBenchIcon = bench;
}

// Writes every outlet on every call, hidden flags and clear colours included. A reused cell would
// otherwise keep the previous player's bar, icon or reason, so a new outlet should be set here for
// all statuses too.
void SetLineupRosterCell::configure(const SetLineupRosterCellViewModel& model) {
    if (auto v = playerRolesView.lock()) v->configure(model.roles);
    if (auto v = playerImage.lock()) v->fetchImage(model.playerImage, pictoran::ImageDownloader::shared());
    if (auto v = playerNameLabel.lock()) v->setText(model.playerName);
    if (auto v = matchLabel.lock()) v->setAttributedText(model.match);
    if (auto v = gradesContainer.lock()) v->setHidden(false);
    if (auto v = averageGradeLabel.lock()) v->setText(model.averageGrade);
    if (auto v = averageFantaGradeLabel.lock()) v->setText(model.averageFantaGrade);
    if (auto v = percentageContainer.lock()) v->setHidden(model.percentageContainerIsHidden);
    if (auto v = availabilityContainer.lock()) v->setHidden(model.availabilityContainerisHidden);
    if (auto v = availabilityIcon.lock()) v->image = model.availabilityicon;
    if (auto v = availabilityReasonLabel.lock()) {
        v->setText(model.unavailableReason);
        v->textColor = model.unavailableLabelColor;
    }
    if (auto v = percentageBar.lock()) v->setBackgroundColor(model.percentageBarColor);
    if (auto v = percentageLabel.lock()) {
        // White reads on no bar colour of a likely starter (light green,
        // orange): the row's ink stays only where it reads on its bar.
        v->textColor = readableInk(model.percentageBarColor, model.percentageColor);
        v->setText(model.playingPercentual);
    }
    // Only the inset is stored here; the bar gets its new width in `layoutSubviews`, which the
    // layout request at the end brings about.
    percentageBarTailingConstraint = model.percentage;
    if (auto v = fromBenchIcon.lock()) v->setHidden(model.benchIconIsHidden);
    setNeedsLayout();
}

// Only the photo needs its own reset, since it is fetched through a downloader; the rest is
// overwritten by the next `configure`.
void SetLineupRosterCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    if (auto v = playerImage.lock()) v->prepareForReuse();
}

// Sizes the bar after the base class has laid out the row. At 70% the inset is 28.8, so the bar is
// 67.2 wide on the 96-point track; an inset larger than the track gives width 0 rather than a
// negative one.
void SetLineupRosterCell::layoutSubviews() {
    BaseXIBTableCell::layoutSubviews();
    auto track = percentageContainer.lock();
    auto bar = percentageBar.lock();
    if (!track || !bar) return;
    // A chance over 100 runs past the track, as the unclamped inset says.
    bar->setFrame({0, 0, std::max(0.0, track->bounds().width() - percentageBarTailingConstraint), track->bounds().height()});
}

// Held by a shared pointer so that the tap subscription can refer to it weakly. The controller
// owns the view model, so the way back to the controller is weak to avoid a cycle. The bag is the
// last member and is therefore destroyed first, before the relay it subscribes to.
struct SetLineupRosterViewModel::Impl {
    std::vector<FormationPlayer> players;
    rx::PublishRelay<std::int64_t> playerTapped;
    std::weak_ptr<ui::ViewController> referenceController;
    rx::DisposeBag disposeBag;
};

SetLineupRosterViewModel::SetLineupRosterViewModel(std::vector<FormationPlayer> players) : impl_(std::make_shared<Impl>()) {
    impl_->players = std::move(players);
    // The subscription is kept in this same state's bag; a strong capture would make the state
    // keep itself alive.
    std::weak_ptr<Impl> weak = impl_;
    impl_->playerTapped.asObservable()
        .subscribe([weak](std::int64_t playerId) {
            auto self = weak.lock();
            // A tap does nothing when the state or the screen is gone, or when no screen was set.
            if (auto screen = self ? self->referenceController.lock() : nullptr) showPlayerDetail(*screen, playerId);
        })
        .disposed(impl_->disposeBag);
}

SetLineupRosterViewModel::~SetLineupRosterViewModel() = default;

// Returns a copy, and taps sent into it must reach the subscription made in the constructor: the
// copy has to feed the same stream as the original.
rx::PublishRelay<std::int64_t> SetLineupRosterViewModel::playerTapped() const { return impl_->playerTapped; }

// Makes the rows afresh on each call and sorts them with the shared player order, which depends on
// the league type read at that moment.
std::vector<SetLineupRosterCellViewModel> SetLineupRosterViewModel::rows() const {
    std::vector<SetLineupRosterCellViewModel> rows;
    for (const auto& player : impl_->players) rows.emplace_back(player);
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    // Stable insertion: undecided pairs keep their order.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Copied out first, because the shifting below overwrites position i. Lists of no or one
        // row never enter the loop.
        auto row = rows[i];
        std::size_t j = i;
        // Moves left only past rows this one strictly comes before. With A, B, C where C precedes
        // B but not A, B shifts to index 2 and C lands at index 1.
        while (j > 0 && setLineupPlayerComesFirst(row.player, false, rows[j - 1].player, false, velandra)) {
            rows[j] = rows[j - 1];
            --j;
        }
        rows[j] = row;
    }
    return rows;
}

// Captures a copy of the players instead of `this`, so the observable stays usable after the view
// model is destroyed. Sorting waits for the subscription, and each subscriber gets one list, built
// by a temporary view model.
rx::Observable<std::vector<SetLineupRosterCellViewModel>> SetLineupRosterViewModel::players() const {
    auto players = impl_->players;
    return rx::Observable<std::vector<SetLineupRosterCellViewModel>>::deferred([players] {
        return rx::Observable<std::vector<SetLineupRosterCellViewModel>>::just(SetLineupRosterViewModel(players).rows());
    });
}

// Null before a controller is set and after it has been destroyed.
std::shared_ptr<ui::ViewController> SetLineupRosterViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
void SetLineupRosterViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

struct SetLineupRosterController::Wiring : RowsDataSource<SetLineupRosterCell, SetLineupRosterCellViewModel>,
                                           ui::TableViewDelegate {
    rx::PublishRelay<std::int64_t> playerTapped;
    // Matches the height the cell is drawn at, so its fixed frames fit the row.
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return 88; }
    void didSelectRow(ui::TableView&, ui::IndexPath p) override {
        // A path with no row behind it sends nothing.
        if (const auto* picked = row(p)) playerTapped.accept(picked->playerId);
    }
};

SetLineupRosterController::SetLineupRosterController(std::shared_ptr<SetLineupRosterViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)), wiring_(std::make_shared<Wiring>()) {
    // Tests the member, since the parameter has been moved from. Without a view model the wiring
    // keeps a relay of its own that nobody here listens to.
    if (viewModel_) wiring_->playerTapped = viewModel_->playerTapped();
}

// The constructor is private, hence the plain `new`. The view model can only be given the screen
// once a shared pointer owns it, so that step is done here and not in the constructor.
std::shared_ptr<SetLineupRosterController> SetLineupRosterController::make(std::shared_ptr<SetLineupRosterViewModel> viewModel,
                                                                           std::shared_ptr<ui::View> tableHeaderView) {
    std::shared_ptr<SetLineupRosterController> screen(new SetLineupRosterController(viewModel));
    screen->tableHeaderView = std::move(tableHeaderView);
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupRosterController::~SetLineupRosterController() = default;

void SetLineupRosterController::loadView() {
    // The container gives the root the screen's size; the table fills it.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(root->bounds(), ui::TableViewStyle::plain);
    table->autoresizingMask = ui::flexibleSize;
    table->accessibilityIdentifier = std::string(typeName) + ".tableView";
    root->addSubview(table);
    // A weak outlet: the table is kept alive by the root view, not by this member.
    tableView = table;
    setView(std::move(root));
}

void SetLineupRosterController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The title is the team of the stored login, not something taken from the view model; it stays
    // empty when there is no login or the team is not found.
    std::string title;
    if (auto login = RLM_Login::current())
        if (auto team = RLM_Fantasquadre::find(login->id_squadra())) title = team->nome();
    setNavigationTitle(*this, title, localizedString("set_lineup_roster_subtitle"));
    if (auto table = tableView.lock()) {
        // The cell class has to be registered under its type name before the table is asked for
        // rows by that identifier.
        table->registerClass<SetLineupRosterCell>(SetLineupRosterCell::typeName);
        table->setTableHeaderView(tableHeaderView);
        table->setTableFooterView(std::make_shared<ui::View>());
    }
}

void SetLineupRosterController::bindOutputs() {
    auto table = tableView.lock();
    // Without a loaded table or a view model the screen stays unbound, with no rows and no taps.
    if (!table || !viewModel_) return;
    // The wiring is connected before the subscription, because the rows may arrive during the
    // `subscribe` call itself.
    table->setDataSource(wiring_);
    table->setDelegate(wiring_);
    // The callback holds neither object alive; rows that arrive after either is gone are dropped.
    std::weak_ptr<Wiring> weakWiring = wiring_;
    std::weak_ptr<ui::TableView> weakTable = table;
    disposeBag.insert(
        viewModel_->players().subscribe([weakWiring, weakTable](const std::vector<SetLineupRosterCellViewModel>& rows) {
            auto wiring = weakWiring.lock();
            auto table = weakTable.lock();
            if (!wiring || !table) return;
            wiring->show(*table, rows);
        }));
}

} // namespace drovo
