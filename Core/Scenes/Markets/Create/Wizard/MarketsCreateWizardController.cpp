/*
 * Runs the paged wizard screen that creates or modifies a market. The controller takes rows, page
 * index, button states and toasts from its view model through bindOutputs, and sends taps back
 * through bindInputs and the list's delegate methods. A row's kind picks its cell by position in a
 * tuple that has to keep the same order as the model variant. The size class read in viewDidLoad
 * decides between a vertical and a horizontal progress bar, and between corner buttons and a
 * bottom gradient. The free functions at the end derive titles, step numbers, the guide link and
 * the toast shown after saving.
 */
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"

#include <array>
#include <tuple>
#include <utility>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardQuotation.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateWizardLists.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusions.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/View/Components/Buttons/LoaderButton.hpp"
#include "Core/View/Components/Buttons/SurfaceLargeButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

// ---- the bar's picture

void setNavigationBarBackground(ui::NavigationController& navigation, ui::ImagePtr image, ui::ContentMode contentMode) {
    // The appearances are edited as copies and then assigned back to the bar. The scroll-edge
    // appearance becomes a copy of the standard one, so the picture stays the same while content
    // scrolls under the bar. The compact appearance is written only if the bar already had one; an
    // empty one stays empty.
    auto& bar = navigation.navigationBar();
    ui::BarAppearance standard = bar->standardAppearance;
    standard.backgroundImage = image;
    std::optional<ui::BarAppearance> compact = bar->compactAppearance;
    if (compact) compact->backgroundImage = image;
    bar->standardAppearance = standard;
    bar->scrollEdgeAppearance = standard;
    bar->compactAppearance = compact;
    // The bar fills itself with the picture the way its content mode says.
    bar->contentMode = contentMode;
}

// ---- progress bar

// The numbered steps side by side, 16 points in from the sides, over the
// track that fills up to the current step; in a column, the steps 16 points
// apart down the bar and the track behind their badges' centres.
MarketsCreateWizardProgressBar::MarketsCreateWizardProgressBar(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardProgressBar", frame, false) {
    auto track = marketsPlayNamed<ui::View>("MarketsCreateWizardProgressBar.progressBarContainer", ui::Rect{});
    track->setBackgroundColor(assetColor("primaryContainer"));
    track->layer().cornerRadius = 2;
    auto fill = marketsPlayNamed<ui::View>("MarketsCreateWizardProgressBar.progressBar", ui::Rect{});
    fill->setBackgroundColor(assetColor("primary"));
    // The fill is a child of the track, so its edges are measured from the track and it moves with
    // it. Where it ends is left open until select picks a step.
    layout::adopt(fill, *track);
    auto stack = marketsPlayNamed<ui::StackView>("MarketsCreateWizardProgressBar.stackView");
    stack->distribution = ui::StackView::Distribution::fillEqually;
    for (ui::ViewPtr v : {ui::ViewPtr(stack), ui::ViewPtr(track)}) layout::adopt(v, *this);
    // These members are weak references, which is why each use locks them first; the view tree is
    // what keeps the three views alive.
    progressBarContainer = track;
    progressBar = fill;
    stackView = stack;
}

