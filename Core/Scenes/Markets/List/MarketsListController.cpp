/*
 * Shows one kind of markets in a collection view and turns what the user does there into calls on
 * the view model. Sections flow from the view model's data through a single data source, made in
 * the constructor, which builds the cells and later resolves a tapped path back to its row. A new
 * value in listSelected scrolls the list to its top, asks the view model for that kind and, on
 * phones, looks up the sponsor. The layouts have to be registered before the screen loads its
 * view, since the layout builder is what sets the collection view and the division selector.
 */
#include "Core/Scenes/Markets/List/MarketsListController.hpp"

#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCollectionCells.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/List/MarketsListViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"
#include "Core/Scenes/Markets/List/MarketsSplitController.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSponsorPicture.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/View/Components/Feedback/BindLoading.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/SizeClass.hpp"

namespace drovo {

using MarketsListDataSource = ui::CollectionViewSectionedReloadDataSource<MarketsListSection>;

// Kept out of the header because the data source and SectionSponsorItem are complete types only
// here; the header just declares State and holds a pointer to it.
struct MarketsListController::State {
    std::shared_ptr<MarketsListDataSource> dataSource;
    // Empty until the first sponsor's image request has come back. loadSponsor uses that to tell
    // the first sponsor from a later one, and navigationBarTapped to know whether there is
    // anything to open.
    std::optional<SectionSponsorItem> currentSponsorItem;
};

namespace {

// Builds the cell for one row. The item, error and empty kinds return from inside the switch;
// loading breaks out of it, so the code after the switch is the loading cell and every path
// returns from the function.
std::shared_ptr<ui::CollectionViewCell> marketsListMakeCell(MarketsListDataSource&, ui::CollectionView& collection,
                                                            ui::IndexPath path, const MarketsListCellType& row) {
    switch (row.kind) {
    case MarketsListCellType::Kind::item: {
        return marketsPlayConfiguredRow<MarketsListCell>(collection, path, row.item);
    }
    case MarketsListCellType::Kind::error: {
        // A dequeued cell may be null and its label is a weak reference, so both are checked
        // before the text is set. The null cell itself is passed on to the caller.
        auto cell = collection.dequeue<MarketsCollectionErrorCell>(MarketsCollectionErrorCell::typeName, path);
        if (cell && row.error)
            if (auto label = cell->errorLabel.lock()) label->setText(marketsErrorMessage(*row.error));
        return cell;
    }
    case MarketsListCellType::Kind::empty: {
        return marketsPlayConfiguredRow<MarketsCollectionEmptyCell>(collection, path, row.empty);
    }
    case MarketsListCellType::Kind::loading: break;
    }
    auto cell = collection.dequeue<MarketsCollectionLoadingCell>(MarketsCollectionLoadingCell::typeName, path);
    if (cell)
        if (auto spinner = cell->activityIndicator.lock()) spinner->startAnimating();
    // The spinner is started each time the cell is handed out, whether it is new or reused.
    return cell;
}

} // namespace

MarketsListController::MarketsListController(std::shared_ptr<MarketsListViewModel> model,
                                             std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor)
    : BaseXIBController(ClassName(typeName)),
      viewModel(std::move(model)),
      sponsorUseCase(std::move(sponsor)),
      state_(std::make_unique<State>()) {
    // Made here and not in bindOutputs because two bindings need the same object: bindOutputs
    // fills it with sections and bindInputs asks it which row was tapped.
    state_->dataSource = std::make_shared<MarketsListDataSource>(marketsListMakeCell);
}

// Defaulted here and not in the header: destroying the unique_ptr needs the complete State.
MarketsListController::~MarketsListController() = default;

std::optional<SectionSponsorItem> MarketsListController::currentSponsorItem() const { return state_->currentSponsorItem; }

void MarketsListController::viewDidLoad() {
    // The cells are registered before the bindings can deliver a first content.
    setupCollectionView();
    BaseXIBController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->navigationBar()->prefersLargeTitles = true;
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::always;
    setupDivisionSelector();
}

void MarketsListController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    collection->setBackgroundColor(ui::Color::clear());
    registerNib<MarketsListCell>(*collection);
    registerNib<MarketsCollectionLoadingCell>(*collection);
    registerNib<MarketsCollectionErrorCell>(*collection);
    registerNib<MarketsCollectionEmptyCell>(*collection);
    // The system adds no safe area of its own, so the insets are exactly those updateContentInset
    // computes.
    collection->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    updateContentInset();
}

