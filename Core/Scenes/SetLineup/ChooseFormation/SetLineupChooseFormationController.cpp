/*
 * Builds the formation sheet: a grid of formation cells over an availability table, both fed by
 * the view model. loadView creates the views, viewDidLoad registers the cells and connects the
 * sources held in Parts, and bindOutputs turns the model's values into rows, a selection and a new
 * sheet height. Two stored heights tie the layout together: fitHeight writes the grid's, the
 * handler of the hidden flag writes the table's, and placeViews stacks the views from both. A tap
 * travels the other way, from Parts to the model's formationSelected relay.
 */
#include <algorithm>
#include <array>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationController.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationViewModel.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

namespace set_lineup_choose_formation_controller {

constexpr double formationItemHeight = 40;
constexpr double formationSpacing = 15;
constexpr double formationMargin = 16;
// The header and three rows of 32 make 33 + 96 = 129, the table height used by the controller;
// change these heights and that number together.
constexpr double availabilityHeaderHeight = 33;
constexpr double availabilityRowHeight = 32;
const ui::Color formationInk(29 / 255.0, 66 / 255.0, 124 / 255.0);

// Where the availability table's four role columns start, and how wide each
// is, for a table `width` points wide: the group's title takes the left part.
std::pair<double, double> availabilityColumns(double width) {
    // At 375 points the title part ends at 157.5 and a column is (375 - 16 - 157.5) / 4 = 50.375
    // wide. At 320 the lower bound applies: the start is 140 and a column 41. The header and the
    // rows both call this with their own width, so they line up only while those widths are equal.
    const double start = std::max(140.0, width * 0.42);
    return {start, std::max(24.0, (width - formationMargin - start) / 4)};
}

// A formation of the grid: its dashed code, selected (dark, white text) when current.
class SetLineupChooseFormationCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "SetLineupChooseFormationCell";
    SetLineupChooseFormationCell() : ui::CollectionViewCell(ui::Rect{0, 0, 63, formationItemHeight}) {
        auto title = std::make_shared<ui::Label>(ui::Rect{0, 0, 63, formationItemHeight});
        title->accessibilityIdentifier = std::string(typeName) + ".title";
        title->textAlignment = ui::TextAlignment::center;
        title->font = latoFont(LatoFace::bold, 15);
        // A long code shrinks to fit, down to 0.6 of 15 points, that is 9. The grid sets the
        // cell's real width, which is below the initial 63 on a 375 point sheet.
        title->adjustsFontSizeToFitWidth = true;
        title->minimumScaleFactor = 0.6;
        title->autoresizingMask = ui::flexibleSize;
        contentView()->addSubview(title);
        label = title;
        layer().cornerRadius = 10;
        paint(false);
    }
    std::string className() const override { return typeName; }
    // The content view owns the label; the cell keeps a weak handle and locks it before use.
    std::weak_ptr<ui::Label> label;
    void configure(const SetLineupChooseFormationCellViewModel& model) {
        if (auto l = label.lock()) l->setText(model.formattedFormation);
        // Set for false as well as true, so a reused cell loses the dark look of the formation it
        // showed before.
        setSelected(model.isCurrentFormation);
    }
    // Selection by the grid and by configure both pass through here, so the colours follow the
    // selected state whichever way it changes.
    void setSelected(bool selected) override {
        paint(selected);
        ui::CollectionViewCell::setSelected(selected);
    }

private:
    void paint(bool selected) {
        if (auto l = label.lock()) l->textColor = selected ? ui::Color::white() : formationInk;
        setBackgroundColor(selected ? formationInk : assetColor("iceBlueTwo"));
    }
};

// A row of the availability table: the group and its four role counts, in
// the columns of the table's header.
class SetLineupAvailabilityCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "SetLineupAvailabilityCell";
    SetLineupAvailabilityCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
        auto t = std::make_shared<ui::Label>(ui::Rect{formationMargin, 0, 130, availabilityRowHeight});
        t->accessibilityIdentifier = std::string(typeName) + ".title";
        t->font = latoFont(LatoFace::medium, 14);
        t->textColor = formationInk;
        addSubview(t);
        title = t;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // These frames are only a start: layoutSubviews replaces them with the shared columns
            // once the row has its width.
            auto c = std::make_shared<ui::Label>(ui::Rect{160 + 50.0 * static_cast<double>(i), 0, 40, availabilityRowHeight});
            c->accessibilityIdentifier = std::string(typeName) + ".count" + std::to_string(i);
            c->textAlignment = ui::TextAlignment::center;
            c->font = latoFont(LatoFace::bold, 14);
            addSubview(c);
            counts[i] = c;
        }
    }
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> title;
    std::array<std::weak_ptr<ui::Label>, 4> counts;
    void configure(const SetLineupAvailabilityRow& row) {
        if (auto t = title.lock()) t->setText(row.title);
        // The index is the role column, so the counts must come in the order of the header's
        // chips: P, D, C, A.
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (auto c = counts[i].lock()) {
                c->setText(row.counts[i]);
                // Both colours are written on each pass, so a reused row does not stay red after
                // showing the unavailable group.
                c->textColor = row.isRed ? ui::Color(1, 59 / 255.0, 59 / 255.0) : formationInk;
            }
    }
    void layoutSubviews() override {
        ui::TableViewCell::layoutSubviews();
        const double width = bounds().width();
        const auto [start, column] = availabilityColumns(width);
        // The title ends 8 points before the first count: at 375 points it is 157.5 - 16 - 8 =
        // 133.5 wide.
        if (auto t = title.lock()) t->setFrame({formationMargin, 0, start - formationMargin - 8, bounds().height()});
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (auto c = counts[i].lock()) c->setFrame({start + column * static_cast<double>(i), 0, column, bounds().height()});
    }
};

