/*
 * Shows the league's formations in a horizontal strip and, below it, a table of available players
 * per role. The controller builds the views, while `Parts` holds the two data sources and acts as
 * the strip's delegate. Lists flow from the view model through `bindOutputs` into those sources,
 * and a tap flows back from `Parts` to the model as the chosen formation. The views must exist and
 * have their sources attached before the first list is applied. Two stored heights follow the
 * strip's content and the table's visibility.
 */
#include <array>

#include "Core/Scenes/SetLineup/SetLineupChooseFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupChooseFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupChooseFormationController.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

namespace set_lineup_choose_formation_controller {

// A formation of the strip: its dashed code, selected when current.
class SetLineupChooseFormationCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "SetLineupChooseFormationCell";
    // Sized 63 by 56 like the layout's items, with the title covering the whole cell so that the
    // centred code sits in its middle.
    SetLineupChooseFormationCell() : ui::CollectionViewCell(ui::Rect{0, 0, 63, 56}) {
        auto title = std::make_shared<ui::Label>(ui::Rect{0, 0, 63, 56});
        title->accessibilityIdentifier = std::string(typeName) + ".title";
        title->textAlignment = ui::TextAlignment::center;
        contentView()->addSubview(title);
        label = title;
    }
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> label;
    // Both the selected state and the background are set for either case, because a reused cell
    // may last have shown the current formation.
    void configure(const SetLineupChooseFormationCellViewModel& model) {
        if (auto l = label.lock()) l->setText(model.formattedFormation);
        setSelected(model.isCurrentFormation);
        setBackgroundColor(model.isCurrentFormation ? ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0) : ui::Color::white());
    }
};

// A row of the availability table: the group and its four role counts.
class SetLineupAvailabilityCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "SetLineupAvailabilityCell";
    SetLineupAvailabilityCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
        auto t = std::make_shared<ui::Label>(ui::Rect{16, 0, 130, 32});
        t->accessibilityIdentifier = std::string(typeName) + ".title";
        addSubview(t);
        title = t;
        // The four counts are 40 wide and 50 apart, at x = 160, 210, 260 and 310; the last ends at
        // 350, inside the 375-point table. The index in the identifier is the index into
        // `row.counts`.
        for (std::size_t i = 0; i < counts.size(); ++i) {
            auto c = std::make_shared<ui::Label>(ui::Rect{160 + 50.0 * static_cast<double>(i), 0, 40, 32});
            c->accessibilityIdentifier = std::string(typeName) + ".count" + std::to_string(i);
            addSubview(c);
            counts[i] = c;
        }
    }
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> title;
    std::array<std::weak_ptr<ui::Label>, 4> counts;
    void configure(const SetLineupAvailabilityRow& row) {
        if (auto t = title.lock()) t->setText(row.title);
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (auto c = counts[i].lock()) {
                // The colour is written along with the text even for ordinary rows; otherwise a
                // reused red row would stay red.
                c->setText(row.counts[i]);
                c->textColor = row.isRed ? ui::Color(1, 59 / 255.0, 59 / 255.0) : ui::Color::label();
            }
    }
};

using Formations = ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<int, SetLineupChooseFormationCellViewModel>>;
using Availability = RowsDataSource<SetLineupAvailabilityCell, SetLineupAvailabilityRow>;

} // namespace set_lineup_choose_formation_controller

// The strip's and the availability table's sources, and the strip's taps.
struct SetLineupChooseFormationController::Parts : ui::CollectionViewDelegate {
    using FormationCell = set_lineup_choose_formation_controller::SetLineupChooseFormationCell;
    using Formations = set_lineup_choose_formation_controller::Formations;
    // The cell comes from the strip's reuse pool under its type name, so the class has to be
    // registered before the strip asks for items. A failed dequeue is passed on as null without
    // being configured.
    std::shared_ptr<Formations> formations = std::make_shared<Formations>(
        [](auto&, ui::CollectionView& cv, ui::IndexPath p, const SetLineupChooseFormationCellViewModel& model) {
            auto cell = cv.dequeue<FormationCell>(FormationCell::typeName, p);
            if (cell) cell->configure(model);
            return std::static_pointer_cast<ui::CollectionViewCell>(cell);
        });
    using Availability = set_lineup_choose_formation_controller::Availability;
    std::shared_ptr<Availability> rows = std::make_shared<Availability>();
    // Held here as well as in the controller, so that the delegate can answer a tap without a
    // reference back to the screen.
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel;

    // Starts with one empty section, the same section 0 that each later list replaces, so the
    // strip has a consistent shape before the first list arrives.
    Parts() { formations->setSections({{0, {}}}); }
    // A path outside the current list is ignored. This check also covers a null model:
    // `bindOutputs` then applies no list, the section stays empty and the model is not
    // dereferenced.
    void didSelectItem(ui::CollectionView&, ui::IndexPath p) override {
        if (formations->contains(p)) viewModel->formationSelected().accept((*formations)[p].formation);
    }
};