// Reads inColumn to choose the arrangement, so the flag has to be set before this runs. Both
// arrangements leave one edge of the fill unconstrained, the bottom in a column and the trailing
// edge in a row, because makeFillConstraint supplies that edge for the current step.
void MarketsCreateWizardProgressBar::placeContent() {
    auto stack = stackView.lock();
    auto track = progressBarContainer.lock();
    auto fill = progressBar.lock();
    if (!stack || !track || !fill) return;
    if (inColumn) {
        stack->axis = ui::StackView::Axis::vertical;
        // Replaces the equal shares set in the constructor: in a column each step keeps its own
        // height.
        stack->distribution = ui::StackView::Distribution::fill;
        stack->spacing = 16;
        // The track was adopted after the stack and would be drawn over the badges. In a column
        // the two overlap, so the stack has to come forward; in a row the track lies below the
        // stack and the order doesn't matter.
        bringSubviewToFront(stack);
        // The track starts 18 points in and is 4 wide, so its middle is at 18 + 2 = 20, half of a
        // 40-point badge. The 20-point top and bottom insets likewise end it at the middle of the
        // first and last badge.
        layout::activate({
            layout::edgesTo(*stack, *this, {16, 16, 16, 16}),
            // Down the 40-point badges' centres, from the first to the last.
            layout::edgesTo(*track, *stack, {20, 18, 20, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
            layout::widthOf(*track, 4),
            layout::edgesTo(*fill, *track, {}, layout::edges::top | layout::edges::sides),
        });
        return;
    }
    // These constraints also give the bar its height: 4 above the stack, 6 between stack and
    // track, 4 for the track and 8 below it. Steps 40 points high therefore make a bar of 62.
    layout::activate({
        layout::edgesTo(*stack, *this, {4, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::edgesTo(*track, *this, {0, 16, 8, 16}, layout::edges::sides | layout::edges::bottom),
        layout::below(*track, *stack, 6),
        layout::heightOf(*track, 4),
        layout::edgesTo(*fill, *track, {}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
    });
}

// The step takes inColumn as it is at this moment, so changing the flag later doesn't reach steps
// already added. The order of calls matters too: a step's position in items is the index that
// select expects.
void MarketsCreateWizardProgressBar::addItem(const MarketsCreateWizardProgressBarItemViewModel& model) {
    auto item = std::make_shared<MarketsCreateWizardProgressBarItem>();
    item->inColumn = inColumn;
    item->translatesAutoresizingMaskIntoConstraints = false;
    if (auto label = item->stepLabel.lock()) label->setText(model.stepNumber);
    if (auto label = item->descriptionLabel.lock()) label->setText(model.description);
    items.push_back(item);
    if (auto stack = stackView.lock()) stack->addArrangedSubview(item);
}

// Takes a zero-based index. One outside the steps is ignored and the previous selection stays,
// which also covers an index arriving before any step was added.
void MarketsCreateWizardProgressBar::select(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const auto text = assetColor("onBackground");
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto& item = *items[static_cast<std::size_t>(i)];
        item.isCurrent = i == index;
        // Recomputed for every step on each call, so going back clears the later ones. With four
        // steps and index 2, steps 0 to 2 are highlighted, step 2 alone is current, and step 3 is
        // neither.
        item.hasBeenSelected = i <= index;
        item.setHighlighted(item.hasBeenSelected);
        // The other steps' names fainter, still readable on the toolbar's surface.
        if (auto label = item.descriptionLabel.lock()) label->textColor = item.isCurrent ? text : text.withAlpha(0.7);
    }
    // The old end of the fill has to go before the new one is activated, otherwise two constraints
    // would demand different lengths at once. The pointer is kept so that the next call can find
    // the constraint to remove.
    if (progressBarConstraint) ui::LayoutConstraint::deactivate({progressBarConstraint});
    progressBarConstraint = makeFillConstraint(*items[static_cast<std::size_t>(index)]);
    if (progressBarConstraint) layout::activate({progressBarConstraint});
}

// Builds the one constraint that ends the fill at the given step; it is returned inactive, and
// select activates it. The result is null when the fill or its track is gone. The step has to be
// in the stack already, since a constraint needs its two views in one view tree.
std::shared_ptr<ui::LayoutConstraint> MarketsCreateWizardProgressBar::makeFillConstraint(
    MarketsCreateWizardProgressBarItem& item) {
    auto fill = progressBar.lock();
    auto track = progressBarContainer.lock();
    if (!fill || !track) return nullptr;
    namespace e = layout::edges;
    if (inColumn || ui::isRegularInBoth(*this)) return layout::edgesTo(*fill, item, {}, e::bottom).front();
    // The last step fills the track completely instead of stopping near its own centre. With three
    // steps 100 points wide, the fill ends at 56 for the first, 156 for the second and 300 for the
    // third.
    if (!items.empty() && items.back().get() == &item) return layout::edgesTo(*fill, *track, {}, e::trailing).front();
    return layout::equal(fill->trailingAnchor(), item.centerXAnchor(), 6);
}

// ---- layout

ui::LayoutSection MarketsCreateWizardLayoutProvider::makeSection(const ui::LayoutEnvironment& environment,
                                                                 bool isRegularInBoth) const {
    using D = ui::LayoutDimension;
    ui::LayoutSection section;
    // The height is an estimate that the cell's own constraints replace, so rows can differ in
    // height.
    const ui::LayoutItem item{{D::fractionalWidth(1), D::estimated(100)}};
    // Both conditions are needed: a regular screen whose list is exactly 600 points wide or
    // narrower still gets the single-item group below. This branch returns without section insets,
    // so the list's own content inset provides the space at the top.
    if (isRegularInBoth && environment.containerSize.width > 600) {
        section.group = ui::LayoutGroup::horizontal({D::fractionalWidth(1), D::estimated(200)}, {item, item});
        section.interGroupSpacing = 24;
        return section;
    }
    section.group = ui::LayoutGroup::horizontal({D::fractionalWidth(1), D::estimated(100)}, {item});
    section.group.interItemSpacing = 16;
    section.interGroupSpacing = 16;
    // The 96 points at the bottom let the last card scroll clear of the 80-point gradient that
    // setupCompactButtons lays over the list, with 16 points to spare, the same as the gap between
    // cards.
    section.contentInsets = {16, 0, 96, 0};
    return section;
}

// ---- screen

using MarketsCreateWizardDataSourceView = ui::CollectionViewSectionedReloadDataSource<MarketsCreateWizardSection>;

// The list starts with a layout that yields no section, because the size class isn't known yet;
// setupCollectionView puts the real one in place before rows are bound.
MarketsCreateWizardController::MarketsCreateWizardController(std::shared_ptr<MarketsCreateWizardViewModelType> model)
    : MarketsSplitController(ClassName("MarketsCreateWizardController")),
      progressBar(std::make_shared<MarketsCreateWizardProgressBar>()),
      buttonsView(std::make_shared<MarketsCreateWizardButtonsView>()),
      collectionView(std::make_shared<ui::CollectionView>(
          ui::Rect{}, std::make_shared<ui::CollectionViewCompositionalLayout>(
                          [](int, const ui::LayoutEnvironment&) { return std::optional<ui::LayoutSection>(); }))),
      viewModel(std::move(model)) {
    // A wizard can't work without its model, so a null one stops the program here. The other
    // methods rely on this and use viewModel without checking it.
    if (!viewModel) std::abort();
    collectionView->accessibilityIdentifier = "MarketsCreateWizardController.collectionView";
}

std::optional<std::string> MarketsCreateWizardController::screenName() const { return viewModel->analyticsIdentifier(); }

// The same flag decides whether setupProgressBar runs and how far down the list starts. The three
// have to agree, or the list would leave a gap for a missing bar or begin underneath it.
SplitToolbarMode MarketsCreateWizardController::toolbarMode() const {
    return viewModel->showsProgressBar ? SplitToolbarMode::belowTop : SplitToolbarMode::hidden;
}

void MarketsCreateWizardController::viewDidLoad() {
    // Read before anything else because the progress bar, the list's layout and top inset, and the
    // choice of buttons below all depend on it.
    regular_ = isRegularInBoth();
    // Before the steps are made (bindOutputs): they are laid out for it.
    progressBar->inColumn = regular_;
    // Creates dataSource_, which bindOutputs uses, so it has to come before the binding. The
    // progress bar and the buttons exist since the constructor and can be bound before they are
    // placed on screen.
    setupCollectionView();
    MarketsSplitController::viewDidLoad();
    setupNavigationBar();
    if (viewModel->showsProgressBar) setupProgressBar();
    if (regular_) setupRegularButtons();
    else setupCompactButtons();
    observeKeyboardNotifications();
}

void MarketsCreateWizardController::setupNavigationBar() {
    auto navigation = navigationController();
    // The current picture has to be saved before the wizard sets its own at the end of this
    // method; saved afterwards, viewWillDisappear would put the wizard's picture back instead of
    // the earlier one. A bar without a picture falls back to the markets one.
    if (navigation) previousNavBarImage = navigation->navigationBar()->standardAppearance.backgroundImage;
    if (!previousNavBarImage) previousNavBarImage = ui::Image::named("markets_nav_bar_image");
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::always;
    setTitle(viewModel->marketName);
    if (auto label = ipadTitleLabel.lock()) label->setText(viewModel->marketName);
    std::weak_ptr<MarketsCreateWizardController> weak =
        std::static_pointer_cast<MarketsCreateWizardController>(shared_from_this());
    // The button is held by this controller's navigation item, so its action keeps a weak
    // reference; a strong one would form a cycle and the controller would not be freed.
    auto info = std::make_shared<ui::BarButtonItem>(ui::Image::named("markets_create_info_icon"), ui::BarButtonItem::Style::plain,
                                                    [weak](ui::BarButtonItem&) {
                                                        if (auto self = weak.lock()) self->infoButtonTapped();
                                                    });
    info->accessibilityIdentifier = "MarketsCreateWizardController.infoButton";
    navigationItem().setRightBarButtonItem(info);
    if (navigation)
        setNavigationBarBackground(*navigation, ui::Image::named("markets_nav_bar_image"), ui::ContentMode::scaleToFill);
}

void MarketsCreateWizardController::viewWillDisappear(bool animated) {
    MarketsSplitController::viewWillDisappear(animated);
    // Gives the shared navigation bar back the picture saved in setupNavigationBar, since the bar
    // outlives this screen. Without a navigation controller there is nothing to restore.
    if (auto navigation = navigationController())
        setNavigationBarBackground(*navigation, previousNavBarImage, ui::ContentMode::scaleToFill);
}

void MarketsCreateWizardController::setupCollectionView() {
    // Registration has to come before the first dequeue, because cells are looked up by the class
    // names registered here.
    marketsCreateRegisterCells(*collectionView);
    std::weak_ptr<MarketsCreateWizardController> weak =
        std::static_pointer_cast<MarketsCreateWizardController>(shared_from_this());
    const bool regular = regular_;
    collectionView->setCollectionViewLayout(
        std::make_shared<ui::CollectionViewCompositionalLayout>([this, regular](int, const ui::LayoutEnvironment& environment) {
            return std::optional<ui::LayoutSection>(layoutProvider.makeSection(environment, regular));
        }));
    collectionView->setBackgroundColor(ui::Color::clear());
    collectionView->setDelegate(weak.lock());
    // Under the progress bar the list starts where the toolbar area ends, the
    // section's own 16 points between the bar and the first card (from 80 the
    // card would start under the bar).
    const double top = regular_ ? 40 : (viewModel->showsProgressBar ? belowTopToolbarBottom : 0);
    collectionView->contentInset = {top, 0, 0, 0};
    // With automatic adjustment off, the inset set above is the exact distance from the top;
    // otherwise the system could add the safe area to it and push the first card further down.
    collectionView->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    // The controller holds the data source, so the closure refers back weakly. The controller is
    // passed to the cells as their delegate, and that delegate is null if the controller has
    // already gone.
    dataSource_ =
        std::make_shared<MarketsCreateWizardDataSourceView>([weak](MarketsCreateWizardDataSourceView&, ui::CollectionView& cv,
                                                                   ui::IndexPath path, const MarketsCreateWizardCellType& cell) {
            std::shared_ptr<MarketsCreateWizardCellDelegate> delegate = weak.lock();
            return marketsCreateDequeueCell(cv, path, cell, delegate);
        });
    if (auto content = contentContainerView.lock()) layout::pin(collectionView, *content);
}

void MarketsCreateWizardController::setupProgressBar() {
    auto toolbar = toolbarContainerView.lock();
    if (!toolbar) return;
    if (!regular_) toolbar->setBackgroundColor(assetColor("surface2"));
    layout::adopt(progressBar, *toolbar);
    // The leading edge and the centre together fix the width: in a 400-point toolbar the bar
    // starts at 0 with its centre at 200, so it ends at 400. The bottom is only an upper limit,
    // which lets the bar keep its own height in a taller toolbar.
    layout::activate({
        layout::edgesTo(*progressBar, *toolbar, {}, layout::edges::top | layout::edges::leading | layout::edges::centerX),
        layout::atMost(progressBar->bottomAnchor(), toolbar->bottomAnchor()),
        layout::atMost(progressBar->trailingAnchor(), toolbar->trailingAnchor()),
    });
}

// Two buttons at the content area's bottom trailing corner, 32 and 12 points
// in (beyond its edges they would be cut by its rounded corners).
void MarketsCreateWizardController::setupRegularButtons() {
    auto content = contentContainerView.lock();
    if (!content) return;
    layout::adopt(buttonsView, *content);
    layout::activate({
        layout::edgesTo(*buttonsView, *content, {0, 0, 12, 32}, layout::edges::trailing | layout::edges::bottom),
        layout::sizeOf(*buttonsView, 360, 80),
    });
}

// An 80-point gradient along the content area's bottom, the buttons in it
// 32 points in from each side.
void MarketsCreateWizardController::setupCompactButtons() {
    auto content = contentContainerView.lock();
    if (!content) return;
    const auto surface = assetColor("surface2");
    // Both ends use the same colour and only the alpha changes, from transparent at the top to
    // opaque at the bottom, so cards fade out behind the buttons instead of being cut off.
    auto gradient = std::make_shared<GradientView>(ui::Rect{}, std::vector<ui::Color>{surface.withAlpha(0), surface},
                                                   ui::Point{0.5, 0}, ui::Point{0.5, 1});
    gradient->accessibilityIdentifier = "MarketsCreateWizardController.gradientView";
    layout::adopt(gradient, *content);
    layout::adopt(buttonsView, *gradient);
    // The side margins get a priority below required, so they can give way to a stronger width
    // constraint. The centring stays required, and the buttons remain in the middle even when the
    // margins yield.
    auto sides = layout::edgesTo(*buttonsView, *gradient, {0, 32, 0, 32}, layout::edges::sides);
    for (const auto& side : sides) side->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*gradient, *content, {}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*gradient, 80),
        layout::edgesTo(*buttonsView, *gradient, {}, layout::edges::top | layout::edges::bottom | layout::edges::centerX),
        sides,
    });
}

void MarketsCreateWizardController::bindOutputs() {
    // The steps have to be added before progressBarIndex is bound further down: an index delivered
    // during binding would otherwise find no steps, and select would drop it.
    for (const auto& item : viewModel->progressBarItems) progressBar->addItem(item);
    buttonsView->hasBackButton = viewModel->showsBackButton;
    auto back = buttonsView->backButton.lock();
    auto forward = buttonsView->forwardButton.lock();
    if (back) back->setHidden(!viewModel->showsBackButton);
    std::weak_ptr<MarketsCreateWizardController> weak =
        std::static_pointer_cast<MarketsCreateWizardController>(shared_from_this());
    // dataSource_ is stored under a more general type and the cast isn't checked at run time, so
    // it has to match the type that setupCollectionView creates.
    auto source = std::static_pointer_cast<MarketsCreateWizardDataSourceView>(dataSource_);
    ui::bindSections(viewModel->sectionsData(), collectionView, source).disposed(disposeBag);
    if (forward) viewModel->isForwardButtonLoading().bind(isLoadingBinder(forward)).disposed(disposeBag);
    viewModel->forwardButtonState()
        .bind(rx::Binder<MarketsCreateWizardForwardButtonState>(
            buttonsView, [](MarketsCreateWizardButtonsView& view, const auto& state) { view.applyForwardButtonState(state); }))
        .disposed(disposeBag);
    if (back) viewModel->isBackButtonEnabled().bind(ui::reactive::enabledBinder(back)).disposed(disposeBag);
    viewModel->progressBarIndex()
        .bind(rx::Binder<int>(progressBar, [](MarketsCreateWizardProgressBar& bar, const int& index) { bar.select(index); }))
        .disposed(disposeBag);
    // The first value is skipped because the indicator is shared across the app: merely opening
    // the wizard should neither show nor hide it. Later changes do.
    viewModel->isShowingActivityIndicator()
        .skip(1)
        .subscribe([](bool show) {
            if (show) ActivityIndicatorView::shared()->show();
            else ActivityIndicatorView::shared()->hide();
        })
        .disposed(disposeBag);
    // An empty toast is ignored. An error toast leaves the buttons working so that the user can
    // correct the page and try again, while a success toast leads out of the wizard.
    viewModel->toastMessage()
        .subscribe([weak](const MarketsCreateWizardToast& toast) {
            auto self = weak.lock();
            if (!self || !toast) return;
            const bool success = toast->first == ToastView::ToastType::marketsSuccess;
            // The market is already saved at this point; blocking the buttons prevents a second
            // save while the toast is still up.
            if (success) self->buttonsView->setUserInteractionEnabled(false);
            // The router is copied into the callback, so the pop doesn't depend on the controller
            // still being there when the toast calls back.
            auto router = self->viewModel->router;
            ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), nullptr,
                                             [success, router]() mutable {
                                                 if (success) router.trigger(MarketsCreateRoute::pop());
                                             });
        })
        .disposed(disposeBag);
}

