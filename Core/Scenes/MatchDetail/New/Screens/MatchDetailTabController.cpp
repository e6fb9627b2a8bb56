/*
 * Runs a match screen made of one collection of sections over a gradient, with a live button, an
 * ad banner and a floating button in front. The constructor only stores the view model.
 * viewDidLoad builds the data source and the delegate, bindOutputs feeds sections, colours and
 * button visibility into the views, and bindInputs sends taps and scroll direction back through
 * the view model's relays. State holds the values that decide the bottom inset, and a change to
 * them is followed by updateBottomInset. viewDidLoad has to make the data source before
 * bindOutputs hands it to the section binding.
 */
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailTabController.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendController.hpp"

#include <algorithm>
#include <cstdlib>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailLoadingCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSharedLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailTabViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailDoubleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailPartialResultsCells.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailSingleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailDoubleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCellViewModels.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCells.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerCells.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListSinglePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailSingleTeamFinalResultsCellViewModel.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabBarController.hpp"

namespace drovo {

namespace {

using TabControllerDataSource = ui::CollectionViewSectionedReloadDataSource<MatchDetailSharedSection>;
using TabControllerCellKind = MatchDetailSharedCellType::Kind;

// Dequeues a cell under its class's type name and fills it from the model field that `member`
// points to. Passing the field as a member pointer lets the compiler check that the cell's
// configure accepts that model type. A failed dequeue gives null, and an item whose field is null
// gives the cell without configuring it.
template <class Cell, class Model>
std::shared_ptr<ui::CollectionViewCell> tabConfiguredCell(ui::CollectionView& collection, ui::IndexPath path,
                                                          const MatchDetailSharedCellType& item,
                                                          std::shared_ptr<const Model> MatchDetailSharedCellType::*member) {
    auto cell = collection.dequeue<Cell>(Cell::typeName, path);
    if (const auto& model = item.*member; cell && model) cell->configure(*model);
    return cell;
}

// Pairs each cell kind with its cell class and the item field that holds its model. A kind added
// here with a nib also needs its type name in registerSharedViews, since the dequeue looks the
// cell up by that name. There is no default case, so a compiler with switch warnings on can point
// out a kind that was left out.
std::shared_ptr<ui::CollectionViewCell> tabCell(ui::CollectionView& collection, ui::IndexPath path,
                                                const MatchDetailSharedCellType& item) {
    switch (item.kind) {
    case TabControllerCellKind::navigationBar:
        return tabConfiguredCell<MatchDetailNavigationBarCell>(collection, path, item,
                                                               &MatchDetailSharedCellType::navigationBarModel);
    case TabControllerCellKind::singleTeamHeader:
        return tabConfiguredCell<MatchDetailSingleTeamHeaderCell>(collection, path, item,
                                                                  &MatchDetailSharedCellType::singleTeamHeaderModel);
    case TabControllerCellKind::doubleTeamHeader:
        return tabConfiguredCell<MatchDetailDoubleTeamHeaderCell>(collection, path, item,
                                                                  &MatchDetailSharedCellType::doubleTeamHeaderModel);
    // A tab that shows this kind answers it in its override of `cell` before falling back to the
    // shared one; a null from here is passed on as null by the data source closure.
    case TabControllerCellKind::fieldPlayer: return nullptr; // the pitch tab's own
    case TabControllerCellKind::listSinglePlayer:
        return tabConfiguredCell<MatchDetailListSinglePlayerCell>(collection, path, item,
                                                                  &MatchDetailSharedCellType::listSinglePlayerModel);
    case TabControllerCellKind::listDoublePlayer:
        return tabConfiguredCell<MatchDetailListDoublePlayerCell>(collection, path, item,
                                                                  &MatchDetailSharedCellType::listDoublePlayerModel);
    // Filled by hand instead of through the helper, because the model's parts go to three places:
    // the content view's background, the cell's configure and the corner rounding.
    case TabControllerCellKind::unavailable: {
        auto cell = collection.dequeue<MatchDetailUnavailableLineupCell>(MatchDetailUnavailableLineupCell::typeName, path);
        auto model = item.unavailableModel;
        if (!cell || !model) return cell;
        cell->contentView()->setBackgroundColor(model->backgroundColor);
        cell->configure(model->message, model->retry);
        // The radius is set in both cases, with 0 for square corners, because a reused cell may
        // still carry the rounding of the item it showed before.
        roundCorners(*cell, ui::allCorners, model->roundedCorners ? MatchDetailUnavailableLineupCell::cornerRadius : 0);
        return cell;
    }
    case TabControllerCellKind::partialSingleFooter:
        return tabConfiguredCell<MatchDetailSingleTeamPartialResultsCell>(collection, path, item,
                                                                          &MatchDetailSharedCellType::partialSingleFooterModel);
    case TabControllerCellKind::partialDoubleFooter:
        return tabConfiguredCell<MatchDetailDoubleTeamPartialResultsCell>(collection, path, item,
                                                                          &MatchDetailSharedCellType::partialDoubleFooterModel);
    case TabControllerCellKind::finalSingleFooter:
        return tabConfiguredCell<MatchDetailSingleTeamFinalResultsCell>(collection, path, item,
                                                                        &MatchDetailSharedCellType::finalSingleFooterModel);
    case TabControllerCellKind::finalDoubleFooter:
        return tabConfiguredCell<MatchDetailDoubleTeamFinalResultsCell>(collection, path, item,
                                                                        &MatchDetailSharedCellType::finalDoubleFooterModel);
    // Has no model to apply, so the dequeued cell is returned as it is.
    case TabControllerCellKind::loading:
        return collection.dequeue<MatchDetailLoadingCell>(MatchDetailLoadingCell::typeName, path);
    }
    return nullptr;
}

} // namespace

// The controller's mutable state, which also serves as the collection's delegate. It is a separate
// shared object, so the collection can be given a delegate without being given the controller
// itself.
struct MatchDetailTabController::State : ui::CollectionViewDelegate {
    std::shared_ptr<MatchDetailTabViewModel> viewModel;
    std::shared_ptr<TabControllerDataSource> dataSource;
    std::shared_ptr<MatchDetailOtherMatchesFloatingView> floating;
    // The inset the collection had when updateBottomInset first ran. Later results are computed
    // from this value, so repeated calls don't add up.
    std::optional<double> baseBottomInset;
    // None before the first value: hidden.
    std::optional<bool> liveButtonHidden;
    // True while the latest floating view model is not hidden; updateBottomInset then reserves
    // room for that view.
    bool otherMatchesShown = false;
    // The last height the banner reported, 0 until it reports one.
    double bannerHeight = 0;
    // The last direction sent to the view model. Empty until the first scroll event, so that event
    // is sent whichever way it goes.
    std::optional<bool> scrollingDown;
    // Weak, because the controller owns this object and a strong pointer back would keep both
    // alive for good. Set in viewDidLoad.
    std::weak_ptr<MatchDetailTabController> owner;

