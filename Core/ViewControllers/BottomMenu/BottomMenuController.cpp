/*
 * Builds the table controller that becomes a bottom sheet's content, and wraps it in that sheet.
 * The view model supplies the rows and the title, and a tapped row's index path goes back to it
 * through its selection relay, so what a choice means is decided there. Height flows outward: the
 * table reports its content size, followContentHeight caps it and sets the table's frame, and the
 * sheet, which watches the bounds of its content's view, resizes itself. The header is sized
 * separately, because its width is known only once the table has been laid out.
 */
#include "Core/ViewControllers/BottomMenu/BottomMenuController.hpp"

#include <algorithm>

#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/Base/BottomMenuViewModel.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuCell.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

constexpr double bottomMenuHeaderHeight = 45;
constexpr double bottomMenuHeaderInset = 16;

// The menu's table: the table is the view, under a header with the title.
class BottomMenuTableController : public BaseViewController {
public:
    // The model is used without a check when the header is sized and the bindings are made, so it
    // must not be null.
    explicit BottomMenuTableController(std::shared_ptr<BottomMenuViewModel> model)
        : BaseViewController(ClassName("BottomMenuTableController")),
          headerView(std::make_shared<ui::View>(ui::Rect{0, 0, 0, bottomMenuHeaderHeight})),
          headerLabel(std::make_shared<ui::Label>()),
          tableView(std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain)),
          viewModel(std::move(model)) {}

    std::shared_ptr<ui::View> headerView;
    std::shared_ptr<ui::Label> headerLabel;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<BottomMenuViewModel> viewModel;

    void loadView() override {
        tableView->accessibilityIdentifier = "BottomMenu.table";
        tableView->setTableFooterView(std::make_shared<ui::View>(ui::Rect{0, 0, 0, 0}));
        registerNib<BottomMenuCell>(*tableView);
        headerLabel->accessibilityIdentifier = "BottomMenu.title";
        headerLabel->font = latoFont(LatoFace::semiBold, 16);
        headerLabel->textColor = ui::Color(113 / 255.0, 118 / 255.0, 130 / 255.0);
        headerLabel->translatesAutoresizingMaskIntoConstraints = false;
        headerView->addSubview(headerLabel);
        // The leading edge is fixed and the trailing one is a minimum, so a short title keeps its
        // own width and a long one stops 16 points before the header's end.
        layout::activate({
            layout::heightOf(*headerLabel, bottomMenuHeaderHeight),
            layout::edgesTo(*headerLabel, *headerView, {0, bottomMenuHeaderInset, 0, 0},
                            layout::edges::top | layout::edges::leading | layout::edges::bottom),
            layout::atLeast(headerView->trailingAnchor(), headerLabel->trailingAnchor(), bottomMenuHeaderInset),
        });
        setView(tableView);
        // The table still has an empty frame here, so the header starts with width 0 and gets its
        // real width in viewDidLayoutSubviews.
        sizeHeader();
    }

    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        tableView->separatorInset = {0, bottomMenuHeaderInset, 0, bottomMenuHeaderInset};
        tableView->bounces = false;
        // Starts as a minimum of 0; followContentHeight sets its constant, so it is created before
        // the first call below.
        heightConstraint_ = layout::atLeast(tableView->heightAnchor(), 0);
        layout::activate({heightConstraint_});
        // The controller owns the table and the table keeps the callback, so a strong pointer here
        // would form a cycle.
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        tableView->observeContentSize([weak](ui::Size size) {
            if (auto self = std::static_pointer_cast<BottomMenuTableController>(weak.lock()))
                self->followContentHeight(size.height);
        });
        // Lays the rows out now, so that contentSize is current and a first height is set without
        // waiting for a report.
        tableView->layoutIfNeeded();
        followContentHeight(tableView->contentSize().height);
    }

    void bindOutputs() override {
        // Entries are dereferenced as they come, so the model's list must hold no null.
        ui::reactive::items<BottomMenuCell, BottomMenuItemPtr>(
            viewModel->data().asObservable(), tableView, reuseIdentifier<BottomMenuCell>(),
            [](int, const BottomMenuItemPtr& item, BottomMenuCell& cell) { cell.configure(*item); })
            .disposed(disposeBag);
        headerLabel->setText(viewModel->title());
    }

    void bindInputs() override {
        // The relay is captured by value, so the subscription holds no reference to the
        // controller.
        auto selected = viewModel->selectedItem();
        tableView->itemSelected()
            .subscribe([selected](const ui::IndexPath& path) { selected.accept(path); })
            .disposed(disposeBag);
    }

    void viewDidLayoutSubviews() override {
        BaseViewController::viewDidLayoutSubviews();
        // A new width (a rotation) sizes the header again.
        if (headerView->frame().width() != tableView->bounds().width()) sizeHeader();
    }

private:
    // The header as wide as the table and as tall as its label, or none for a hidden title.
    void sizeHeader() {
        if (viewModel->titleHidden()) {
            tableView->setTableHeaderView(nullptr);
            return;
        }
        // With a width of 390 the label gets 390 - 2 * 16 = 358. Before the first layout the width
        // is 0, and max turns the -32 into 0.
        const double width = tableView->bounds().width();
        headerView->setFrame({0, 0, width, bottomMenuHeaderHeight});
        headerLabel->setFrame(
            {bottomMenuHeaderInset, 0, std::max(0.0, width - 2 * bottomMenuHeaderInset), bottomMenuHeaderHeight});
        tableView->setTableHeaderView(headerView);
    }

    // At least the content's height, up to two thirds of the screen; the sheet follows the table's height.
    void followContentHeight(double contentHeight) {
        // With 900 points shown the limit is 600: content of 240 gives 240, content of 800 gives
        // 600 and the rest scrolls.
        const double limit = layout::shownHeight(*tableView) * 4 / 6;
        const double height = std::min(contentHeight, limit);
        if (heightConstraint_) heightConstraint_->setConstant(height);
        // The frame is set besides the constraint because the sheet reads the view's bounds; an
        // equal height is skipped, so it raises no needless change.
        auto frame = tableView->frame();
        if (frame.height() != height) tableView->setFrame({frame.origin, {frame.width(), height}});
    }

    std::shared_ptr<ui::LayoutConstraint> heightConstraint_;
};

} // namespace

// Passes its own class name, while the base goes on using the layout it shares with plain sheets.
BottomMenuController::BottomMenuController(std::shared_ptr<ui::ViewController> injectedController)
    : BottomSheetController(ClassName("BottomMenuController"), std::move(injectedController)) {}

std::shared_ptr<ui::ViewController> makeBottomMenuTableController(const std::shared_ptr<BottomMenuViewModel>& viewModel) {
    auto controller = std::make_shared<BottomMenuTableController>(viewModel);
    viewModel->referenceController = controller;
    return controller;
}

std::shared_ptr<BottomMenuController> BottomMenuController::make(const std::shared_ptr<BottomMenuViewModel>& viewModel) {
    return std::make_shared<BottomMenuController>(makeBottomMenuTableController(viewModel));
}

} // namespace drovo