void MarketsListController::updateContentInset() {
    auto collection = collectionView.lock();
    if (!collection) return;
    // With the selector shown, the top inset of 60 equals the height registerLayout gives it, so
    // the first row starts right below the selector lying over the list. Change both together.
    // Without it the list starts at 0, or at 44 where both size classes are regular.
    const bool selector = viewModel->isShowingDivisionSelector();
    // At the foot, room for the floating create button (its top 164 points
    // over the screen's bottom) and a margin: the last row scrolls clear of it.
    constexpr double foot = 114 + 50 + 8;
    if (ui::isRegularInBoth(*this)) collection->contentInset = {selector ? 60.0 : 44.0, 0, foot, 0};
    else collection->contentInset = {selector ? 60.0 : 0.0, 0, foot, 0};
}

void MarketsListController::traitCollectionDidChange(const ui::TraitCollection& previous) {
    BaseXIBController::traitCollectionDidChange(previous);
    // The top inset depends on the size classes, so it is worked out again after a rotation or a
    // change of window size.
    updateContentInset();
}

void MarketsListController::setupDivisionSelector() {
    auto selector = divisionSelector.lock();
    if (!selector) return;
    const bool shown = viewModel->isShowingDivisionSelector();
    // The selector's view model is asked for only when the selector is shown; a hidden one stays
    // without menu and text.
    if (shown) selector->configure(viewModel->divisionSelectorViewModel());
    selector->setHidden(!shown);
}

void MarketsListController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Asked for on every appearance, so a market created or changed on a screen above this one
    // shows up on return. It comes before the navigation check because the list needs its data
    // even without a navigation controller.
    viewModel->refreshData().accept(rx::Void{});
    auto navigation = navigationController();
    if (!navigation) return;
    std::weak_ptr<MarketsListController> weak = std::static_pointer_cast<MarketsListController>(shared_from_this());
    // The bar belongs to the navigation controller and outlives this screen's turn on it. The
    // recognizer is therefore made anew on each appearance, taken off again in viewWillDisappear,
    // and holds the controller weakly so that the bar does not keep it alive.
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->navigationBarTapped();
    });
    navigation->navigationBar()->addGestureRecognizer(tapGestureRecognizer);
    // The bar is shown on phones and hidden elsewhere, which is also why loadSponsor runs on
    // phones only: its picture lies behind the bar.
    navigation->setNavigationBarHidden(!marketsPlayIsPhone(), animated);
    if (marketsPlayIsPhone() && state_->currentSponsorItem)
        navigation->navigationBar()->contentMode = ui::ContentMode::scaleAspectFill;
}

void MarketsListController::viewWillDisappear(bool animated) {
    BaseXIBController::viewWillDisappear(animated);
    if (auto navigation = navigationController(); navigation && tapGestureRecognizer)
        navigation->navigationBar()->removeGestureRecognizer(tapGestureRecognizer);
}