    // Passes the event to the controller's virtual hook, where a tab can act on it. Once the
    // controller is gone, or before `owner` is set, nothing happens.
    void willDisplayCell(ui::CollectionView&, ui::CollectionViewCell& cell, ui::IndexPath path) override {
        if (auto self = owner.lock()) self->willDisplayItem(cell, path);
    }
};

// The tap recogniser is created here and not along with the floating view, so bindInputs can
// attach its action before that view exists. Nothing here may use shared_from_this, which works
// only once a shared pointer owns the object; that wiring waits for viewDidLoad.
MatchDetailTabController::MatchDetailTabController(ClassName name, std::shared_ptr<MatchDetailTabViewModel> viewModel)
    : BaseXIBController(name),
      squaredOtherMatchesViewTapRecognizer(std::make_shared<ui::TapGestureRecognizer>()),
      state_(std::make_shared<State>()) {
    state_->viewModel = std::move(viewModel);
}

MatchDetailTabController::~MatchDetailTabController() = default;

// The default for the shared kinds. The data source closure calls it through the virtual method,
// so an override sees each item first and can pass the rest on to this one.
std::shared_ptr<ui::CollectionViewCell> MatchDetailTabController::cell(ui::CollectionView& collection, const ui::IndexPath& path,
                                                                       const MatchDetailSharedCellType& item) {
    return tabCell(collection, path, item);
}

const std::shared_ptr<MatchDetailTabViewModel>& MatchDetailTabController::tabViewModel() const { return state_->viewModel; }

// Returns a reference, so the empty case needs a vector that outlives the call; the static one
// serves every controller. The data source is null until viewDidLoad.
const std::vector<MatchDetailSharedSection>& MatchDetailTabController::sections() const {
    static const std::vector<MatchDetailSharedSection> none;
    return state_->dataSource ? state_->dataSource->sectionModels() : none;
}

// Returns a copy of the section's model. The negative test has to come before the cast to size_t,
// which would turn -1 into a huge index.
MatchDetailSharedSectionType MatchDetailTabController::sectionType(int section) const {
    const auto& shown = sections();
    // The layout asks only for sections the collection holds.
    if (section < 0 || section >= static_cast<int>(shown.size())) std::abort();
    return shown[static_cast<std::size_t>(section)].model;
}

// Hands back a copy, so the caller's item stays valid even if the sections are reloaded while it
// is in use.
std::optional<MatchDetailSharedCellType> MatchDetailTabController::item(const ui::IndexPath& path) const {
    if (!state_->dataSource) return std::nullopt;
    return state_->dataSource->model(path);
}

// Creates the view on the first call and gives the same one afterwards, so the recogniser is
// attached once. The view isn't added to any parent here; placeOtherMatchesView does that.
const std::shared_ptr<MatchDetailOtherMatchesFloatingView>& MatchDetailTabController::squaredOtherMatchesView() {
    if (!state_->floating) {
        auto floating = std::make_shared<MatchDetailOtherMatchesFloatingView>();
        floating->layer().cornerRadius = 25;
        floating->addGestureRecognizer(squaredOtherMatchesViewTapRecognizer);
        floating->setUserInteractionEnabled(true);
        floating->translatesAutoresizingMaskIntoConstraints = false;
        state_->floating = floating;
    }
    return state_->floating;
}

std::optional<std::string> MatchDetailTabController::screenName() const {
    if (!state_->viewModel) return std::nullopt;
    return state_->viewModel->analyticsIdentifier();
}

// Prepares the data source, the tab's collection setup and the delegate, and only then calls the
// base class. The closures hold the controller weakly, because the controller owns the data source
// through its state and a strong capture would form a cycle.
void MatchDetailTabController::viewDidLoad() {
    std::weak_ptr<MatchDetailTabController> weak = std::static_pointer_cast<MatchDetailTabController>(shared_from_this());
    state_->owner = weak;
    state_->dataSource = std::make_shared<TabControllerDataSource>(
        [weak](TabControllerDataSource&, ui::CollectionView& collection, ui::IndexPath path,
               const MatchDetailSharedCellType& item) -> std::shared_ptr<ui::CollectionViewCell> {
            auto self = weak.lock();
            if (!self) return nullptr;
            auto cell = self->cell(collection, path, item);
            if (!cell) return nullptr;
            // The stacking comes from the tab by kind. With no value the layer is left alone,
            // which is not the same as setting it to 0.
            if (auto z = self->cellZPosition(item.kind)) cell->layer().zPosition = *z;
            return cell;
        },
        [weak](TabControllerDataSource& source, ui::CollectionView& collection, const std::string& kind,
               ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            auto self = weak.lock();
            if (!self) return nullptr;
            const auto& section = source.sectionAt(path.section).model;
            // Bench sections have two shared views, the header and the legend footer. For these
            // the result is returned even when the dequeue or the cast gave null, so they never
            // reach the abort below. Any other view kind of a bench section goes on to the tab.
            if (section.kind == MatchDetailSharedSectionType::Kind::benchList) {
                if (kind == MatchDetailBenchHeaderView::typeName) {
                    // The view kind is also used as the reuse identifier, which is why
                    // registerSharedViews passes the header's type name for both.
                    auto header = std::dynamic_pointer_cast<MatchDetailBenchHeaderView>(
                        collection.dequeueReusableSupplementaryView(kind, kind, path));
                    if (header && section.bench) header->configure(*section.bench);
                    return header;
                }
                if (kind == MatchDetailSharedLayoutProvider::legendKind) {
                    auto footer = std::dynamic_pointer_cast<MatchDetailLegendSupplementaryView>(
                        collection.dequeueReusableSupplementaryView(kind, kind, path));
                    // The legend gets the actions relay itself, so what it sends arrives in the
                    // same stream as the taps bound in bindInputs.
                    if (footer && self->tabViewModel()) footer->configure(self->tabViewModel()->actionsRelay());
                    return footer;
                }
            }
            // A tab has to return a view for every kind its own layout asks for: a null here ends
            // the program.
            if (auto view = self->tabSupplementaryView(collection, kind, path, section)) return view;
            // The layouts ask for no other pair.
            std::abort();
        });
    // The outlets are weak, so each use locks them first. Without a collection the setup is
    // skipped and the base class still runs.
    if (auto collection = collectionView.lock()) {
        collection->setBackgroundColor(ui::Color::clear());
        setupCollectionView();
        collection->setDelegate(state_);
    }
    BaseXIBController::viewDidLoad();
    // Through this link the banner's height changes reach adsBannerViewWithHeightDidChangeTo,
    // which lifts the live button.
    if (auto banner = adsBannerView.lock())
        banner->delegate = std::dynamic_pointer_cast<AdsBannerViewDelegate>(shared_from_this());
}

// Uses each type name as both nib name and reuse identifier, the same name tabCell dequeues with.
// It has to run before the collection asks for its first cell, so a tab's setupCollectionView is
// the natural place to call it.
void MatchDetailTabController::registerSharedViews(ui::CollectionView& collection) const {
    for (const char* cell : {MatchDetailNavigationBarCell::typeName, MatchDetailSingleTeamHeaderCell::typeName,
                             MatchDetailDoubleTeamHeaderCell::typeName, MatchDetailListSinglePlayerCell::typeName,
                             MatchDetailListDoublePlayerCell::typeName, MatchDetailUnavailableLineupCell::typeName,
                             MatchDetailSingleTeamPartialResultsCell::typeName, MatchDetailDoubleTeamPartialResultsCell::typeName,
                             MatchDetailSingleTeamFinalResultsCell::typeName, MatchDetailDoubleTeamFinalResultsCell::typeName})
        collection.registerNib(cell, cell);
    // The loading cell is registered by class and not by nib, unlike the cells in the loop above.
    collection.registerClass<MatchDetailLoadingCell>(MatchDetailLoadingCell::typeName);
    collection.registerSupplementaryNib(MatchDetailBenchHeaderView::typeName, MatchDetailBenchHeaderView::typeName,
                                        MatchDetailBenchHeaderView::typeName);
    collection.registerSupplementaryNib(MatchDetailLegendSupplementaryView::typeName,
                                        MatchDetailLegendSupplementaryView::typeName,
                                        MatchDetailLegendSupplementaryView::typeName);
}

// The navigation bar and tab bar belong to containers shared with other screens, which may have
// changed them in the meantime, so both are set again on each appearance. The view model is told
// last.
void MatchDetailTabController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    if (auto tabs = tabBarController()) tabs->tabBar()->setHidden(false);
    if (state_->viewModel) state_->viewModel->willAppear();
}

