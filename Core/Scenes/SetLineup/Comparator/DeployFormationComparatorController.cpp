/*
 * Builds the screen that sets two players side by side and the roster screen on which one side is
 * picked. In both, a factory creates the controller and hands it to its view model, loadView lays
 * out the views, viewDidLoad prepares the table, and bindOutputs copies the model's streams into
 * the views. Input goes the other way through relays: taps on the two cards, or a picked roster
 * row. The view tree owns most of the views and the controllers keep weak pointers to them, so the
 * code locks a pointer before each use. Rows reach a table through the controller's wiring object,
 * which is its data source.
 */
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorPlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorStatsCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorViewModel.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// Touch is off so that a tap on the text reaches the card or row beneath. The frame is in the
// coordinates of the view the label is added to.
std::shared_ptr<ui::Label> comparatorScreenLabel(ui::Identifier::Set identifier, ui::Rect frame, double size = 14) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, size);
    label->setUserInteractionEnabled(false);
    return label;
}

} // namespace

namespace deploy_formation_comparator_controller {

// A roster row of the chooser: name and match; dimmed without a chance of playing.
class DeployFormationComparatorChooseCell : public ui::TableViewCell {
public:
    // Serves as the reuse identifier too: the chooser's viewDidLoad registers the class under this
    // same string, so the two must stay equal.
    static constexpr const char* typeName = "ComparatorPlayerCell";
    DeployFormationComparatorChooseCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
        // Drawn at 320 wide; the texts follow the row's width.
        setFrame({0, 0, 320, 64});
        // The locals hold the labels until addSubview; after the constructor the row's view tree
        // keeps them alive and the members are weak.
        auto name = comparatorScreenLabel(std::string(typeName) + ".name", {16, 10, 288, 22}, 15);
        auto match = comparatorScreenLabel(std::string(typeName) + ".match", {16, 34, 288, 18}, 12);
        name->autoresizingMask = ui::flexibleWidth;
        match->autoresizingMask = ui::flexibleWidth;
        addSubview(name);
        addSubview(match);
        nameLabel = name;
        matchLabel = match;
    }
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> nameLabel, matchLabel;
    // Rows are reused, so each property is written on every call, the full alpha included;
    // otherwise a row once dimmed would stay dimmed for the next player.
    void configure(const FormationPlayer& player) {
        if (auto l = nameLabel.lock()) l->setText(player.name);
        if (auto l = matchLabel.lock()) l->setText(player.teamA + " - " + player.teamB);
        // A percentage of 0 gives alpha 0.5, while 1 or more gives 1. Only the look changes:
        // didSelectRow still reports a dimmed row, and refusing the player is left to the view
        // model.
        setAlpha(player.playingPercentual < 1 ? 0.5 : 1);
    }
};

} // namespace deploy_formation_comparator_controller

// ---- player card

DeployFormationComparatorPlayerView::DeployFormationComparatorPlayerView(ui::Rect frame, ui::Identifier::Set identifier)
    : ui::Control(frame) {
    // The parts take the card's identifier text plus a suffix and keep its `where`, so the two
    // cards of one screen have distinct part names.
    accessibilityIdentifier = identifier;
    auto placeholder = std::make_shared<ui::ImageView>(ui::Rect{0, 0, frame.width(), 100});
    placeholder->accessibilityIdentifier = ui::Identifier::Set(identifier.text + ".placeholder", identifier.where);
    placeholder->image = ui::Image::named("comparator_player_placeholder");
    placeholder->setUserInteractionEnabled(false);
    // The photo has the same frame as the placeholder, and bind shows one of the two at a time.
    auto photo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, frame.width(), 100});
    photo->accessibilityIdentifier = ui::Identifier::Set(identifier.text + ".photo", identifier.where);
    photo->setUserInteractionEnabled(false);
    // The icon sits flush with the top right corner: on a card 136 wide it starts at x = 112.
    auto action = std::make_shared<ui::ImageView>(ui::Rect{frame.width() - 24, 0, 24, 24});
    action->image = ui::Image::named("comparator_player_action");
    action->setUserInteractionEnabled(false);
    auto name = comparatorScreenLabel({identifier.text + ".name", identifier.where}, {0, 104, frame.width(), 20});
    auto match = comparatorScreenLabel({identifier.text + ".match", identifier.where}, {0, 126, frame.width(), 16}, 12);
    // The order of the list is the stacking order, back to front: the action icon must come after
    // the photo or the photo would cover it.
    for (ui::ViewPtr v :
         {ui::ViewPtr(placeholder), ui::ViewPtr(photo), ui::ViewPtr(action), ui::ViewPtr(name), ui::ViewPtr(match)})
        addSubview(v);
    playerPlaceholderView = placeholder;
    playerImageView = photo;
    playerActionImageView = action;
    playerNameLabel = name;
    playerMatchLabel = match;
}