SetLineupChooseFormationController::SetLineupChooseFormationController(
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(viewModel), parts_(std::make_shared<Parts>()) {
    // The parameter is moved only here, after the initializer list has copied it into
    // `viewModel_`; moving it earlier would leave one of the two holders empty.
    parts_->viewModel = std::move(viewModel);
}

std::shared_ptr<SetLineupChooseFormationController> SetLineupChooseFormationController::make(
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel) {
    // The constructor is private, so `std::make_shared` cannot be used. The model is given the
    // screen only once a shared pointer owns it, which is why this cannot happen in the
    // constructor.
    std::shared_ptr<SetLineupChooseFormationController> screen(new SetLineupChooseFormationController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupChooseFormationController::~SetLineupChooseFormationController() = default;

// Lays the parts out from top to bottom with the initial heights: the strip from 16 to 88, the
// caption from 96 to 116 and the table from 120 to 249, within a root 260 high.
void SetLineupChooseFormationController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 260});
    root->setBackgroundColor(ui::Color::white());
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    layout->itemSize = {63, 56};
    layout->minimumLineSpacing = 8;
    auto strip = std::make_shared<ui::CollectionView>(ui::Rect{0, 16, 375, collectionViewHeightConstraint}, layout);
    strip->accessibilityIdentifier = std::string(typeName) + ".collectionView";
    auto caption = std::make_shared<ui::Label>(ui::Rect{16, 96, 343, 20});
    caption->accessibilityIdentifier = std::string(typeName) + ".availabilityLabel";
    caption->setText(localizedString("set_lineup.choose_formation.availability"));
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 120, 375, tableViewHeightConstraint}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = std::string(typeName) + ".tableView";
    root->addSubview(strip);
    root->addSubview(caption);
    root->addSubview(table);
    collectionView = strip;
    availabilityLabel = caption;
    tableView = table;
    // Kept by a shared pointer, unlike the other views, because it is not added to the root: it
    // has no owner until `viewDidLoad` makes it the table's header.
    headerView = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 24});
    headerView->accessibilityIdentifier = std::string(typeName) + ".headerView";
    setView(std::move(root));
}

void SetLineupChooseFormationController::viewDidLoad() {
    if (auto strip = collectionView.lock()) {
        strip->registerClass<Parts::FormationCell>(Parts::FormationCell::typeName);
        strip->setDataSource(parts_->formations);
        strip->setDelegate(parts_);
        // The strip keeps the observer and the screen's view keeps the strip, so strong captures
        // of either would form a cycle that is never released.
        std::weak_ptr<SetLineupChooseFormationController> weak =
            std::static_pointer_cast<SetLineupChooseFormationController>(shared_from_this());
        std::weak_ptr<ui::CollectionView> weakStrip = strip;
        strip->observeContentSize([weak, weakStrip](ui::Size size) {
            auto self = weak.lock();
            auto strip = weakStrip.lock();
            // Empty content is ignored, so the strip does not collapse before it has items. An
            // unchanged height is ignored too, which ends the loop when resizing the frame reports
            // the size again: a first 56 replaces the initial 72, a second 56 returns here.
            if (!self || !strip || size.height <= 0 || size.height == self->collectionViewHeightConstraint) return;
            self->collectionViewHeightConstraint = size.height;
            auto f = strip->frame();
            strip->setFrame({f.minX(), f.minY(), f.width(), size.height});
        });
    }
    if (auto table = tableView.lock()) {
        using set_lineup_choose_formation_controller::SetLineupAvailabilityCell;
        table->registerClass<SetLineupAvailabilityCell>(SetLineupAvailabilityCell::typeName);
        table->setTableHeaderView(headerView);
        table->setDataSource(parts_->rows);
    }
    BaseViewController::viewDidLoad();
}

void SetLineupChooseFormationController::bindOutputs() {
    if (!viewModel_) return;
    std::weak_ptr<SetLineupChooseFormationController> weak =
        std::static_pointer_cast<SetLineupChooseFormationController>(shared_from_this());
    // The subscription lives in the screen's own bag, so it refers to the screen weakly and does
    // nothing once the screen or its strip is gone.
    disposeBag.insert(viewModel_->formations().subscribe([weak](const std::vector<SetLineupChooseFormationCellViewModel>& list) {
        auto self = weak.lock();
        auto strip = self ? self->collectionView.lock() : nullptr;
        if (!strip) return;
        self->parts_->formations->apply(*strip, {{0, list}});
        // Forces the layout now, so that the attributes read below belong to the new list and not
        // to the previous one.
        strip->layoutIfNeeded();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].isCurrentFormation) {
                // With items 63 wide and 8 apart, item 5 starts at 355 and has its middle at
                // 386.5; in a strip 375 wide the offset becomes 386.5 - 187.5 = 199. The jump is
                // made without animation. If no entry is current, the strip is left where it was.
                const ui::IndexPath p{0, static_cast<int>(i)};
                strip->selectItem(p, false);
                // The current formation in the strip's horizontal centre.
                if (auto a = strip->layoutAttributesForItem(p))
                    strip->setContentOffset({a->frame.midX() - strip->bounds().width() / 2, 0});
            }
    }));
    disposeBag.insert(viewModel_->playersAvailability().subscribe([weak](const std::vector<SetLineupAvailabilityRow>& rows) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) self->parts_->rows->show(*table, rows);
    }));
    // Hiding also sets the table's height to 0, and showing restores the initial 129. The height
    // is stored and then written to the frame, keeping the position and width, and the caption
    // follows the table's visibility.
    disposeBag.insert(viewModel_->isAvailabilityHidden().subscribe([weak](bool hidden) {
        auto self = weak.lock();
        if (!self) return;
        self->tableViewHeightConstraint = hidden ? 0 : 129;
        if (auto table = self->tableView.lock()) {
            table->setHidden(hidden);
            auto f = table->frame();
            table->setFrame({f.minX(), f.minY(), f.width(), self->tableViewHeightConstraint});
        }
        if (auto caption = self->availabilityLabel.lock()) caption->setHidden(hidden);
    }));
}

} // namespace drovo