// Connects the view model's streams to the views. Without a collection or a view model nothing is
// bound at all. The subscriptions live in the dispose bag, and the closures hold views and
// controller weakly so that the bag doesn't keep its own owner alive.
void MatchDetailTabController::bindOutputs() {
    auto collection = collectionView.lock();
    auto& model = state_->viewModel;
    if (!collection || !model) return;
    disposeBag.insert(ui::bindSections(model->dataSource().asObservable(), collection, state_->dataSource));
    std::weak_ptr<GradientView> weakGradient = gradientView;
    std::weak_ptr<GradientView> weakContainer = liveButtonContainer;
    disposeBag.insert(model->backgroundColors().drive([weakGradient, weakContainer](const std::vector<ui::Color>& colors) {
        if (auto gradient = weakGradient.lock()) gradient->setColors(colors);
        // The button's band takes the colour the background ends in: the rows
        // pass under it, not through the button.
        if (auto container = weakContainer.lock(); container && !colors.empty()) container->setBackgroundColor(colors.back());
    }));
    std::weak_ptr<MatchDetailTabController> weak = std::static_pointer_cast<MatchDetailTabController>(shared_from_this());
    // The flag has to be stored before updateBottomInset runs, since that method reads the state
    // and not the container's own hidden property.
    disposeBag.insert(model->isLiveButtonHidden().drive([weak](const bool& hidden) {
        auto self = weak.lock();
        if (!self) return;
        if (auto container = self->liveButtonContainer.lock()) container->setHidden(hidden);
        self->state_->liveButtonHidden = hidden;
        self->updateBottomInset();
    }));
    // The first value creates the floating view, even if it says hidden. Configuring comes before
    // the inset update, which measures the view's frame.
    disposeBag.insert(model->otherMatchesViewModel().drive([weak](const MatchDetailOtherMatchesFloatingViewModel& other) {
        auto self = weak.lock();
        if (!self) return;
        self->squaredOtherMatchesView()->configure(other);
        self->state_->otherMatchesShown = !other.isHidden;
        self->updateBottomInset();
    }));
}

