/*
 * Lays out a filter bar above a table of players, binds both to the view model and turns row taps
 * and export taps into view model events. loadView creates the views, viewDidLoad finishes the
 * table and makes the export button, and bindOutputs and bindInputs rely on all of these existing.
 * Rows, empty state and bar visibility flow in from the view model; an exported file comes back as
 * a URL and is presented in a share sheet. The subscriptions live in the controller's own bag, so
 * their closures reach the controller and its views through weak pointers.
 */
#include "Core/Scenes/Players/List/PlayersListController.hpp"

#include <algorithm>

#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Core/Scenes/Players/Export/RalvedoListModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterView.hpp"
#include "Core/Scenes/Players/List/PlayersListCell.hpp"
#include "Core/Scenes/Players/List/PlayersListViewModel.hpp"
#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

PlayersListController::PlayersListController(std::shared_ptr<PlayersListViewModel> viewModel)
    : BaseViewController(ClassName(typeName)),
      viewModel_(std::move(viewModel)),
      disposeBag_(std::make_unique<rx::DisposeBag>()) {}

// The bag is held by a unique_ptr, which needs the complete DisposeBag type to delete it; that
// type is included here.
PlayersListController::~PlayersListController() = default;

void PlayersListController::loadView() {
    auto root = layout::rootView();
    root->setBackgroundColor(ui::Color::white());
    const auto size = root->bounds().size;
    // The table starts at the bar's bottom (an open panel moves it down).
    // Both keep under the navigation bar (viewDidLayoutSubviews).
    constexpr double listTop = PlayersListFilterView::closedHeight;
    filterView = std::make_shared<PlayersListFilterView>(ui::Rect{0, 0, size.width, PlayersListFilterView::closedHeight});
    filterView->autoresizingMask = ui::flexibleWidth;
    tableView =
        std::make_shared<ui::TableView>(ui::Rect{0, listTop, size.width, size.height - listTop}, ui::TableViewStyle::plain);
    tableView->autoresizingMask = ui::flexibleSize;
    tableView->accessibilityIdentifier = std::string(typeName) + ".tableView";
    tableView->rowHeight = 72;
    emptyView = std::make_shared<MarketsPlayEmptyView>(ui::Rect{0, 300, size.width, 200});
    emptyView->autoresizingMask = ui::flexibleWidth;
    emptyView->accessibilityIdentifier = std::string(typeName) + ".emptyView";
    emptyView->setHidden(true);
    // Later subviews lie on top, so the filter bar goes in last and its open panel can cover the
    // empty view.
    root->addSubview(tableView);
    root->addSubview(emptyView);
    root->addSubview(filterView);
    setView(root);
}

void PlayersListController::viewDidLoad() {
    // The bar follows the table before anything binds.
    filterView->scrollView = tableView;
    tableView->registerClass<PlayersListCell>(PlayersListCell::typeName);
    tableView->contentInset.bottom = 30;
    // bindInputs adds its target to the recognizer without a null check, so the recognizer is made
    // even when the button stays out of the navigation bar.
    ralvedoButtonView = std::make_shared<PlayersListRalvedoButton>(ui::Rect{});
    ralvedoTapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    BaseViewController::viewDidLoad();
    setTitle(viewModel_->title());
    const auto appearance = makeNavigationBarAppearance();
    auto& item = navigationItem();
    item.standardAppearance = appearance;
    item.compactAppearance = appearance;
    item.scrollEdgeAppearance = appearance;
    item.compactScrollEdgeAppearance = appearance;
    if (!viewModel_->isRalvedoButtonHidden()) {
        ralvedoButtonView->addGestureRecognizer(ralvedoTapRecognizer);
        ralvedoButton = std::make_shared<ui::BarButtonItem>(ralvedoButtonView);
        item.setRightBarButtonItem(ralvedoButton);
    }
}