// Runs on each new card for the same view, so it sets both visibility flags every time; a side can
// go from empty to filled and back.
void DeployFormationComparatorPlayerView::bind(const DeployFormationComparatorPlayerViewModel& model) {
    if (auto v = playerPlaceholderView.lock()) v->setHidden(!model.isEmpty);
    if (auto v = playerImageView.lock()) {
        v->setHidden(model.isEmpty);
        // The image view outlives the player it shows, so it is reset before the next fetch is
        // started. The fetch also runs for an empty card, whose photo is hidden.
        v->prepareForReuse();
        v->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    }
    if (auto v = playerNameLabel.lock()) v->setText(model.name);
    if (auto v = playerMatchLabel.lock()) v->setText(model.match);
    accessibilityLabel = model.name;
}

// ---- statistics row

DeployFormationComparatorStatsCell::DeployFormationComparatorStatsCell()
    : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    // Drawn at 320 wide: the values keep to the edges, the description takes the middle.
    setFrame({0, 0, 320, 40});
    const std::string prefix = std::string(typeName) + ".";
    // The columns are 16 to 76, 80 to 240 and 244 to 304. In a row 375 wide the extra 55 goes to
    // the description's width and to the right value's left margin, giving 80 to 295 and 299 to
    // 359, so the gaps of 4 and the edge of 16 remain.
    auto left = comparatorScreenLabel(prefix + "leftValueLabel", {16, 10, 60, 20});
    auto description = comparatorScreenLabel(prefix + "valueDescriptionLabel", {80, 10, 160, 20}, 13);
    description->textAlignment = ui::TextAlignment::center;
    description->autoresizingMask = ui::flexibleWidth;
    auto right = comparatorScreenLabel(prefix + "rightValueLabel", {244, 10, 60, 20});
    right->autoresizingMask = ui::flexibleLeftMargin;
    right->textAlignment = ui::TextAlignment::right;
    addSubview(left);
    addSubview(description);
    addSubview(right);
    leftValueLabel = left;
    valueDescriptionLabel = description;
    rightValueLabel = right;
}

// Fills all three labels each time, since a reused row still carries the texts of another
// statistic.
void DeployFormationComparatorStatsCell::configure(const DeployFormationComparatorStatsCellViewModel& model) {
    if (auto l = valueDescriptionLabel.lock()) l->setText(model.valueName);
    if (auto l = leftValueLabel.lock()) l->setText(model.firstValue);
    if (auto l = rightValueLabel.lock()) l->setText(model.secondValue);
    // Joins the row into one spoken sentence, because the bare values do not tell which side they
    // belong to. With "Gol", "3" and "5" it reads "Gol, Primo giocatore: 3, Secondo giocatore: 5".
    accessibilityLabel = model.valueName + ", Primo giocatore: " + model.firstValue + ", Secondo giocatore: " + model.secondValue;
}

// ---- comparator screen

struct DeployFormationComparatorController::Wiring
    : RowsDataSource<DeployFormationComparatorStatsCell, DeployFormationComparatorStatsCellViewModel> {};

// The wiring exists from construction on, so viewDidLoad and the rows stream can use it without a
// check. A null view model is accepted, and the bind methods then do nothing.
DeployFormationComparatorController::DeployFormationComparatorController(
    std::shared_ptr<DeployFormationComparatorViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)), wiring_(std::make_shared<Wiring>()) {}