// Connects the person's actions to the view model's relays. It is meant to run once per
// controller: a second run would add the same handlers again, and each tap would then be sent
// twice.
void MatchDetailTabController::bindInputs() {
    auto collection = collectionView.lock();
    auto& model = state_->viewModel;
    if (!collection || !model) return;
    auto relay = model->actionsRelay();
    std::weak_ptr<MatchDetailTabController> weak = std::static_pointer_cast<MatchDetailTabController>(shared_from_this());
    std::weak_ptr<ui::CollectionView> weakCollection = collection;
    // Goes through the virtual handleItemSelected, so a tab can react to its own cells and leave
    // the list rows to the base version.
    disposeBag.insert(collection->itemSelected().subscribe([weak, weakCollection](const ui::IndexPath& path) {
        auto self = weak.lock();
        auto view = weakCollection.lock();
        if (!self || !view) return;
        // A cell no longer on screen is not what the person touched.
        if (auto cell = view->cellForItem(path)) self->handleItemSelected(*cell, path);
    }));
    if (auto button = liveButton.lock())
        disposeBag.insert(ui::reactive::tap(button).subscribe([relay](const rx::Void&) {
            relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::goToLiveTapped));
        }));
    // The target captures only the relay, so the recogniser holds no pointer to the controller
    // that owns it.
    squaredOtherMatchesViewTapRecognizer->addTarget([relay](ui::GestureRecognizer&) {
        relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::showMatchSelector));
    });
    auto scrolling = model->isCollectionViewScrolling();
    // Scroll events come in a rapid stream, but only a change of direction is passed on. With
    // translations of -5, -12 and then 3, the relay gets true once and then false once.
    disposeBag.insert(collection->didScrollStream().subscribe([weak, weakCollection, scrolling](const ui::Point&) {
        auto self = weak.lock();
        auto view = weakCollection.lock();
        if (!self || !view) return;
        // A negative translation means the finger has moved up and the content runs towards its
        // end. A translation of exactly 0 counts as not down.
        const bool down = view->panGestureRecognizer()->translation().y < 0;
        // An empty optional equals neither true nor false, so the first event always gets past
        // this test.
        if (self->state_->scrollingDown == down) return;
        self->state_->scrollingDown = down;
        scrolling.accept(down);
    }));
}