void PlayersListController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The bar and the list start where the navigation bar ends.
    const double top = view()->safeAreaInsets().top;
    // The bar's bottom gives the list its top, so the bar's position must be settled first. Only y
    // changes, which keeps the height of an open panel.
    auto bar = filterView->frame();
    if (bar.minY() != top) {
        bar.origin.y = top;
        filterView->setFrame(bar);
    }
    const auto bounds = view()->bounds();
    // With a top inset of 88 and a bar 50 high, the list starts at 138 and takes 662 points of an
    // 800-point view. The max below keeps the height from going negative when the bar reaches past
    // the view's bottom.
    const double listTop = bar.maxY();
    const ui::Rect list{0, listTop, bounds.width(), std::max(0.0, bounds.height() - listTop)};
    // Writing the frame only when it differs leaves a settled layout alone, so a repeated pass
    // changes nothing.
    if (tableView->frame() != list) tableView->setFrame(list);
}

void PlayersListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (!navigation) return;
    navigation->setNavigationBarHidden(false, animated);
    // The back arrow and the bar's buttons take the bar's tint: dark on this white bar.
    auto bar = navigation->navigationBar();
    // The tint is saved once per showing; a second call before viewWillDisappear would otherwise
    // store this screen's own dark tint as the one to restore.
    if (!barTint_) barTint_ = bar->tintColor();
    bar->setTintColor(playersListLightColor("onSurface"));
}

void PlayersListController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    auto navigation = navigationController();
    if (!navigation || !barTint_) return;
    navigation->navigationBar()->setTintColor(barTint_);
    // Clearing the saved tint lets the next appearance read the bar's tint afresh.
    barTint_.reset();
}

void PlayersListController::bindOutputs() {
    auto& bag = *disposeBag_;
    filterView->configure(viewModel_->filterViewModel());
    bag.insert(ui::reactive::items<PlayersListCell, PlayersListCellViewModel>(
        viewModel_->dataSource().asObservable(), tableView, PlayersListCell::typeName,
        [](int, const PlayersListCellViewModel& model, PlayersListCell& cell) { cell.configure(model); }));
    std::weak_ptr<MarketsPlayEmptyView> empty = emptyView;
    viewModel_->emptyViewModel()
        .drive([empty](const MarketsPlayEmptyViewModel& model) {
            if (auto view = empty.lock()) view->configure(model);
        })
        .disposed(bag);
    std::weak_ptr<PlayersListFilterView> bar = filterView;
    viewModel_->areFiltersHidden()
        .drive([bar](bool hidden) {
            if (auto view = bar.lock()) view->setHidden(hidden);
        })
        .disposed(bag);
}

void PlayersListController::bindInputs() {
    auto& bag = *disposeBag_;
    auto selected = viewModel_->selectedCell();
    tableView->modelSelected<PlayersListCellViewModel>()
        .subscribe([selected](const PlayersListCellViewModel& row) { selected.accept(row); })
        .disposed(bag);
    auto tapped = viewModel_->ralvedoButtonTapped();
    ralvedoTapRecognizer->addTarget([tapped](ui::GestureRecognizer&) { tapped.accept(rx::Void{}); });
    // shared_from_this needs the controller to be owned by a shared_ptr already, so binding cannot
    // run from the constructor. The weak pointer avoids a cycle of controller, bag, subscription
    // and closure.
    std::weak_ptr<PlayersListController> weak = std::static_pointer_cast<PlayersListController>(shared_from_this());
    viewModel_->ralvedoFileCreated()
        .asObservable()
        .subscribe([weak](const fnd::URL& url) {
            auto self = weak.lock();
            if (!self) return;
            auto sheet = makeShareActivityController(*self, {url}, excludedShareActivityTypes());
            auto& popover = sheet->popoverPresentationController();
            auto button = self->ralvedoButtonView;
            // The button's frame is in its superview's coordinates, so its origin is converted to
            // the controller's view while the size is kept. A button without a superview gets an
            // empty rectangle.
            if (auto superview = button->superview()) {
                const auto origin = superview->convert(button->frame().origin, self->view().get());
                popover.sourceRect = ui::Rect{origin.x, origin.y, button->frame().width(), button->frame().height()};
            } else {
                popover.sourceRect = ui::Rect{};
            }
            self->present(sheet, true);
        })
        .disposed(bag);
}

} // namespace drovo