// The view model needs a shared pointer to the screen, which cannot be had inside the constructor;
// hence this second step. Code that later calls shared_from_this also depends on the screen being
// owned this way.
std::shared_ptr<DeployFormationComparatorController> DeployFormationComparatorController::make(
    std::shared_ptr<DeployFormationComparatorViewModel> viewModel) {
    // The pointer is copied into the constructor, not moved, because it is used again on the next
    // line.
    std::shared_ptr<DeployFormationComparatorController> screen(new DeployFormationComparatorController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

DeployFormationComparatorController::~DeployFormationComparatorController() = default;

// Views are created as strong locals, linked into the tree, then noted in weak members. A view
// that is not added to the tree would be gone when this method returns.
void DeployFormationComparatorController::loadView() {
    const std::string prefix = std::string(typeName) + ".";
    // Drawn at 320 by 680; the cards keep to the sides, the rest follows the screen's width.
    constexpr double width = 320;
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, width, 680});
    root->setBackgroundColor(ui::Color::white());
    // Both cards are 136 wide with 16 at the edges and 16 between them (16 to 152, 168 to 304). On
    // a wider screen they keep their size and only the gap in the middle grows.
    auto first = std::make_shared<DeployFormationComparatorPlayerView>(ui::Rect{16, 16, 136, 144}, prefix + "firstPlayer");
    auto second = std::make_shared<DeployFormationComparatorPlayerView>(ui::Rect{168, 16, 136, 144}, prefix + "secondPlayer");
    first->autoresizingMask = ui::flexibleRightMargin;
    second->autoresizingMask = ui::flexibleLeftMargin;
    auto best = comparatorScreenLabel(prefix + "bestPlayerNameLabel", {16, 172, width - 32, 24}, 16);
    best->textAlignment = ui::TextAlignment::center;
    auto range = std::make_shared<ui::View>(ui::Rect{16, 204, width - 32, 12});
    range->accessibilityIdentifier = prefix + "rangeContainer";
    // The bar is drawn in the best player's colour on a light track, so that
    // how far it leans reads against the whole it could fill.
    range->setBackgroundColor(ui::Color::hex(0xE6E9EF));
    // Starts with no width, so nothing of the bar shows until rangeValue delivers. It gets no
    // resizing mask, since its width is a share of the container worked out in bindOutputs.
    auto bar = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 12});
    bar->accessibilityIdentifier = prefix + "rangeBar";
    bar->setBackgroundColor(ui::Color::hex(0xFF554D));
    range->layer().cornerRadius = 6;
    bar->layer().cornerRadius = 6;
    range->addSubview(bar);
    // The alert and the statistics start at the same height, 232, and take each other's place; the
    // model's hideAlert and hideStats decide which one is seen.
    auto alert = std::make_shared<ui::View>(ui::Rect{16, 232, width - 32, 64});
    alert->accessibilityIdentifier = prefix + "alertView";
    // The alert is 288 wide, so a label of 264 starting at 12 leaves 12 on the right as well.
    auto alertText = comparatorScreenLabel(prefix + "alertLabel", {12, 8, width - 56, 48}, 13);
    alertText->autoresizingMask = ui::flexibleWidth;
    // Zero lifts the limit on lines, so the text wraps within the 48 points of height.
    alertText->numberOfLines = 0;
    alertText->setText(localizedString("comparator.goalkeeper_alert"));
    alert->addSubview(alertText);
    auto stats = std::make_shared<ui::View>(ui::Rect{0, 232, width, 400});
    stats->accessibilityIdentifier = prefix + "statsView";
    auto caption = comparatorScreenLabel(prefix + "statsLabel", {16, 0, width - 32, 24}, 15);
    // The height of 0 is a start value: the content size observer set in viewDidLoad gives the
    // table its height once it has rows.
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 28, width, 0}, ui::TableViewStyle::plain);
    // The raw pointers live for this loop only, while the locals above own the views. The bar is
    // left out on purpose of its computed width.
    for (ui::View* v :
         std::initializer_list<ui::View*>{best.get(), range.get(), alert.get(), stats.get(), caption.get(), table.get()})
        v->autoresizingMask = ui::flexibleWidth;
    table->accessibilityIdentifier = prefix + "statsTableView";
    stats->addSubview(caption);
    stats->addSubview(table);
    // Added back to front, so the statistics lie in front of the alert where the two overlap.
    for (ui::ViewPtr v :
         {ui::ViewPtr(first), ui::ViewPtr(second), ui::ViewPtr(best), ui::ViewPtr(range), ui::ViewPtr(alert), ui::ViewPtr(stats)})
        root->addSubview(v);
    firstPlayerComparatorView = first;
    secondPlayerComparatorView = second;
    bestPlayerNameLabel = best;
    rangeContainer = range;
    rangeBar = bar;
    alertView = alert;
    statsView = stats;
    statsLabel = caption;
    statsTableView = table;
    setView(std::move(root));
}

