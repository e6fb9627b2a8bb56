#include <array>

#include "Core/Scenes/SetLineup/SetLineupChooseFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupChooseFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupChooseFormationController.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

namespace {

// A formation of the strip: its dashed code, selected when current.
class SetLineupChooseFormationCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "SetLineupChooseFormationCell";
    SetLineupChooseFormationCell() : ui::CollectionViewCell(ui::Rect{0, 0, 63, 56}) {
        auto title = std::make_shared<ui::Label>(ui::Rect{0, 0, 63, 56});
        title->accessibilityIdentifier = std::string(typeName) + ".title";
        title->textAlignment = ui::TextAlignment::center;
        contentView()->addSubview(title);
        label = title;
    }
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> label;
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
                c->setText(row.counts[i]);
                c->textColor = row.isRed ? ui::Color(1, 59 / 255.0, 59 / 255.0) : ui::Color::label();
            }
    }
};

} // namespace

struct SetLineupChooseFormationController::Parts : ui::CollectionViewDataSource,
                                                   ui::CollectionViewDelegate,
                                                   ui::TableViewDataSource {
    std::vector<SetLineupChooseFormationCellViewModel> formations;
    std::vector<SetLineupAvailabilityRow> rows;
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel;

    int numberOfItems(ui::CollectionView&, int) override { return static_cast<int>(formations.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& cv, ui::IndexPath p) override {
        auto cell = cv.dequeue<SetLineupChooseFormationCell>(SetLineupChooseFormationCell::typeName, p);
        if (cell && p.item < static_cast<int>(formations.size())) cell->configure(formations[static_cast<std::size_t>(p.item)]);
        return cell;
    }
    void didSelectItem(ui::CollectionView&, ui::IndexPath p) override {
        if (p.item < 0 || p.item >= static_cast<int>(formations.size())) return;
        viewModel->formationSelected().accept(formations[static_cast<std::size_t>(p.item)].formation);
    }
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath p) override {
        auto cell = std::dynamic_pointer_cast<SetLineupAvailabilityCell>(
            table.dequeueReusableCell(SetLineupAvailabilityCell::typeName));
        if (cell && p.item < static_cast<int>(rows.size())) cell->configure(rows[static_cast<std::size_t>(p.item)]);
        return cell;
    }
};

SetLineupChooseFormationController::SetLineupChooseFormationController(
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(viewModel), parts_(std::make_shared<Parts>()) {
    parts_->viewModel = std::move(viewModel);
}

std::shared_ptr<SetLineupChooseFormationController> SetLineupChooseFormationController::make(
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel) {
    std::shared_ptr<SetLineupChooseFormationController> screen(new SetLineupChooseFormationController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupChooseFormationController::~SetLineupChooseFormationController() = default;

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
    headerView = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 24});
    headerView->accessibilityIdentifier = std::string(typeName) + ".headerView";
    setView(std::move(root));
}

void SetLineupChooseFormationController::viewDidLoad() {
    if (auto strip = collectionView.lock()) {
        strip->registerClass<SetLineupChooseFormationCell>(SetLineupChooseFormationCell::typeName);
        strip->setDataSource(parts_);
        strip->setDelegate(parts_);
        std::weak_ptr<SetLineupChooseFormationController> weak =
            std::static_pointer_cast<SetLineupChooseFormationController>(shared_from_this());
        std::weak_ptr<ui::CollectionView> weakStrip = strip;
        strip->observeContentSize([weak, weakStrip](ui::Size size) {
            auto self = weak.lock();
            auto strip = weakStrip.lock();
            if (!self || !strip || size.height <= 0 || size.height == self->collectionViewHeightConstraint) return;
            self->collectionViewHeightConstraint = size.height;
            auto f = strip->frame();
            strip->setFrame({f.minX(), f.minY(), f.width(), size.height});
        });
    }
    if (auto table = tableView.lock()) {
        table->registerClass<SetLineupAvailabilityCell>(SetLineupAvailabilityCell::typeName);
        table->setTableHeaderView(headerView);
        table->setDataSource(parts_);
    }
    BaseViewController::viewDidLoad();
}

void SetLineupChooseFormationController::bindOutputs() {
    if (!viewModel_) return;
    std::weak_ptr<SetLineupChooseFormationController> weak =
        std::static_pointer_cast<SetLineupChooseFormationController>(shared_from_this());
    disposeBag.insert(viewModel_->formations().subscribe([weak](const std::vector<SetLineupChooseFormationCellViewModel>& list) {
        auto self = weak.lock();
        auto strip = self ? self->collectionView.lock() : nullptr;
        if (!strip) return;
        self->parts_->formations = list;
        strip->reloadData();
        strip->layoutIfNeeded();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].isCurrentFormation) {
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
        self->parts_->rows = rows;
        if (auto table = self->tableView.lock()) table->reloadData();
    }));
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