// The cell's class decides, not the item's kind. Taps on headers, footers and other cells are
// ignored here.
void MatchDetailTabController::handleItemSelected(ui::CollectionViewCell& cell, const ui::IndexPath& path) {
    if (dynamic_cast<MatchDetailListSinglePlayerCell*>(&cell) || dynamic_cast<MatchDetailListDoublePlayerCell*>(&cell))
        handlePlayerTap(path, cell);
}

// Finds which player a row tap means and sends `tapPlayer` with the id. Nothing is sent when the
// path has no item, the view model is absent or no player can be determined.
void MatchDetailTabController::handlePlayerTap(const ui::IndexPath& path, ui::CollectionViewCell& cell) {
    auto shown = item(path);
    if (!shown || !state_->viewModel) return;
    std::optional<std::int64_t> playerId;
    if (auto single = shown->listSinglePlayerModel) {
        playerId = single->playerModel.id;
    } else if (auto pair = shown->listDoublePlayerModel) {
        // A double row shows two players but is selected as one item, so the side has to be read
        // from the cell, which keeps the last player touched.
        auto row = dynamic_cast<MatchDetailListDoublePlayerCell*>(&cell);
        if (!row) return;
        using Tapped = MatchDetailListDoublePlayerCell::LastPlayerTapped;
        // Points at the optional inside the row's model, so it has two empty states: null when no
        // side was recorded, and an empty optional when that side has no player. With no home
        // player and away id 12, a home tap sends nothing and an away tap sends tapPlayer(12).
        const std::optional<MatchDetailListPlayerViewModel>* side = nullptr;
        if (row->lastPlayerTapped == Tapped::home) side = &pair->homePlayerModel;
        else if (row->lastPlayerTapped == Tapped::away) side = &pair->awayPlayerModel;
        if (side && *side && !(*side)->isGhost) playerId = (*side)->id;
    }
    if (playerId) state_->viewModel->actionsRelay().accept(MatchDetailSharedActions::tapPlayer(*playerId));
}