void DeployFormationComparatorController::viewDidLoad() {
    // The pointer locks only after loadView has built the tree; without a table this block is
    // skipped.
    if (auto table = statsTableView.lock()) {
        table->registerClass<DeployFormationComparatorStatsCell>(DeployFormationComparatorStatsCell::typeName);
        table->setDataSource(wiring_);
        // The callback holds the screen and the table weakly. A strong pointer to the table in its
        // own observer would keep the table alive through itself.
        std::weak_ptr<DeployFormationComparatorController> weak =
            std::static_pointer_cast<DeployFormationComparatorController>(shared_from_this());
        std::weak_ptr<ui::TableView> weakTable = table;
        // The table is as tall as its rows.
        table->observeContentSize([weak, weakTable](ui::Size size) {
            auto self = weak.lock();
            auto table = weakTable.lock();
            if (!self || !table) return;
            // The height is stored on every report, even when the frame already fits.
            self->statsTableViewHeight = size.height;
            const auto f = table->frame();
            // The frame is set only on a real change, so that resizing does not set off further
            // rounds of the same report. Going from 0 to 120 sets it once; a second report of 120
            // leaves it alone.
            if (f.height() != size.height) table->setFrame({f.minX(), f.minY(), f.width(), size.height});
        });
    }
    // Called after the table has its cell class and data source, so whatever the base class starts
    // finds the table ready for rows.
    BaseViewController::viewDidLoad();
    setNavigationTitle(*this, localizedString("comparator"), "");
    if (auto alert = alertView.lock()) {
        alert->layer().borderWidth = 1;
        // Dividing by 255.0 keeps the fraction: 0xC4 is 196 and gives about 0.77, where
        // whole-number division would give 0.
        alert->layer().borderColor = ui::Color(0xFF / 255.0, 0xC4 / 255.0, 0);
    }
}

// Subscriptions go into disposeBag and so end with it. The closures capture the screen weakly,
// because the screen owns the view model and a strong capture could close a ring of ownership.
// `vm` is a plain reference for use within this method and must not be captured.
void DeployFormationComparatorController::bindOutputs() {
    if (!viewModel_) return;
    auto& vm = *viewModel_;
    std::weak_ptr<DeployFormationComparatorController> weak =
        std::static_pointer_cast<DeployFormationComparatorController>(shared_from_this());
    disposeBag.insert(vm.hideAlert().subscribe([weak](bool hidden) {
        if (auto self = weak.lock())
            if (auto v = self->alertView.lock()) v->setHidden(hidden);
    }));
    // Independent of hideAlert above: nothing here keeps the two flags opposite, so the model has
    // to send a fitting pair.
    disposeBag.insert(vm.hideStats().subscribe([weak](bool hidden) {
        if (auto self = weak.lock())
            if (auto v = self->statsView.lock()) v->setHidden(hidden);
    }));
    disposeBag.insert(vm.leftPlayerViewModel().subscribe([weak](const DeployFormationComparatorPlayerViewModel& card) {
        if (auto self = weak.lock())
            if (auto v = self->firstPlayerComparatorView.lock()) v->bind(card);
    }));
    disposeBag.insert(vm.rightPlayerViewModel().subscribe([weak](const DeployFormationComparatorPlayerViewModel& card) {
        if (auto self = weak.lock())
            if (auto v = self->secondPlayerComparatorView.lock()) v->bind(card);
    }));
    // One colour drives the name and the bar, which ties the bar to the player named above it.
    // Until the first value the bar keeps its colour from loadView.
    disposeBag.insert(vm.bestPlayerColor().subscribe([weak](const ui::Color& colour) {
        auto self = weak.lock();
        if (!self) return;
        if (auto l = self->bestPlayerNameLabel.lock()) l->textColor = colour;
        if (auto bar = self->rangeBar.lock()) bar->setBackgroundColor(colour);
    }));
    disposeBag.insert(vm.bestPlayerName().subscribe([weak](const std::string& name) {
        auto self = weak.lock();
        auto label = self ? self->bestPlayerNameLabel.lock() : nullptr;
        if (!label) return;
        // The new name fades in over half a second. The block holds the label and a copy of the
        // name, so both last until it has run.
        ui::View::transition(label, 0.5, ui::transitionCrossDissolve, [label, name] { label->setText(name); });
    }));
    disposeBag.insert(vm.statsDescription().subscribe([weak](const std::string& text) {
        if (auto self = weak.lock())
            if (auto l = self->statsLabel.lock()) l->setText(text);
    }));
    // The rows go to the data source together with the table. The new content size then reaches
    // the observer from viewDidLoad, which fits the table's height.
    disposeBag.insert(vm.statsElements().subscribe([weak](const std::vector<DeployFormationComparatorStatsCellViewModel>& rows) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->statsTableView.lock()) self->wiring_->show(*table, rows);
    }));
    disposeBag.insert(vm.rangeValue().subscribe([weak](int value) {
        auto self = weak.lock();
        if (!self) return;
        // Layout comes first so that the container has its width on this screen; otherwise the
        // share could be taken from the drawn 288.
        self->view()->layoutIfNeeded();
        auto container = self->rangeContainer.lock();
        auto bar = self->rangeBar.lock();
        if (!container || !bar) return;
        // Twelve steps of thirteen: the bar never fills its container.
        self->rangeWidthConstraint = value / 13.0 * container->bounds().width();
        // With a container of 288, a value of 6 gives about 133 and 12 gives about 266; 0 empties
        // the bar. The divisor 13.0 matters, as 6 / 13 in whole numbers is 0. The value is not
        // clamped here, so the model must keep it in range.
        const double width = self->rangeWidthConstraint;
        ui::View::animate(0.5, [bar, width] {
            // The frame is read inside the block, so only the width changes and the position and
            // height stay as they are then.
            const auto f = bar->frame();
            bar->setFrame({f.minX(), f.minY(), width, f.height()});
        });
    }));
}