// The buttons belong to this controller, so both actions hold it weakly and do nothing once it is
// gone.
void MarketsCreateWizardController::bindInputs() {
    std::weak_ptr<MarketsCreateWizardController> weak =
        std::static_pointer_cast<MarketsCreateWizardController>(shared_from_this());
    if (auto forward = buttonsView->forwardButton.lock())
        forward->addAction(ui::touchUpInside, [weak](ui::Control&) {
            auto self = weak.lock();
            if (!self) return;
            // A field being edited hands its text over before the page is checked.
            self->view()->endEditing(true);
            self->viewModel->requestNextPage.accept(rx::Void{});
        });
    if (auto back = buttonsView->backButton.lock())
        back->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto self = weak.lock()) self->viewModel->requestPreviousPage.accept(rx::Void{});
        });
}

// Asks for the whole wizard to be popped, whereas the back button in buttonsView asks for the
// previous page.
void MarketsCreateWizardController::backButtonTap() { viewModel->popController.accept(rx::Void{}); }

void MarketsCreateWizardController::keyboardWillShow(ui::Rect frame, double) {
    // Leaves 40 points between the keyboard and the content: a keyboard 300 points high asks for
    // an inset of 340. keyboardWillHide sets it back to 0.
    markets_create_lists::setBottomInset(collectionView, frame.size.height + 40);
}

