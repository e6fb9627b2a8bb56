/*
 * Shows the rows of a footer view model in a bottom sheet and reports the tapped one back to it.
 * The factory at the end registers the layout, makes the model and wraps the controller in the
 * sheet; the layout builder supplies the table and its height constraint. Rows then flow from the
 * model into the cells, the table's content height flows into the constraint and the frames, and a
 * tap sends the row's entry to the model, which does the navigating.
 */
#include "Core/Scenes/Dashboard/Footer/DashboardFooterController.hpp"

#include <algorithm>

#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterModel.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

DashboardFooterCell::DashboardFooterCell() {
    setFrame({0, 0, dashboardCardLayoutWidth, 56});
    auto icon = std::make_shared<ui::ImageView>();
    icon->setFrame({16, 14, 28, 28});
    icon->accessibilityIdentifier = "DashboardFooterCell.icon";
    contentView()->addSubview(icon);
    auto title = std::make_shared<ui::Label>();
    title->setFrame({56, 16, bounds().width() - 72, 24});
    // The row takes the table's width; layoutSubviews fits the title to it.
    contentView()->autoresizingMask = ui::flexibleSize;
    title->accessibilityIdentifier = "DashboardFooterCell.title";
    contentView()->addSubview(title);
    // The content view owns both views; the members only observe them, hence the lock before each
    // use.
    iconImage = icon;
    titleLabel = title;
}

void DashboardFooterCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // 72 is the 56 before the title plus the 16 after it: a width of 375 leaves 303, and one of 60
    // gives 0 instead of -12.
    if (auto title = titleLabel.lock()) title->setFrame({56, 16, std::max(0.0, contentView()->bounds().width() - 72), 24});
}

DashboardFooterController::DashboardFooterController(std::shared_ptr<DashboardFooterViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

DashboardFooterController::~DashboardFooterController() = default;

void DashboardFooterController::viewDidLoad() {
    // The table has to know the identifier before it dequeues a row, so the class is registered
    // ahead of the base's set-up.
    if (auto table = tableView.lock()) table->registerClass<DashboardFooterCell>(DashboardFooterCell::reuseIdentifier);
    BaseXIBController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    // The sheet is as tall as its rows: the table takes its content's height
    // and the screen keeps its margins around it (the sheet follows the screen).
    auto height = tableViewHeightConstraint;
    // Both views are captured weakly, so that the subscription does not prolong the life of
    // either.
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<ui::View> weakRoot = view();
    // Taken before the first content size arrives, since the subscription changes both frames. As
    // drawn, 320 less 280 leaves 40; four rows of 56 then make the table 224 high and the root
    // 264.
    const double margins = view()->bounds().height() - table->frame().height();
    disposeBag.insert(ui::reactive::contentSize(table).subscribe([height, weakTable, weakRoot, margins](const ui::Size& size) {
        if (!height) return;
        height->setConstant(size.height);
        if (auto list = weakTable.lock()) {
            auto frame = list->frame();
            frame.size.height = size.height;
            list->setFrame(frame);
        }
        if (auto root = weakRoot.lock()) {
            auto frame = root->frame();
            frame.size.height = size.height + margins;
            root->setFrame(frame);
        }
    }));
}

void DashboardFooterController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    disposeBag.insert(ui::reactive::items<DashboardFooterCell, DashboardFooterCellViewModel>(
        viewModel->models(), table, DashboardFooterCell::reuseIdentifier,
        [](int, const DashboardFooterCellViewModel& row, DashboardFooterCell& cell) {
            if (auto icon = cell.iconImage.lock()) icon->image = ui::Image::named(row.imageName);
            if (auto title = cell.titleLabel.lock()) title->setText(row.title);
        }));
}

void DashboardFooterController::bindInputs() {
    auto table = tableView.lock();
    if (!table) return;
    // The closure carries its own copy of the relay and needs no reference to the controller; only
    // the row's entry goes out, not its texts.
    auto selected = viewModel->modelSelected();
    disposeBag.insert(table->modelSelected<DashboardFooterCellViewModel>().subscribe(
        [selected](const DashboardFooterCellViewModel& row) mutable { selected.accept(row.model); }));
}

void DashboardFooterController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<DashboardFooterController>(typeName, [](DashboardFooterController& owner) {
        // Drawn at a card's width; the sheet gives the root the screen's, which the table follows.
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 320});
        root->setBackgroundColor(ui::Color::white());
        auto table = std::make_shared<ui::TableView>(ui::Rect{0, 16, dashboardCardLayoutWidth, 280}, ui::TableViewStyle::plain);
        table->autoresizingMask = ui::flexibleWidth;
        table->accessibilityIdentifier = "DashboardFooterController.tableView";
        table->rowHeight = 56;
        root->addSubview(table);
        owner.tableView = table;
        // 280 is a starting value; the subscription in viewDidLoad replaces it with the content
        // height.
        owner.tableViewHeightConstraint =
            std::make_shared<ui::LayoutConstraint>(table, ui::LayoutAttribute::height, ui::LayoutRelation::equal,
                                                   std::weak_ptr<ui::View>(), ui::LayoutAttribute::none, 1, 280);
        layout::activate({owner.tableViewHeightConstraint});
        return root;
    });
}

std::shared_ptr<ui::ViewController> makeDashboardFooterSheet(bool probables, const std::shared_ptr<ui::ViewController>& from) {
    // The builder must be registered under typeName before the controller loads its view, so this
    // comes first.
    DashboardFooterController::registerLayout();
    auto model = DashboardFooterViewModel::make(probables);
    if (!model) return nullptr;
    // Held weakly by the model: once this screen is gone, a tap has nothing to dismiss and no
    // navigation stack to push on.
    model->referenceController = from;
    return std::make_shared<BottomSheetController>(std::make_shared<DashboardFooterController>(model));
}

} // namespace drovo