// May be called on every layout pass: the view and its constraints are added only when the root
// isn't its parent yet, while the frame is computed anew each time. Until the root and the
// container exist it does nothing.
void MatchDetailTabController::placeOtherMatchesView() {
    auto root = view();
    auto container = liveButtonContainer.lock();
    if (!root || !container) return;
    const auto& floating = squaredOtherMatchesView();
    // Adding the view comes before activating the constraints, because both views of a constraint
    // need a common ancestor by then.
    if (floating->superview().get() != root.get()) {
        root->addSubview(floating);
        layout::activate({layout::edgesTo(*floating, *container, {0, 0, 20, 0}, layout::edges::bottom)});
        layout::activate({layout::edgesTo(*floating, *root, {0, 0, 0, 10}, layout::edges::trailing)});
    }
    // The floating view sizes itself by its frame.
    const auto size = floating->frame().size;
    // The same 10 and 20 points as in the constraints, applied to the frame. With a root 390 wide,
    // a container ending at 750 and a 120 by 50 view, the origin is x = 390 - 10 - 120 = 260 and y
    // = 750 - 20 - 50 = 680.
    floating->setFrame(
        {root->bounds().width() - 10 - size.width, container->frame().maxY() - 20 - size.height, size.width, size.height});
}

// Stores the height, moves the live button's container and then recomputes the inset. The layout
// pass in between matters: updateBottomInset reads the container's frame, which would still be at
// the old position without it.
void MatchDetailTabController::adsBannerViewWithHeightDidChangeTo(double height) {
    state_->bannerHeight = height;
    auto root = view();
    auto container = liveButtonContainer.lock();
    if (auto constraint = liveButtonBottomConstraint.lock()) constraint->setConstant(height);
    if (root && container) root->layoutIfNeeded();
    updateBottomInset();
}