void MarketsCreateWizardController::keyboardWillHide(double) { markets_create_lists::setBottomInset(collectionView, 0); }

// Makes the list measure its rows again. Heights are estimated and then taken from the cells, so
// the rows below a cell that grows or shrinks move only after this.
void MarketsCreateWizardController::invalidateLayout() {
    if (auto layout = collectionView->collectionViewLayout()) layout->invalidateLayout();
}

void MarketsCreateWizardController::willDisplayCell(ui::CollectionView&, ui::CollectionViewCell& cell, ui::IndexPath) {
    // A field can take the keyboard only once its cell is in the view tree, so a request to start
    // editing is carried out at display time and not while the cell is configured. Other kinds of
    // cell pass through untouched.
    if (auto* availability = dynamic_cast<MarketsCreateWizardPlayersAvailabilityCell*>(&cell))
        availability->beginEditingIfRequested();
}

void MarketsCreateWizardController::didSelectItem(ui::CollectionView&, ui::IndexPath path) {
    // This is a copy of the sections, and items refers into it. Ending the edit below may make the
    // model replace its sections, yet the row sent on is still the one that was tapped. The range
    // checks cover a tap on a row that the model has since removed.
    const auto sections = viewModel->currentSections();
    if (path.section < 0 || path.section >= static_cast<int>(sections.size())) return;
    const auto& items = sections[static_cast<std::size_t>(path.section)].items;
    if (path.item < 0 || path.item >= static_cast<int>(items.size())) return;
    // A date's wheels (or a field's keys) open for another row close first:
    // what the row opens is not shown over them.
    view()->endEditing(true);
    viewModel->selectedCell.accept(items[static_cast<std::size_t>(path.item)]);
}