// The table's header: a chip per classic role over its column of counts.
class SetLineupAvailabilityHeaderView : public ui::View {
public:
    explicit SetLineupAvailabilityHeaderView(ui::Identifier::Set identifier)
        : ui::View(ui::Rect{0, 0, 375, availabilityHeaderHeight}) {
        accessibilityIdentifier = identifier;
        for (std::size_t i = 0; i < roles.size(); ++i) {
            auto chip = std::make_shared<ui::Label>(ui::Rect{0, 0, 24, 24});
            // The chips' identifiers extend the header's own text with ".role0" to ".role3" and
            // keep its where value.
            chip->accessibilityIdentifier = ui::Identifier::Set(identifier.text + ".role" + std::to_string(i), identifier.where);
            chip->setText(toRaw(roles[i]));
            chip->font = latoFont(LatoFace::bold, 13);
            chip->textAlignment = ui::TextAlignment::center;
            chip->setBackgroundColor(color(roles[i]));
            chip->textColor = readableInk(color(roles[i]));
            // Half of the chip's 24 points, which makes it a circle; masksToBounds clips the
            // background to it.
            chip->layer().cornerRadius = 12;
            chip->layer().masksToBounds = true;
            addSubview(chip);
            chips[i] = chip;
        }
    }
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        const auto [start, column] = availabilityColumns(bounds().width());
        // Centres the 24 point chip in its column: at 375 points the first one starts at 157.5 +
        // (50.375 - 24) / 2 = 170.6875.
        for (std::size_t i = 0; i < chips.size(); ++i)
            if (auto c = chips[i].lock()) c->setFrame({start + column * static_cast<double>(i) + (column - 24) / 2, 4, 24, 24});
    }

private:
    // The order is shared with SetLineupAvailabilityRow::counts; reordering one without the other
    // puts numbers under the wrong chip.
    static constexpr std::array<PlayerRole, 4> roles{PlayerRole::P, PlayerRole::D, PlayerRole::C, PlayerRole::A};
    std::array<std::weak_ptr<ui::Label>, 4> chips;
};

using Formations = ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<int, SetLineupChooseFormationCellViewModel>>;
using Availability = RowsDataSource<SetLineupAvailabilityCell, SetLineupAvailabilityRow>;

} // namespace set_lineup_choose_formation_controller

// The strip's and the availability table's sources, and the strip's taps.
struct SetLineupChooseFormationController::Parts : ui::CollectionViewDelegate {
    using FormationCell = set_lineup_choose_formation_controller::SetLineupChooseFormationCell;
    using Formations = set_lineup_choose_formation_controller::Formations;
    // The cell class must be registered under typeName before the grid asks for cells, which
    // viewDidLoad does. The cast brings the cell to the base type the source expects.
    std::shared_ptr<Formations> formations = std::make_shared<Formations>(
        [](auto&, ui::CollectionView& cv, ui::IndexPath p, const SetLineupChooseFormationCellViewModel& model) {
            auto cell = cv.dequeue<FormationCell>(FormationCell::typeName, p);
            if (cell) cell->configure(model);
            return std::static_pointer_cast<ui::CollectionViewCell>(cell);
        });
    using Availability = set_lineup_choose_formation_controller::Availability;
    std::shared_ptr<Availability> rows = std::make_shared<Availability>();
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel;

    // Starts with one empty section, so section 0 exists before the first list arrives; the
    // handler of the hidden flag may ask for its item count by then.
    Parts() { formations->setSections({{0, {}}}); }
    void didSelectItem(ui::CollectionView&, ui::IndexPath p) override {
        // Sends the raw formation, not the formatted text shown in the cell. The contains test
        // drops a path the source no longer holds. It also covers a null model: bindOutputs then
        // subscribes to nothing, the source stays empty and the pointer is not touched.
        if (formations->contains(p)) viewModel->formationSelected().accept((*formations)[p].formation);
    }
};

