/*
 * Shows pages in a horizontally paged list, with dots for the position and a button that closes
 * the screen. The view model supplies the pages, their number and whether the button is hidden;
 * scrolling sends the current page back to it. `viewDidLoad` prepares the list, and `bindOutputs`
 * and `bindInputs` connect the outlets, so both need a loaded view. The subscriptions end with
 * `disposeBag` and hold the controller or its views weakly.
 */
#include "Core/ViewControllers/Popups/PopupNewFeatureController.hpp"

#include <cmath>

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureCell.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureCellViewModel.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {
// One page fills the list, whatever the screen's width.
class PopupNewFeaturePagesLayout : public ui::CollectionViewFlowLayout {
public:
    void prepare() override {
        // The size is set before the base class prepares, because that is where the items are laid
        // out with it. Reading the bounds on each pass lets the pages follow a change of the
        // list's size.
        if (auto* collection = collectionView()) itemSize = collection->bounds().size;
        ui::CollectionViewFlowLayout::prepare();
    }
};
} // namespace

PopupNewFeatureController::PopupNewFeatureController(std::shared_ptr<PopupNewFeatureViewModel> model)
    : viewModel(std::move(model)) {
    // Set on construction, so whoever presents the controller needn't choose a style.
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

PopupNewFeatureController::~PopupNewFeatureController() = default;

void PopupNewFeatureController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupCollectionView();
    if (auto button = understoodButton.lock()) button->layer().cornerRadius = 10;
}

void PopupNewFeatureController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    // Registers the cell under the identifier `bindOutputs` dequeues with, so it has to come
    // before that binding.
    registerCellNib<PopupNewFeatureCell>(*collection);
    // Paging stops at multiples of the list's width, which are the page starts only because each
    // item is as wide as the list and the spacing is zero.
    collection->isPagingEnabled = true;
    // The subscription sits in the controller's own `disposeBag`; a strong reference would keep
    // the controller alive through itself.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    ui::reactive::didScroll(collection)
        .subscribe([weak](const rx::Void&) {
            auto self = std::static_pointer_cast<PopupNewFeatureController>(weak.lock());
            if (!self) return;
            if (auto list = self->collectionView.lock()) self->scrollViewDidScroll(*list);
        })
        .disposed(disposeBag);
}