ui::ModalPresentationStyle MarketsCreateWizardController::adaptivePresentationStyle(const ui::ViewController&,
                                                                                    const ui::TraitCollection&) {
    // Keeps a popover a popover on compact widths, where the system would otherwise turn it into a
    // full-screen or sheet presentation.
    return ui::ModalPresentationStyle::none;
}

void MarketsCreateWizardController::infoButtonTapped() {
    // A market type without a usable guide link gives no URL, and the tap then does nothing.
    if (auto url = viewModel->guideURL()) ui::Application::shared().open(*url);
}

namespace {

using Kind = MarketsCreateWizardCellType::Kind;

// The cells in the order of `Kind` (and of the models).
using MarketsCreateWizardCells =
    std::tuple<MarketsCreateWizardTextCell, MarketsCreateWizardColorCell, MarketsCreateWizardDateCell,
               MarketsCreateWizardContextualCell, MarketsCreateWizardPopupCell, MarketsCreateWizardBoolCell,
               MarketsCreateWizardNewRoundCell, MarketsCreateWizardNewSealedBidRoundCell,
               MarketsCreateWizardSealedBidRoundsListCell, MarketsCreateWizardRoundsListCell, MarketsCreateWizardIntInputCell,
               MarketsCreateWizardPurchasesCell, MarketsCreateWizardPlayersAvailabilityCell,
               MarketsCreateWizardPlayersToExcludeCell, MarketsCreateWizardMaxNumberCell, MarketsCreateWizardParticipantsCell,
               MarketsCreateWizardAuctionManagerCell>;
constexpr std::size_t marketsCreateCellKinds = std::tuple_size_v<MarketsCreateWizardCells>;
// Stops the build when a cell or a model is added to one list but not the other. It compares only
// the counts: two entries in the wrong order pass this check, so the order has to be kept by hand.
static_assert(marketsCreateCellKinds == std::variant_size_v<MarketsCreateWizardCellType::Model>);

// The kind's cell given the row's model, and the wizard's delegate where the cell takes one.
template <std::size_t I>
std::shared_ptr<ui::CollectionViewCell> marketsCreateConfigured(
    ui::CollectionView& collectionView, ui::IndexPath indexPath, const MarketsCreateWizardCellType& cell,
    const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    using Cell = std::tuple_element_t<I, MarketsCreateWizardCells>;
    using Model = std::variant_alternative_t<I, MarketsCreateWizardCellType::Model>;
    // The name comes from the same function that registration uses, so the two can't drift apart.
    // A null cell is returned to the caller unconfigured.
    auto view = collectionView.dequeue<Cell>(marketsCreateCellClassName(static_cast<Kind>(I)), indexPath);
    if (!view) return view;
    const auto& model = *cell.template viewModel<Model>();
    // Decided at compile time for each cell type: a cell whose configure accepts the delegate gets
    // it, the others get the model alone. A new cell therefore needs no entry here, just one of
    // the two forms of configure.
    if constexpr (requires { view->configure(model, delegate); }) view->configure(model, delegate);
    else view->configure(model);
    return view;
}

} // namespace

