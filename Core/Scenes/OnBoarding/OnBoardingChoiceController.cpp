#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"

#include <cmath>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceCell.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceCellViewModel.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceViewModel.hpp"
#include "Core/View/Components/GradientView.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

OnBoardingChoiceController::OnBoardingChoiceController(std::shared_ptr<OnBoardingChoiceViewModel> model)
    : viewModel(std::move(model)) {}

OnBoardingChoiceController::~OnBoardingChoiceController() = default;

void OnBoardingChoiceController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    auto gradient = std::make_shared<GradientView>(ui::Rect{0, 0, 390, 844});
    gradient->accessibilityIdentifier = "OnBoardingChoice.gradient";
    root->addSubview(gradient);
    auto collection =
        std::make_shared<ui::CollectionView>(ui::Rect{0, 60, 390, 560}, std::make_shared<OnBoardingCollectionFlowLayout>());
    collection->accessibilityIdentifier = "OnBoardingChoice.collection";
    collection->setBackgroundColor(ui::Color::clear());
    root->addSubview(collection);
    auto dots = std::make_shared<ui::PageControl>(ui::Rect{0, 630, 390, 26});
    dots->accessibilityIdentifier = "OnBoardingChoice.pages";
    root->addSubview(dots);
    auto login = std::make_shared<ui::Button>(ui::Rect{16, 680, 358, 48});
    login->accessibilityIdentifier = "OnBoardingChoice.login";
    login->setTitle(localizedString("onboarding_choice.login"));
    root->addSubview(login);
    auto registration = std::make_shared<ui::Button>(ui::Rect{16, 744, 358, 48});
    registration->accessibilityIdentifier = "OnBoardingChoice.register";
    registration->setTitle(localizedString("onboarding_choice.register"));
    root->addSubview(registration);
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
    collection->registerClass<OnBoardingChoiceCell>("OnBoardingChoiceCell");
    collection->isPagingEnabled = true;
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
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
}

void OnBoardingChoiceController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection) return;
    std::weak_ptr<ui::PageControl> dots = pageControl;
    // The indicator counts the pages before the first page is drawn.
    auto pages = viewModel->data().asObservable().doOnNext(
        [dots](const std::vector<OnBoardingChoiceCellViewModel>& list) {
            if (auto control = dots.lock()) control->setNumberOfPages(static_cast<int>(list.size()));
        });
    ui::reactive::items<OnBoardingChoiceCell, OnBoardingChoiceCellViewModel>(
        pages, collection, "OnBoardingChoiceCell",
        [](int, const OnBoardingChoiceCellViewModel& model, OnBoardingChoiceCell& cell) { cell.configure(model); })
        .disposed(disposeBag);
}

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

void OnBoardingChoiceController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().width();
    if (!(width > 0)) return;
    auto dots = pageControl.lock();
    if (!dots) return;
    // The current rounding mode rounds halves to the even neighbour.
    dots->setCurrentPage(static_cast<int>(std::nearbyint(scrollView.contentOffset().x / width)));
}

} // namespace drovo