// Computes the collection's bottom inset from scratch as the base plus the height covered by
// whatever stands at the bottom. It has to be called after a change to the banner height, the live
// button's visibility or the floating view.
void MatchDetailTabController::updateBottomInset() {
    auto collection = collectionView.lock();
    if (!collection) return;
    if (!state_->baseBottomInset) state_->baseBottomInset = collection->contentInset.bottom;
    // Before the first value the button counts as hidden, in line with buildLayout, which creates
    // the container hidden.
    const bool hidden = state_->liveButtonHidden.value_or(true);
    // The tab's live button height replaces the banner height and is not added to it.
    double covered = hidden ? state_->bannerHeight : liveButtonInsetHeight();
    // The floating other-matches button stands 20 points over the live
    // button's band (which rests on the banner): the last rows scroll clear of it.
    if (state_->otherMatchesShown && state_->floating) {
        auto container = liveButtonContainer.lock();
        auto root = view();
        // The distance from the root's bottom edge up to the band's. With a root 800 high and a 50
        // point banner the container ends at 750, which gives 50. If either view is gone, the
        // banner height stands in.
        const double bandBottom = container && root ? root->bounds().height() - container->frame().maxY() : state_->bannerHeight;
        // The view counts for at least 44 points, even if its frame is still empty. With a band
        // bottom of 50, a height of 60 reserves 50 + 20 + 60 = 130, and a height of 30 reserves 50
        // + 20 + 44 = 114. The larger need wins, so a taller live button inset is kept.
        covered = std::max(covered, bandBottom + 20 + std::max(44.0, state_->floating->frame().height()));
    }
    collection->contentInset.bottom = *state_->baseBottomInset + covered;
}

// Builds the view tree in code and hands the controller its outlets. The outlets are weak, so the
// caller has to keep the returned root: once this method ends, only the tree holds the views. The
// order of addSubview is the stacking order, with the gradient at the back and the banner in
// front.
std::shared_ptr<ui::View> MatchDetailTabController::buildLayout(MatchDetailTabController& owner, const std::string& name) {
    constexpr double containerHeight = 80;
    // The container gives the root the screen's size: everything follows it by constraints.
    auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    auto gradient = std::make_shared<GradientView>(root->bounds());
    gradient->accessibilityIdentifier = name + ".gradientView";
    root->addSubview(gradient);
    auto collection = std::make_shared<ui::CollectionView>(root->bounds(), std::make_shared<ui::CollectionViewFlowLayout>());
    collection->accessibilityIdentifier = name + ".collectionView";
    root->addSubview(collection);
    auto container = std::make_shared<GradientView>(ui::Rect{});
    container->accessibilityIdentifier = name + ".liveButtonContainer";
    // Stays hidden until the view model's first live button value arrives in bindOutputs.
    container->setHidden(true);
    root->addSubview(container);
    auto button = std::make_shared<ui::Button>(ui::Rect{});
    button->setTitle(std::string("Vai al live"));
    button->setTitleColor(assetColor("onPrimary"));
    button->setBackgroundColor(assetColor("primary"));
    // Half of the button's 48 point height, which makes its ends fully round.
    button->layer().cornerRadius = 24;
    button->accessibilityIdentifier = name + ".liveButton";
    container->addSubview(button);
    auto banner = AdsBannerView::make({0, 0, 0, AdsBannerView::bannerHeight});
    banner->accessibilityIdentifier = name + ".adsBannerView";
    root->addSubview(banner);
    // Needed before the constraints are activated: otherwise constraints derived from the initial
    // frames, some of them empty, would conflict with these.
    for (ui::View* v :
         std::initializer_list<ui::View*>{gradient.get(), collection.get(), container.get(), button.get(), banner.get()})
        v->translatesAutoresizingMaskIntoConstraints = false;
    // Kept apart from the list because its constant is changed later. The root is the first item
    // and the container the second, so a positive constant lifts the container: a banner height of
    // 50 puts its bottom 50 points above the root's.
    auto bottom = layout::edgesTo(*root, *container, {}, layout::edges::bottom).front();
    // The button starts 16 points below the container's top and is 48 high, which leaves 80 - 16 -
    // 48 = 16 points beneath it.
    layout::activate({
        layout::edgesTo(*gradient, *root),
        layout::edgesTo(*collection, *root),
        layout::edgesTo(*container, *root, {}, layout::edges::sides),
        layout::heightOf(*container, containerHeight),
        bottom,
        layout::edgesTo(*button, *container, {16, 20, 0, 20}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*button, 48),
        layout::edgesTo(*banner, *root, {}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*banner, AdsBannerView::bannerHeight),
    });
    owner.gradientView = gradient;
    owner.collectionView = collection;
    owner.liveButtonContainer = container;
    owner.liveButton = button;
    owner.liveButtonBottomConstraint = bottom;
    owner.adsBannerView = banner;
    return root;
}

} // namespace drovo