// Gives the reuse name under which a kind's cell is both registered and dequeued. The names don't
// always follow the enumerators, for example boolean gives the Bool cell and maxExchangeNumber the
// MaxNumber cell.
std::string marketsCreateCellClassName(Kind kind) {
    switch (kind) {
    case Kind::text: return "MarketsCreateWizardTextCell";
    case Kind::color: return "MarketsCreateWizardColorCell";
    case Kind::date: return "MarketsCreateWizardDateCell";
    case Kind::contextual: return "MarketsCreateWizardContextualCell";
    case Kind::popup: return "MarketsCreateWizardPopupCell";
    case Kind::boolean: return "MarketsCreateWizardBoolCell";
    case Kind::newRound: return "MarketsCreateWizardNewRoundCell";
    case Kind::sealedBidNewRound: return "MarketsCreateWizardNewSealedBidRoundCell";
    case Kind::sealedBidRoundsList: return "MarketsCreateWizardSealedBidRoundsListCell";
    case Kind::roundsList: return "MarketsCreateWizardRoundsListCell";
    case Kind::intInput: return "MarketsCreateWizardIntInputCell";
    case Kind::purchases: return "MarketsCreateWizardPurchasesCell";
    case Kind::playersAvailability: return "MarketsCreateWizardPlayersAvailabilityCell";
    case Kind::playersToExclude: return "MarketsCreateWizardPlayersToExcludeCell";
    case Kind::maxExchangeNumber: return "MarketsCreateWizardMaxNumberCell";
    case Kind::participants: return "MarketsCreateWizardParticipantsCell";
    case Kind::auctionManagers: return "MarketsCreateWizardAuctionManagerCell";
    }
    // Reached only by a value outside the enumerators. Without a default case, the compiler can
    // warn when a new kind has no name.
    return {};
}

