/*
 * Shows the presentation pages side by side and passes the two button taps on. loadView() builds
 * the views and keeps weak references to them, viewDidLoad() registers the cell and follows the
 * scroll offset, bindOutputs() fills the list and bindInputs() wires the buttons. Page data comes
 * from the view model and taps go back to it through relays, while scrolling moves the page
 * indicator without involving the view model. The subscriptions end with the inherited dispose
 * bag.
 */
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"

#include <cmath>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceCell.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceCellViewModel.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceViewModel.hpp"
#include "Core/View/Components/Buttons/Button.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/BrandGradient.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

OnBoardingChoiceController::OnBoardingChoiceController(std::shared_ptr<OnBoardingChoiceViewModel> model)
    : viewModel(std::move(model)) {}

OnBoardingChoiceController::~OnBoardingChoiceController() = default;

void OnBoardingChoiceController::loadView() {
    auto root = std::make_shared<ui::View>();
    auto gradient = std::make_shared<GradientView>();
    gradient->accessibilityIdentifier = "OnBoardingChoice.gradient";
    applyBrandGradient(*gradient);
    root->setBackgroundColor(gradient->secondColor);
    layout::fill(gradient, *root);
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<OnBoardingCollectionFlowLayout>());
    collection->accessibilityIdentifier = "OnBoardingChoice.collection";
    collection->setBackgroundColor(ui::Color::clear());
    auto dots = std::make_shared<ui::PageControl>();
    dots->accessibilityIdentifier = "OnBoardingChoice.pages";
    // White dots on the brand gradient, the current one opaque.
    dots->pageIndicatorTintColor = ui::Color(1, 1, 1, 0.4);
    dots->currentPageIndicatorTintColor = ui::Color::white();
    auto login = std::make_shared<Button>(ButtonStyle::primaryLarge(), ui::Rect{});
    login->accessibilityIdentifier = "OnBoardingChoice.login";
    login->setTitle(localizedString("onboarding_choice.login"));
    auto registration = std::make_shared<Button>(ButtonStyle::surfaceLarge(), ui::Rect{});
    registration->accessibilityIdentifier = "OnBoardingChoice.register";
    registration->setTitle(localizedString("onboarding_choice.register"));
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{collection, dots, login, registration}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(view);
    }
    // The pages take what the buttons leave; the buttons keep a readable width on a large screen.
    auto buttonsWidth = layout::widthAs(*login, *root, -32);
    // A wish rather than a requirement, so that it can yield to the 560 cap. With a root 390 wide
    // the buttons get 390 - 32 = 358; with one 1024 wide the wish is 992, the cap wins and the
    // buttons stay centred at 560.
    buttonsWidth->priority = ui::LayoutPriority::defaultHigh;
    // The collection has no height of its own: it is stretched by the vertical chain from the top
    // of the safe area to its bottom. Below it the chain uses 10 + 26 + 24 + 48 + 16 + 48 + 24 =
    // 196 points, and 16 lie above it, so a safe area 800 high leaves 588 for the pages. A change
    // to one of these constants changes the page height.
    layout::activate({
        layout::safeEdgesTo(*collection, *root, {16, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*collection, *root, {}, layout::edges::sides),
        layout::below(*dots, *collection, 10),
        layout::edgesTo(*dots, *root, {}, layout::edges::sides),
        layout::heightOf(*dots, 26),
        layout::below(*login, *dots, 24),
        layout::edgesTo(*login, *root, {}, layout::edges::centerX),
        layout::atLeast(login->leadingAnchor(), root->leadingAnchor(), 16),
        layout::atMost(login->widthAnchor(), 560),
        buttonsWidth,
        layout::heightOf(*login, 48),
        layout::below(*registration, *login, 16),
        layout::edgesTo(*registration, *login, {}, layout::edges::leading),
        layout::widthAs(*registration, *login),
        layout::heightOf(*registration, 48),
        layout::equal(root->safeAreaBottomAnchor(), registration->bottomAnchor(), 24),
    });
    // The members are weak: the locals keep the views alive up to setView(), and the view
    // hierarchy does afterwards. That is why the other methods lock them and check the result
    // before use.
    gradientView = gradient;
    collectionView = collection;
    pageControl = dots;
    loginButton = login;
    registerButton = registration;
    setView(root);
}

void OnBoardingChoiceController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto collection = collectionView.lock();
    if (!collection) return;
    // bindOutputs() asks for cells by this same identifier, so the two strings have to stay equal.
    collection->registerClass<OnBoardingChoiceCell>("OnBoardingChoiceCell");
    collection->isPagingEnabled = true;
    // The subscription sits in this controller's own dispose bag, so a strong capture would form a
    // cycle and neither would be freed. Once the controller is gone, lock() gives null, the cast
    // keeps it null and the callback returns.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    ui::reactive::didScroll(collection)
        .subscribe([weak](const rx::Void&) {
            auto self = std::static_pointer_cast<OnBoardingChoiceController>(weak.lock());
            if (!self) return;
            if (auto list = self->collectionView.lock()) self->scrollViewDidScroll(*list);
        })
        .disposed(disposeBag);
}

void OnBoardingChoiceController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Repeated on each appearance and not just at load, since a screen pushed above this one may
    // have shown the bar again.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
}

// Setting the indicator's count is a side effect on the stream the list is bound to, so one
// subscription serves both and the count matches the pages handed to the list.
void OnBoardingChoiceController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection) return;
    std::weak_ptr<ui::PageControl> dots = pageControl;
    // The indicator counts the pages before the first page is drawn.
    auto pages = viewModel->data().asObservable().doOnNext([dots](const std::vector<OnBoardingChoiceCellViewModel>& list) {
        if (auto control = dots.lock()) control->setNumberOfPages(static_cast<int>(list.size()));
    });
    ui::reactive::items<OnBoardingChoiceCell, OnBoardingChoiceCellViewModel>(
        pages, collection, "OnBoardingChoiceCell",
        [](int, const OnBoardingChoiceCellViewModel& model, OnBoardingChoiceCell& cell) { cell.configure(model); })
        .disposed(disposeBag);
}

// The closures capture the relays and not the controller, so they add no cycle through the dispose
// bag. If either button is missing, neither gets wired.
void OnBoardingChoiceController::bindInputs() {
    auto login = loginButton.lock();
    auto registration = registerButton.lock();
    if (!login || !registration) return;
    auto loginTapped = viewModel->loginTapped();
    auto registerTapped = viewModel->registerTapped();
    ui::reactive::tap(login).subscribe([loginTapped](const rx::Void&) { loginTapped.accept(rx::Void{}); }).disposed(disposeBag);
    ui::reactive::tap(registration)
        .subscribe([registerTapped](const rx::Void&) { registerTapped.accept(rx::Void{}); })
        .disposed(disposeBag);
}

// Divides the offset by the page width and rounds to the nearest page: at a width of 390, an
// offset of 600 gives 1.54 and so page 2, while pulling back to -100 before the first page gives
// -0.26 and so page 0.
void OnBoardingChoiceController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().width();
    // Before the first layout the width is 0, and the division would give infinity or NaN, which
    // has no defined conversion to int. Written as a negation, the test turns away a NaN width
    // too.
    if (!(width > 0)) return;
    auto dots = pageControl.lock();
    if (!dots) return;
    // The current rounding mode rounds halves to the even neighbour.
    dots->setCurrentPage(static_cast<int>(std::nearbyint(scrollView.contentOffset().x / width)));
}

} // namespace drovo