void MarketsListController::bindOutputs() {
    // Repeated values are dropped: the overlay counts its shows, and a result
    // abandoned by a newer tap must not leave it up.
    disposeBag.insert(bindLoading(viewModel->isShowingActivityIndicator()));
    if (auto collection = collectionView.lock()) {
        // Uses the cells registered in setupCollectionView, so that has to run first.
        disposeBag.insert(ui::bindSections(viewModel->data().asObservable(), collection, state_->dataSource));
        std::weak_ptr<MarketsListController> weak = std::static_pointer_cast<MarketsListController>(shared_from_this());
        disposeBag.insert(collection->didScrollStream().subscribe([weak](const ui::Point& offset) {
            auto self = weak.lock();
            if (!self) return;
            // The delegate is weak and looked up at each scroll event, so it can be set after the
            // bindings are made and may go away before the list does.
            if (auto delegate = self->scrollDelegate.lock()) delegate->listDidScroll(offset.y);
        }));
    }
    disposeBag.insert(viewModel->toastMessage().drive([](const MarketsListToast& toast) {
        // An empty toast is a normal value of the stream and shows nothing.
        if (toast) ToastPresenter::shared()->show(toast->first, ToastView::styleOf(toast->second));
    }));
}

void MarketsListController::bindInputs() {
    // The subscriptions live in this controller's dispose bag and hold the view model, the list
    // and the controller weakly, so none of them is kept alive by its own bindings.
    std::weak_ptr<MarketsListViewModel> weakModel = viewModel;
    if (auto collection = collectionView.lock()) {
        // A page when the end is on screen, unless the last cell is the loading one.
        disposeBag.insert(marketsReachedBottom(collection)
                              .withLatestFrom(viewModel->isShowingLoader())
                              .subscribe([weakModel](const bool& loaderShown) {
                                  auto m = weakModel.lock();
                                  if (m && !loaderShown) m->loadNextPage();
                              }));
        std::weak_ptr<ui::CollectionView> weakCollection = collection;
        auto dataSource = state_->dataSource;
        auto selected = viewModel->cellSelected();
        auto listSelectedRelay = listSelected;
        disposeBag.insert(collection->itemSelected().subscribe(
            [weakCollection, dataSource, selected, listSelectedRelay](const ui::IndexPath& path) {
                // The highlight is removed before the checks, so a row that opens nothing, such as
                // a scheduled market or an error, does not stay selected either.
                if (auto c = weakCollection.lock()) c->deselectItem(path, false);
                if (listSelectedRelay.value() == MarketsListType::scheduled) return;
                // The content may have been replaced between the tap and this call, and a path
                // from the old content may lie outside the new one.
                if (!dataSource->contains(path)) return;
                const auto& row = (*dataSource)[path];
                if (row.kind == MarketsListCellType::Kind::item && row.item) selected.accept(*row.item);
            }));
    }
    std::weak_ptr<ui::CollectionView> weakList = collectionView;
    // The relay sends its present value on subscribing. Skipping that one leaves the first load to
    // refreshData in viewWillAppear; without the skip the starting kind would be asked for a
    // second time.
    disposeBag.insert(listSelected.asObservable().skip(1).subscribe([weakModel, weakList](const MarketsListType& type) {
        // Another kind starts at its top: an offset kept from a longer list
        // would leave the new one's rows above the screen.
        if (auto list = weakList.lock()) list->setContentOffset({0, -list->contentInset.top});
        if (auto m = weakModel.lock()) m->selectList(type);
    }));
    std::weak_ptr<MarketsListController> weak = std::static_pointer_cast<MarketsListController>(shared_from_this());
    // Unlike the subscription above, this one takes the first value too, so the sponsor is looked
    // up when the screen opens and then at each real change of kind.
    disposeBag.insert(listSelected.asObservable().distinctUntilChanged().subscribe([weak](const MarketsListType&) {
        auto self = weak.lock();
        if (self && marketsPlayIsPhone()) self->loadSponsor();
    }));
}