void marketsCreateRegisterCells(ui::CollectionView& collectionView) {
    // Expands to one registerClass call per tuple entry, from index 0 upwards, so a cell added to
    // the tuple is registered without a change here.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (collectionView.registerClass<std::tuple_element_t<I, MarketsCreateWizardCells>>(
             marketsCreateCellClassName(static_cast<Kind>(I))),
         ...);
    }
    (std::make_index_sequence<marketsCreateCellKinds>{});
}

std::shared_ptr<ui::CollectionViewCell> marketsCreateDequeueCell(
    ui::CollectionView& cv, ui::IndexPath p, const MarketsCreateWizardCellType& cell,
    const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    using Configure =
        std::shared_ptr<ui::CollectionViewCell> (*)(ui::CollectionView&, ui::IndexPath, const MarketsCreateWizardCellType&,
                                                    const std::shared_ptr<MarketsCreateWizardCellDelegate>&);
    // A table with one function per kind, built at compile time, turns the run-time kind into the
    // template index. Kind::date has index 2, so its row goes to marketsCreateConfigured<2>, which
    // dequeues a MarketsCreateWizardDateCell.
    static constexpr auto configures = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Configure, sizeof...(I)>{&marketsCreateConfigured<I>...};
    }
    (std::make_index_sequence<marketsCreateCellKinds>{});
    // The kind is used directly as an index with no range check, so the enumerators have to count
    // up from 0 without gaps, in the tuple's order.
    return configures[static_cast<std::size_t>(cell.kind())](cv, p, cell, delegate);
}