// Turns a tap on a card into an empty event on that side's relay. What follows, such as opening
// the roster, is not decided here.
void DeployFormationComparatorController::bindInputs() {
    if (!viewModel_) return;
    auto attach = [](const std::weak_ptr<DeployFormationComparatorPlayerView>& weakView,
                     std::shared_ptr<ui::TapGestureRecognizer>& tap, rx::PublishRelay<rx::Void> relay) {
        auto view = weakView.lock();
        if (!view) return;
        // The recognizer is kept in a member and created once, but each call adds another target.
        // Binding twice would therefore report one tap twice.
        if (!tap) tap = std::make_shared<ui::TapGestureRecognizer>();
        // The relay is captured by value, so the closure neither refers to the screen nor depends
        // on the lifetime of the parameter.
        tap->addTarget([relay](ui::GestureRecognizer&) { relay.accept(rx::Void{}); });
        view->addGestureRecognizer(tap);
    };
    attach(firstPlayerComparatorView, firstTap_, viewModel_->leftPlayerViewSelected());
    attach(secondPlayerComparatorView, secondTap_, viewModel_->rightPlayerViewSelected());
}

// ---- chooser

struct DeployFormationComparatorChoosePlayerController::Wiring
    : RowsDataSource<deploy_formation_comparator_controller::DeployFormationComparatorChooseCell, FormationPlayer>,
      ui::TableViewDelegate {
    // Replaced by the view model's relay in the controller's constructor. Without a view model
    // this default stays, and a pick reaches no subscriber.
    rx::PublishRelay<FormationPlayer> selected;
    // Equal to the height the row is drawn at, where the match label ends at 52; change both
    // together.
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return 64; }
    // The index is looked up in the rows last shown, and an index without a row is ignored. The
    // screen is not dismissed here: the player is just passed on.
    void didSelectRow(ui::TableView&, ui::IndexPath p) override {
        if (const auto* player = row(p)) selected.accept(*player);
    }
};

DeployFormationComparatorChoosePlayerController::DeployFormationComparatorChoosePlayerController(
    std::shared_ptr<DeployFormationComparatorChoosePlayerViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)), wiring_(std::make_shared<Wiring>()) {
    // Reads the member, not the parameter, which has been moved from by now and is null.
    if (viewModel_) wiring_->selected = viewModel_->selectedPlayer();
}