void PopupNewFeatureController::bindOutputs() {
    auto collection = collectionView.lock();
    if (collection)
        ui::reactive::items<PopupNewFeatureCell, PopupNewFeatureCellViewModel>(
            viewModel->data().asObservable(), collection, reuseIdentifier<PopupNewFeatureCell>(),
            [](int, const PopupNewFeatureCellViewModel& model, PopupNewFeatureCell& cell) { cell.configure(model); })
            .disposed(disposeBag);
    // A weak copy of the outlet is enough here, so the closure needs neither the controller nor a
    // cast.
    std::weak_ptr<ui::PageControl> dots = pageController;
    viewModel->numberOfPages()
        .subscribe([dots](const int& pages) {
            if (auto control = dots.lock()) control->setNumberOfPages(pages);
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::Button> button = understoodButton;
    viewModel->isUnderstoodButtonHidden()
        .drive([button](const bool& hidden) {
            auto b = button.lock();
            if (!b) return;
            // Fades through the alpha instead of switching the hidden flag, which can't be
            // animated gradually. The block captures the local button and the flag by reference,
            // so it relies on `animate` running it before returning.
            ui::View::animate(buttonFadeDuration, [&] { b->setAlpha(hidden ? 0 : 1); });
        })
        .disposed(disposeBag);
}

void PopupNewFeatureController::bindInputs() {
    auto button = understoodButton.lock();
    if (!button) return;
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    ui::reactive::tap(button)
        .subscribe([weak](const rx::Void&) {
            // Only `dismiss` is needed, which the base view controller has, so no cast is made.
            if (auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
}

// Turns the scroll offset into the nearest page, so the dots change about halfway through a swipe.
// With a width of 390, an offset of 500 gives 1.28 and page 1, while 600 gives 1.54 and page 2.
void PopupNewFeatureController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().width();
    // Before the first layout the width is zero, and dividing by it would give a value that can't
    // be converted to a page number. Written this way round, the test also turns away a width that
    // isn't a number.
    if (!(width > 0)) return;
    auto dots = pageController.lock();
    if (!dots) return;
    // The current rounding mode rounds halves to the even neighbour.
    dots->setCurrentPage(static_cast<int>(std::nearbyint(scrollView.contentOffset().x / width)));
    // Read back from the control rather than reusing the rounded number, so the model and the dots
    // hold the same page.
    viewModel->currentPage().accept(dots->currentPage());
}

void PopupNewFeatureController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<PopupNewFeatureController>(
        "PopupNewFeatureController", [](PopupNewFeatureController& owner) {
            const ui::Color top(29 / 255.0, 66 / 255.0, 124 / 255.0);
            // A full-screen page: opaque under its gradient, so the home never shows through.
            auto root = std::make_shared<ui::View>(ui::fromNib);
            // The same colour the gradient starts with, so the ground matches it wherever the
            // gradient isn't drawn.
            root->setBackgroundColor(top);
            auto gradient = std::make_shared<GradientView>(ui::fromNib);
            gradient->setColors({top, ui::Color(17 / 255.0, 105 / 255.0, 247 / 255.0)});
            // Put in before the list, the dots and the button are added, so it lies behind them.
            layout::fill(gradient, *root);
            auto layout = std::make_shared<PopupNewFeaturePagesLayout>();
            layout->scrollDirection = ui::ScrollDirection::horizontal;
            // Any gap would add up from page to page: with a width of 390 and a gap of 10, the
            // third page would start at 800 while paging stops at 780.
            layout->minimumLineSpacing = 0;
            layout->minimumInteritemSpacing = 0;
            auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
            collection->accessibilityIdentifier = "PopupNewFeature.collection";
            // Clear, so the gradient shows behind the pages.
            collection->setBackgroundColor(ui::Color::clear());
            auto dots = std::make_shared<ui::PageControl>(ui::fromNib);
            dots->accessibilityIdentifier = "PopupNewFeature.pages";
            // Light dots on the blue ground.
            dots->pageIndicatorTintColor = ui::Color::white().withAlpha(0.4);
            dots->currentPageIndicatorTintColor = ui::Color::white();
            auto button = std::make_shared<ui::Button>(ui::fromNib);
            button->accessibilityIdentifier = "PopupNewFeature.understood";
            button->setTitle("Ho capito");
            button->setBackgroundColor(ui::Color::white());
            button->setTitleColor(ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0));
            for (ui::ViewPtr v : {ui::ViewPtr(collection), ui::ViewPtr(dots), ui::ViewPtr(button)}) {
                v->translatesAutoresizingMaskIntoConstraints = false;
                root->addSubview(v);
            }
            // The pages across the screen, the dots and the button below them: the
            // block (600 + 10 + 26 + 24 + 48 points) stands in the screen's middle
            // where the screen is taller than it, as on a tablet, else under the top.
            auto centred = layout::equal(collection->topAnchor(), root->centerYAnchor(), -354);
            // A wish rather than a requirement, so the minimum distance from the top wins on a
            // short screen. The offset is half the block's 708 points. In a root 844 high it asks
            // for a top at 422 - 354 = 68; with a top inset of 47 the minimum is 80, so the list
            // starts there. In a root 1180 high it gives 236 and the block is centred.
            centred->priority = ui::LayoutPriority::defaultLow;
            // The views are already in the root, which the constraints between them need. The last
            // one keeps the button above the bottom safe area.
            layout::activate({
                layout::atLeast(collection->topAnchor(), root->safeAreaTopAnchor(), 33),
                centred,
                layout::edgesTo(*collection, *root, {}, layout::edges::sides),
                layout::heightOf(*collection, 600),
                layout::below(*dots, *collection, 10),
                layout::edgesTo(*dots, *root, {}, layout::edges::sides),
                layout::heightOf(*dots, 26),
                layout::below(*button, *dots, 24),
                layout::edgesTo(*button, *root, {}, layout::edges::centerX),
                layout::sizeOf(*button, 270, 48),
                layout::atLeast(root->safeAreaBottomAnchor(), button->bottomAnchor()),
            });
            // Connected before the builder returns, so `viewDidLoad` and the bindings find their
            // views; the root owns them.
            owner.gradientView = gradient;
            owner.collectionView = collection;
            owner.pageController = dots;
            owner.understoodButton = button;
            return root;
        });
}

} // namespace drovo