// This and the outputs below hand out read-only streams, so the screen can listen but can't push
// values into the model's state.
rx::Observable<MarketsCreateWizardForwardButtonState> MarketsCreateWizardViewModelOutput::forwardButtonState() const {
    return forwardState.asObservable();
}
rx::Observable<bool> MarketsCreateWizardViewModelOutput::isBackButtonEnabled() const { return backButtonEnabled.asObservable(); }
rx::Observable<bool> MarketsCreateWizardViewModelOutput::isForwardButtonLoading() const { return forwardLoading.asObservable(); }
rx::Observable<bool> MarketsCreateWizardViewModelOutput::isShowingActivityIndicator() const {
    return activityIndicator.asObservable();
}
rx::Observable<int> MarketsCreateWizardViewModelOutput::progressBarIndex() const {
    // Repeated page numbers are dropped: 0, 0, 1 arrives as 0, 1, and the progress bar isn't
    // updated again for a page it already shows.
    return pageIndex.asObservable().distinctUntilChanged();
}
rx::Observable<std::vector<MarketsCreateWizardSection>> MarketsCreateWizardViewModelOutput::sectionsData() const {
    return sections.asObservable();
}
rx::Observable<MarketsCreateWizardToast> MarketsCreateWizardViewModelOutput::toastMessage() const { return toast.asObservable(); }

std::vector<MarketsCreateWizardProgressBarItemViewModel> marketsCreateProgressBarItems(
    const std::vector<std::string>& pageTitles) {
    std::vector<MarketsCreateWizardProgressBarItemViewModel> items;
    // Numbers shown to the user start at 1 while select counts from 0, so page index 0 belongs to
    // the step labelled "1". No titles give no steps.
    for (std::size_t i = 0; i < pageTitles.size(); ++i) items.push_back({std::to_string(i + 1), pageTitles[i]});
    return items;
}

std::string marketsCreateWizardTitle(MarketsType type, MarketsCreateWizardState state) {
    // Any state other than new_ counts as modifying, and that title doesn't name the kind of
    // market. When creating, a kind without a description appears as "-" so the title has no hole
    // in it.
    if (state != MarketsCreateWizardState::new_) return localizedString("markets_wizard.modify_title");
    auto kind = kindDescription(type);
    return localizedString("markets_wizard.create_title", {kind.empty() ? std::string("-") : kind});
}

std::optional<std::string> marketsCreateAnalyticsIdentifier(MarketsType type, MarketsCreateWizardState state) {
    // Uses the same split as the title: new_ reports the create screen, any other state the update
    // screen.
    return analyticsName(type, state == MarketsCreateWizardState::new_ ? MarketsScreen::create : MarketsScreen::update);
}

std::optional<fnd::URL> marketsCreateGuideURL(MarketsType type) {
    const auto& guideKey = marketsKind(type).guideKey;
    if (!guideKey) return std::nullopt;
    // A missing configuration value is treated like an empty one, and both mean there is no guide.
    const auto text = ConfigurationValues::shared().value(*guideKey).value_or("");
    if (text.empty()) return std::nullopt;
    // Text that parses may still be no web link: a bare path has no scheme, and a mailto link has
    // a scheme but no host. Both give no URL.
    auto url = fnd::URL::fromString(text);
    // A link opens in the browser: it needs a scheme and a host.
    if (!url || !url->scheme() || url->scheme()->empty() || !url->host() || url->host()->empty()) return std::nullopt;
    return url;
}

MarketsCreateWizardToast marketsCreateSaveToast(const fnd::VoidResult& result, bool isNew) {
    // The toast's type matters beyond its looks: the controller takes marketsSuccess as the signal
    // to block the buttons and leave the wizard. isNew only selects the success text, and the
    // error is read only when the result failed.
    if (result.isSuccess())
        return std::pair{
            ToastView::ToastType::marketsSuccess,
            localizedString(isNew ? "markets.create_wizard.success_info" : "markets.create_wizard.modify_success_info")};
    return std::pair{ToastView::ToastType::marketsError, marketsErrorMessage(result.error())};
}

} // namespace drovo