// Registers the screen with its view model once a shared owner exists, as the comparator's factory
// does.
std::shared_ptr<DeployFormationComparatorChoosePlayerController> DeployFormationComparatorChoosePlayerController::make(
    std::shared_ptr<DeployFormationComparatorChoosePlayerViewModel> viewModel) {
    std::shared_ptr<DeployFormationComparatorChoosePlayerController> screen(
        new DeployFormationComparatorChoosePlayerController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

DeployFormationComparatorChoosePlayerController::~DeployFormationComparatorChoosePlayerController() = default;

void DeployFormationComparatorChoosePlayerController::loadView() {
    const std::string prefix = std::string(typeName) + ".";
    // The container gives the root the screen's size; the table fills it, the header's halves share its width.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    // The root still has no size here, so the table starts at zero and grows with it through the
    // flexible mask.
    auto table = std::make_shared<ui::TableView>(root->bounds(), ui::TableViewStyle::plain);
    table->accessibilityIdentifier = prefix + "tableView";
    table->autoresizingMask = ui::flexibleSize;
    root->addSubview(table);
    // Held by a strong member, unlike the other views, because it joins no view tree until
    // viewDidLoad gives it to the table.
    tableHeaderView = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 48});
    auto firstHalf = std::make_shared<ui::View>(ui::Rect{0, 0, 160, 48});
    firstHalf->accessibilityIdentifier = prefix + "tableViewHeaderFirstPlayerView";
    // Width and outer margin both stretch, and both start at 160, so they share extra space
    // equally: at 375 wide each half becomes 187.5 and the two still meet in the middle.
    firstHalf->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
    auto secondHalf = std::make_shared<ui::View>(ui::Rect{160, 0, 160, 48});
    secondHalf->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin;
    secondHalf->accessibilityIdentifier = prefix + "tableViewHeaderSecondPlayerView";
    tableHeaderView->addSubview(firstHalf);
    tableHeaderView->addSubview(secondHalf);
    tableView = table;
    tableViewHeaderFirstPlayerView = firstHalf;
    tableViewHeaderSecondPlayerView = secondHalf;
    setView(std::move(root));
}

void DeployFormationComparatorChoosePlayerController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        table->setTableHeaderView(tableHeaderView);
        using deploy_formation_comparator_controller::DeployFormationComparatorChooseCell;
        table->registerClass<DeployFormationComparatorChooseCell>(DeployFormationComparatorChooseCell::typeName);
        table->setDataSource(wiring_);
        // The same object is data source and delegate, so the row that was tapped is looked up in
        // the list that was drawn.
        table->setDelegate(wiring_);
    }
    BaseViewController::viewDidLoad();
    std::weak_ptr<DeployFormationComparatorChoosePlayerController> weak =
        std::static_pointer_cast<DeployFormationComparatorChoosePlayerController>(shared_from_this());
    auto close = std::make_shared<ui::Button>(ui::Rect{0, 0, 32, 32});
    close->accessibilityIdentifier = std::string(typeName) + ".closeButton";
    close->setImage(ui::Image::named("Chiudi"));
    // The button ends up in the screen's own navigation bar, so a strong capture would make the
    // screen keep itself alive. Closing sends nothing to the relay.
    close->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismiss(true);
    });
    setNavigationTitle(*this, "Scegli Giocatore", "Comparatore",
                       std::vector<ui::BarButtonItemPtr>{std::make_shared<ui::BarButtonItem>(close)});
}

void DeployFormationComparatorChoosePlayerController::bindOutputs() {
    if (!viewModel_) return;
    std::weak_ptr<DeployFormationComparatorChoosePlayerController> weak =
        std::static_pointer_cast<DeployFormationComparatorChoosePlayerController>(shared_from_this());
    // The model says which half to hide; the other half marks the side being chosen. Hiding one
    // does not move or widen the other.
    disposeBag.insert(viewModel_->leftPlayerHidden().subscribe([weak](bool hidden) {
        if (auto self = weak.lock())
            if (auto v = self->tableViewHeaderFirstPlayerView.lock()) v->setHidden(hidden);
    }));
    disposeBag.insert(viewModel_->rightPlayerHidden().subscribe([weak](bool hidden) {
        if (auto self = weak.lock())
            if (auto v = self->tableViewHeaderSecondPlayerView.lock()) v->setHidden(hidden);
    }));
    // Hands the roster to the wiring, which from then on both draws it and resolves taps against
    // it.
    disposeBag.insert(viewModel_->players().subscribe([weak](const std::vector<FormationPlayer>& players) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) self->wiring_->show(*table, players);
    }));
}

} // namespace drovo
