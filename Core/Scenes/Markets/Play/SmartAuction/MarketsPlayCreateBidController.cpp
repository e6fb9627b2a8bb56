#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidController.hpp"

#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/TitleLarge.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> createBidOutlet(ui::View& holder, const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::string(MarketsPlayCreateBidController::typeName) + "." + outlet;
    holder.addSubview(view);
    return view;
}

} // namespace

MarketsPlayCreateBidController::MarketsPlayCreateBidController(std::shared_ptr<MarketsPlayCreateBidViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

MarketsPlayCreateBidController::~MarketsPlayCreateBidController() = default;

void MarketsPlayCreateBidController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto label = endDateDescriptionLabel.lock()) label->setText("Scadenza asta");
    if (auto b = button.lock()) b->setTitle("Crea asta");
    marketsPlayBidScreenPrepareScroll(scrollView);
    navigationItem().backButtonTitle = "";
    observeKeyboardNotifications();
}

void MarketsPlayCreateBidController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlayCreateBidController::keyboardWillShow(ui::Rect frame, double duration) {
    marketsPlayBidScreenFollowKeyboard(scrollView, frame.height(), duration);
}

void MarketsPlayCreateBidController::keyboardWillHide(double duration) { marketsPlayBidScreenFollowKeyboard(scrollView, 0, duration); }

void MarketsPlayCreateBidController::bindOutputs() {
    showHeader(viewModel->headerViewModel());

    if (auto view = bidView.lock()) view->configure(viewModel->bidViewModel());
    if (auto view = releasePromiseView.lock()) {
        view->setHidden(viewModel->isReleasePromiseViewHidden());
        view->setUserInteractionEnabled(viewModel->isReleasePromiseViewActive());
        if (auto model = viewModel->releasePromiseViewModel()) view->configure(model);
    }
    if (auto view = autoBidView.lock()) {
        view->setHidden(viewModel->isAutoBidViewHidden());
        if (auto model = viewModel->autoBidViewModel()) view->configure(model);
    }
    std::weak_ptr<PrimaryLargeWithShadowButton> weakButton = button;
    disposeBag.insert(viewModel->isButtonEnabled().drive([weakButton](bool enabled) {
        if (auto b = weakButton.lock()) b->setEnabled(enabled);
    }));
    std::weak_ptr<LabelLarge> weakEnd = endDateLabel;
    disposeBag.insert(viewModel->endDate().drive([weakEnd](const std::string& text) {
        if (auto l = weakEnd.lock()) l->setText(text);
    }));
    disposeBag.insert(viewModel->showActivityIndicator().distinctUntilChanged().drive([](bool show) {
        if (show)
            ActivityIndicatorView::shared()->show();
        else
            ActivityIndicatorView::shared()->hide();
    }));
    if (auto under = underView.lock()) {
        const auto model = viewModel->underViewModel();
        under->setHidden(!model);
        if (model) under->configure(*model);
    }
}

void MarketsPlayCreateBidController::bindInputs() {
    if (auto b = button.lock())
        disposeBag.insert(ui::reactive::tap(std::static_pointer_cast<ui::Button>(b)).bind(viewModel->buttonTapped()));
    if (auto b = closeButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->closeButtonTapped()));
}

void MarketsPlayCreateBidController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayCreateBidController>(
        typeName, [](MarketsPlayCreateBidController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 844});
            auto scroll = createBidOutlet<ui::ScrollView>(*root, "scrollView", {0, 0, 390, 764});
            auto& content = *scroll;
            owner.scrollView = scroll;
            owner.closeButton = createBidOutlet<ui::Button>(content, "closeButton", {342, 16, 32, 32});
            owner.playerImageView = createBidOutlet<pictoran::DownloadableImageView>(content, "playerImageView",
                                                                                     {155, 40, 80, 80});
            auto first = createBidOutlet<ui::View>(content, "firstRoleContainer", {131, 128, 40, 20});
            owner.firstRoleContainer = first;
            owner.firstRoleLabel = createBidOutlet<ui::Label>(*first, "firstRoleLabel", {0, 0, 40, 20});
            auto second = createBidOutlet<ui::View>(content, "secondRoleContainer", {175, 128, 40, 20});
            owner.secondRoleContainer = second;
            owner.secondRoleLabel = createBidOutlet<ui::Label>(*second, "secondRoleLabel", {0, 0, 40, 20});
            auto third = createBidOutlet<ui::View>(content, "thirdRoleContainer", {219, 128, 40, 20});
            owner.thirdRoleContainer = third;
            owner.thirdRoleLabel = createBidOutlet<ui::Label>(*third, "thirdRoleLabel", {0, 0, 40, 20});
            owner.underView = createBidOutlet<MarketsPlayUnderView>(content, "underView", {263, 128, 40, 20});
            owner.playerNameLabel = createBidOutlet<TitleLarge>(content, "playerNameLabel", {16, 156, 358, 28});
            owner.teamNameLabel = createBidOutlet<LabelLarge>(content, "teamNameLabel", {16, 186, 358, 20});
            owner.gamesPlayedLabel = createBidOutlet<TitleMedium>(content, "gamesPlayedLabel", {16, 220, 110, 22});
            owner.gamesPlayedDescriptionLabel =
                createBidOutlet<TitleMedium>(content, "gamesPlayedDescriptionLabel", {16, 244, 110, 22});
            owner.averageFantasyGradeLabel =
                createBidOutlet<TitleMedium>(content, "averageFantasyGradeLabel", {140, 220, 110, 22});
            owner.averageFantasyGradeDescriptionLabel =
                createBidOutlet<TitleMedium>(content, "averageFantasyGradeDescriptionLabel", {140, 244, 110, 22});
            owner.xevpLabel = createBidOutlet<TitleMedium>(content, "xevpLabel", {264, 220, 110, 22});
            owner.xevpDescriptionLabel = createBidOutlet<TitleMedium>(content, "xevpDescriptionLabel", {264, 244, 110, 22});
            owner.endDateDescriptionLabel =
                createBidOutlet<LabelLarge>(content, "endDateDescriptionLabel", {16, 280, 170, 20});
            owner.endDateLabel = createBidOutlet<LabelLarge>(content, "endDateLabel", {190, 280, 184, 20});
            owner.bidView = createBidOutlet<MarketsPlayBidView>(content, "bidView", {16, 312, 358, 140});
            owner.releasePromiseView =
                createBidOutlet<MarketsPlayReleasePromiseView>(content, "releasePromiseView", {16, 464, 358, 120});
            owner.autoBidView = createBidOutlet<MarketsPlayAutoBidView>(content, "autoBidView", {16, 596, 358, 140});
            auto confirm = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{16, 776, 358, 52});
            confirm->accessibilityIdentifier = std::string(typeName) + ".button";
            root->addSubview(confirm);
            owner.button = confirm;
            return root;
        });
}

} // namespace drovo