SetLineupChooseFormationController::SetLineupChooseFormationController(
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(viewModel), parts_(std::make_shared<Parts>()) {
    // The move comes last because viewModel_ has already taken its copy in the initializer list.
    parts_->viewModel = std::move(viewModel);
}

std::shared_ptr<SetLineupChooseFormationController> SetLineupChooseFormationController::make(
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel) {
    // The constructor is private, so std::make_shared cannot reach it. The model is given the
    // screen only after this line, because a shared pointer to it does not exist during
    // construction.
    std::shared_ptr<SetLineupChooseFormationController> screen(new SetLineupChooseFormationController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupChooseFormationController::~SetLineupChooseFormationController() = default;

// The frames set here are starting values for a 375 point sheet. The root owns the subviews and
// the controller keeps weak handles to them; headerView is held strongly, because it joins the
// table only in viewDidLoad.
void SetLineupChooseFormationController::loadView() {
    using namespace set_lineup_choose_formation_controller;
    // A grid of five formations a row over the availability table; the frames
    // follow the sheet's width (viewDidLayoutSubviews) and its height the
    // grid's rows and the table (fitHeight).
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 260});
    root->setBackgroundColor(ui::Color::white());
    auto heading = std::make_shared<ui::Label>(ui::Rect{formationMargin, 12, 343, 24});
    heading->accessibilityIdentifier = std::string(typeName) + ".titleLabel";
    heading->setText(localizedString("set_lineup.choose_formation.title"));
    heading->font = latoFont(LatoFace::bold, 18);
    heading->textColor = formationInk;
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::vertical;
    layout->itemSize = {63, formationItemHeight};
    layout->minimumLineSpacing = formationSpacing;
    layout->minimumInteritemSpacing = formationSpacing;
    auto strip = std::make_shared<ui::CollectionView>(ui::Rect{formationMargin, 48, 343, collectionViewHeightConstraint}, layout);
    strip->accessibilityIdentifier = std::string(typeName) + ".collectionView";
    auto caption = std::make_shared<ui::Label>(ui::Rect{formationMargin, 96, 343, 20});
    caption->accessibilityIdentifier = std::string(typeName) + ".availabilityLabel";
    caption->setText(localizedString("set_lineup.choose_formation.availability"));
    caption->font = latoFont(LatoFace::bold, 14);
    caption->textColor = formationInk;
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 120, 375, tableViewHeightConstraint}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = std::string(typeName) + ".tableView";
    table->rowHeight = availabilityRowHeight;
    // The table is given the full height of its header and rows, so it has nothing to scroll.
    table->isScrollEnabled = false;
    root->addSubview(heading);
    root->addSubview(strip);
    root->addSubview(caption);
    root->addSubview(table);
    collectionView = strip;
    availabilityLabel = caption;
    tableView = table;
    headerView = std::make_shared<set_lineup_choose_formation_controller::SetLineupAvailabilityHeaderView>(std::string(typeName) +
                                                                                                           ".headerView");
    setView(std::move(root));
}

void SetLineupChooseFormationController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    placeViews();
}

// Stacks the grid, the caption and the table down the sheet's width; five
// formations fill a row of the grid.
void SetLineupChooseFormationController::placeViews() {
    using namespace set_lineup_choose_formation_controller;
    const double width = view()->bounds().width();
    // Clamped at zero, so a view narrower than the two margins, such as one not yet sized, gives
    // no negative width.
    const double gridWidth = std::max(0.0, width - 2 * formationMargin);
    // The running y uses the same steps as the sum in fitHeight: 48 for the title, 20 under the
    // grid and 28 for the caption. Change them in both places or the table no longer ends 24
    // points above the sheet's bottom.
    double y = 48;
    if (auto strip = collectionView.lock()) {
        if (auto flow = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(strip->collectionViewLayout())) {
            // Four gaps separate five cells: at 375 points the grid is 343 wide and a cell (343 -
            // 60) / 5 = 56.6. The lower bound of 1 keeps the width positive on a very narrow view.
            const ui::Size item{std::max(1.0, (gridWidth - 4 * formationSpacing) / 5), formationItemHeight};
            // The layout is invalidated only when the width has changed, so repeated layout passes
            // at one width do not make the grid start over.
            if (flow->itemSize.width != item.width) {
                flow->itemSize = item;
                flow->invalidateLayout();
            }
        }
        strip->setFrame({formationMargin, y, gridWidth, collectionViewHeightConstraint});
        y += collectionViewHeightConstraint + 20;
    }
    if (auto caption = availabilityLabel.lock()) {
        caption->setFrame({formationMargin, y, gridWidth, 20});
        // A hidden caption takes no room. The hidden flag's handler hides it together with the
        // table, which keeps this step in agreement with tableShown in fitHeight.
        if (!caption->isHidden()) y += 28;
    }
    if (auto table = tableView.lock()) {
        table->setFrame({0, y, width, tableViewHeightConstraint});
        // The header lives inside the table, so its origin is the table's and not the sheet's.
        if (headerView) headerView->setFrame({0, 0, width, availabilityHeaderHeight});
    }
}