void MarketsListController::loadSponsor() {
    if (!sponsorUseCase) return;
    auto item = sponsorUseCase->execute(SectionSponsor::Section::marketsList, SectionSponsor::SubSection::main);
    // The sponsor already on the bar is left alone: fetching it again would log its tag once more
    // without anything new to see.
    if (!item || item == state_->currentSponsorItem) return;
    auto url = item->imageURL(ui::UserInterfaceIdiom::phone);
    if (!url) return;
    std::weak_ptr<MarketsListController> weak = std::static_pointer_cast<MarketsListController>(shared_from_this());
    // A copy for the callback, which may run after this function and its local item are gone.
    const SectionSponsorItem shown = *item;
    pictoran::ImageDownloader::shared()->fetchImage(*url, [weak, shown](const std::shared_ptr<ui::Image>& image, bool) {
        auto self = weak.lock();
        if (self)
            if (auto navigation = self->navigationController())
                setNavigationBarBackground(*navigation, image, ui::ContentMode::scaleAspectFill);
        // The extra 36 points are set with the first sponsor and stay for later ones. The test
        // relies on the new sponsor being stored last: stored any earlier, the field would already
        // be filled and the space would not be made.
        if (self && !self->state_->currentSponsorItem) self->additionalSafeAreaInsets = {36, 0, 0, 0};
        // Logged even when the screen has gone meanwhile.
        logSponsorTag(shown.analyticsTag);
        if (self) self->state_->currentSponsorItem = shown;
    });
}

void MarketsListController::navigationBarTapped() {
    const auto& item = state_->currentSponsorItem;
    // A sponsor without a tap action, or with a route other than a URL, leaves the tap without
    // effect.
    if (item && item->tap && item->tap->route == AppRoute::url) marketsPlayOpenSponsor(item);
}

// The list fills the screen, its rows as tall as their content and as wide
// as the list; the division selector lies over its top.
void MarketsListController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsListController>(typeName, [](MarketsListController& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        using D = ui::LayoutDimension;
        auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>([](int, const ui::LayoutEnvironment&) {
            ui::LayoutSection section;
            // 150 points is a first estimate that sizes the scroll area until a row is laid out
            // and its own height replaces it.
            const ui::LayoutItem item{{D::fractionalWidth(1), D::estimated(150)}};
            section.group = ui::LayoutGroup::horizontal({D::fractionalWidth(1), D::estimated(150)}, {item});
            return std::optional<ui::LayoutSection>(section);
        });
        auto collection = marketsPlayNamed<ui::CollectionView>("MarketsList.collectionView", ui::Rect{}, layout);
        auto selector = std::make_shared<MarketsListDivisionSelector>(ui::Rect{});
        // Order matters twice: the selector is added after the list so that it lies above it, and
        // both are in the root before the constraints that tie them to it are activated.
        for (ui::ViewPtr v : {ui::ViewPtr(collection), ui::ViewPtr(selector)}) layout::adopt(v, *root);
        layout::activate({
            layout::edgesTo(*collection, *root),
            layout::edgesTo(*selector, *root, {}, layout::edges::top | layout::edges::sides),
            layout::heightOf(*selector, 60),
        });
        // Both references are weak; the returned root view owns the two views through its subviews
        // and keeps them alive.
        owner.collectionView = collection;
        owner.divisionSelector = selector;
        return root;
    });
}

void registerMarketsListResources() {
    MarketsListController::registerLayout();
    MarketsListCell::registerLayout();
    MarketsSplitController::registerLayout();
    registerMarketsCollectionCellLayouts();
    registerMarketsPlayResources();
    // These pictures are all registered at 24 by 24 points.
    registerMarketsImages({"markets_nav_bar_image", "markets_nav_bar_back_icon", "markets_more_icon", "markets_empty_image",
                           "markets_standard_contextIcon", "markets_trades_contextIcon", "markets_smartAuction_contextIcon",
                           "markets_sealedBid_contextIcon", "markets_hiddenReleases_contextIcon"},
                          24, 24);
    // An "outline" colour that is already registered is kept, so this pair of values is a
    // fallback. MarketsCheckView asks for the colour by this name.
    if (!ui::Color::lookup("outline"))
        ui::Color::registerNamed("outline", ui::RGBA{0.45, 0.47, 0.5, 1}, ui::RGBA{0.55, 0.57, 0.6, 1});
}

} // namespace drovo