// The sheet's height: the title, the grid's rows, the caption and the table.
void SetLineupChooseFormationController::fitHeight(std::size_t formations) {
    using namespace set_lineup_choose_formation_controller;
    // Rounds up to whole rows: 7 formations give (7 + 4) / 5 = 2. An empty list still counts as
    // one row, which also keeps the unsigned rows - 1 below from wrapping.
    const std::size_t rows = std::max<std::size_t>(1, (formations + 4) / 5);
    collectionViewHeightConstraint =
        static_cast<double>(rows) * formationItemHeight + static_cast<double>(rows - 1) * formationSpacing;
    const bool tableShown = tableViewHeightConstraint > 0;
    // With two rows the grid is 2 * 40 + 15 = 95 high. The sheet is then 48 + 95 + 20 + 28 + 129 +
    // 24 = 344 with the table and 187 without it.
    const double height = 48 + collectionViewHeightConstraint + 20 + (tableShown ? 28 + tableViewHeightConstraint : 0) + 24;
    auto& root = view();
    const auto f = root->frame();
    // Only the height changes; the position and width stay as the sheet's container set them. The
    // direct placeViews call gives the subviews their new heights at once, without waiting for a
    // layout pass.
    root->setFrame({f.minX(), f.minY(), f.width(), height});
    placeViews();
}

// The base class's step comes last, so whatever it starts finds the cells registered and the
// sources connected. loadView must have run, since the weak handles are empty before it.
void SetLineupChooseFormationController::viewDidLoad() {
    if (auto strip = collectionView.lock()) {
        strip->registerClass<Parts::FormationCell>(Parts::FormationCell::typeName);
        strip->setDataSource(parts_->formations);
        strip->setDelegate(parts_);
    }
    if (auto table = tableView.lock()) {
        using set_lineup_choose_formation_controller::SetLineupAvailabilityCell;
        table->registerClass<SetLineupAvailabilityCell>(SetLineupAvailabilityCell::typeName);
        table->setTableHeaderView(headerView);
        table->setDataSource(parts_->rows);
    }
    BaseViewController::viewDidLoad();
}

// The subscriptions live in the controller's own disposeBag, so they capture it weakly; a strong
// capture would form a cycle and keep the sheet alive. shared_from_this needs an existing shared
// owner, which make provides.
void SetLineupChooseFormationController::bindOutputs() {
    if (!viewModel_) return;
    std::weak_ptr<SetLineupChooseFormationController> weak =
        std::static_pointer_cast<SetLineupChooseFormationController>(shared_from_this());
    disposeBag.insert(viewModel_->formations().subscribe([weak](const std::vector<SetLineupChooseFormationCellViewModel>& list) {
        auto self = weak.lock();
        auto strip = self ? self->collectionView.lock() : nullptr;
        if (!strip) return;
        // The grid gets its new height first, then the new rows, then a layout pass, and the
        // selection last, when the index paths refer to the new list.
        self->fitHeight(list.size());
        self->parts_->formations->apply(*strip, {{0, list}});
        strip->layoutIfNeeded();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].isCurrentFormation) strip->selectItem(ui::IndexPath{0, static_cast<int>(i)}, false);
    }));
    disposeBag.insert(viewModel_->playersAvailability().subscribe([weak](const std::vector<SetLineupAvailabilityRow>& rows) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) self->parts_->rows->show(*table, rows);
    }));
    disposeBag.insert(viewModel_->isAvailabilityHidden().subscribe([weak](bool hidden) {
        auto self = weak.lock();
        if (!self) return;
        // 129 is the header's 33 plus three rows of 32, one per availability group. Zero is also
        // the sign by which fitHeight leaves out the table and its caption.
        self->tableViewHeightConstraint = hidden ? 0 : 129;
        if (auto table = self->tableView.lock()) {
            table->setHidden(hidden);
            auto f = table->frame();
            table->setFrame({f.minX(), f.minY(), f.width(), self->tableViewHeightConstraint});
        }
        if (auto caption = self->availabilityLabel.lock()) caption->setHidden(hidden);
        // Runs last, because fitHeight reads the table height and placeViews the caption's hidden
        // state, both set just above. The number of formations comes from the grid, so this
        // handler works whether the list has arrived or not.
        if (auto strip = self->collectionView.lock()) self->fitHeight(static_cast<std::size_t>(strip->numberOfItems(0)));
    }));
}

} // namespace drovo
