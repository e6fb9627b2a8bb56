#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseController.hpp"

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayAutoBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseTimerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseViewModel.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/TitleLarge.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> raiseOutlet(ui::View& holder, const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::string(MarketsPlaySmartAuctionRaiseController::typeName) + "." + outlet;
    holder.addSubview(view);
    return view;
}

template <class L>
void raiseText(const std::weak_ptr<L>& weak, const std::string& text, const ui::Color& color) {
    if (auto label = weak.lock()) {
        label->setText(text);
        label->textColor = color;
    }
}

} // namespace

MarketsPlaySmartAuctionRaiseController::MarketsPlaySmartAuctionRaiseController(
    std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

MarketsPlaySmartAuctionRaiseController::~MarketsPlaySmartAuctionRaiseController() = default;

void MarketsPlaySmartAuctionRaiseController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    marketsPlayBidScreenPrepareScroll(scrollView);
    if (auto b = button.lock()) b->setTitle("Fai un'offerta");
    observeKeyboardNotifications();
}

void MarketsPlaySmartAuctionRaiseController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlaySmartAuctionRaiseController::keyboardWillShow(ui::Rect frame, double duration) {
    marketsPlayBidScreenFollowKeyboard(scrollView, frame.height(), duration);
}

void MarketsPlaySmartAuctionRaiseController::keyboardWillHide(double duration) { marketsPlayBidScreenFollowKeyboard(scrollView, 0, duration); }

void MarketsPlaySmartAuctionRaiseController::bindOutputs() {
    if (auto view = releasePromiseView.lock()) {
        view->setHidden(viewModel->isReleasePromiseViewHidden());
        if (auto model = viewModel->releasePromiseViewModel()) view->configure(model);
        std::weak_ptr<MarketsPlayReleasePromiseView> weakPromise = view;
        disposeBag.insert(viewModel->isReleasePromiseViewActive().drive([weakPromise](const bool& active) {
            if (auto promise = weakPromise.lock()) promise->setUserInteractionEnabled(active);
        }));
    }
    if (auto view = autoBidView.lock()) view->setHidden(viewModel->isAutoBidViewHidden());
    std::weak_ptr<MarketsPlayAutoBidView> weakAuto = autoBidView;
    disposeBag.insert(viewModel->autoBidViewModel().drive([weakAuto](const std::shared_ptr<MarketsPlayAutoBidViewModel>& model) {
        if (auto view = weakAuto.lock(); view && model) view->configure(model);
    }));
    std::weak_ptr<MarketsPlayBidView> weakBid = bidView;
    disposeBag.insert(viewModel->bidViewModel().drive([weakBid](const std::shared_ptr<MarketsPlayBidViewModel>& model) {
        if (auto view = weakBid.lock(); view && model) view->configure(model);
    }));
    std::weak_ptr<MarketsPlaySmartAuctionRaiseController> weak =
        std::static_pointer_cast<MarketsPlaySmartAuctionRaiseController>(shared_from_this());
    disposeBag.insert(viewModel->headerViewModel().drive(
        [weak](const std::optional<MarketsPlaySmartAuctionRaiseHeaderViewModel>& header) {
            auto self = weak.lock();
            if (!self || !header) return;
            if (auto l = self->playerNameLabel.lock()) l->setText(header->playerName);
            if (auto l = self->teamNameLabel.lock()) l->setText(header->teamName);
            if (auto image = self->playerImageView.lock())
                image->fetchImage(header->playerImageURL, pictoran::ImageDownloader::shared());
            auto role = [](const std::weak_ptr<ui::View>& container, const std::weak_ptr<ui::Label>& label, bool hidden,
                           const ui::Color& color, const std::string& text) {
                if (auto c = container.lock()) {
                    c->setHidden(hidden);
                    c->setBackgroundColor(color);
                }
                if (auto l = label.lock()) l->setText(text);
            };
            role(self->firstRoleContainer, self->firstRoleLabel, false, header->firstRoleContainerColor,
                 header->firstRoleText);
            role(self->secondRoleContainer, self->secondRoleLabel, header->isSecondRoleContainerHidden,
                 header->secondRoleContainerColor, header->secondRoleText);
            role(self->thirdRoleContainer, self->thirdRoleLabel, header->isThirdRoleContainerHidden,
                 header->thirdRoleContainerColor, header->thirdRoleText);
            if (auto box = self->winningBidContainer.lock()) box->setBackgroundColor(header->containerColor);
            raiseText(self->winningBidTitleLabel, "Miglior offerta", header->contentColor);
            if (auto team = self->winningBidTeamContainer.lock()) team->setHidden(header->isWinningTeamNameHidden);
            const auto faded = header->contentColor.withAlpha(0.7);
            raiseText(self->winningBidTeamNameLabel, header->winningTeamName.value_or(""), faded);
            if (auto icon = self->winningBidTeamIcon.lock()) icon->setTintColor(faded);
            raiseText(self->winningBidCreditsLabel, header->winningBid, header->contentColor);
            if (auto icon = self->winningBidCreditsIcon.lock()) icon->setTintColor(header->contentColor);
        }));
    disposeBag.insert(viewModel->timerViewModel().drive([weak](const MarketsPlaySmartAuctionRaiseTimerViewModel& timer) {
        auto self = weak.lock();
        if (!self) return;
        if (auto box = self->timerContainer.lock()) box->setBackgroundColor(timer.containerColor);
        raiseText(self->timerTitleLabel, "Scadenza asta", timer.contentColor);
        raiseText(self->timerLabel, timer.timer, timer.contentColor);
        if (auto icon = self->timerIcon.lock()) icon->setTintColor(timer.contentColor);
    }));
    std::weak_ptr<PrimaryLargeWithShadowButton> weakButton = button;
    disposeBag.insert(viewModel->isButtonEnabled().drive([weakButton](bool enabled) {
        if (auto b = weakButton.lock()) b->setEnabled(enabled);
    }));
    disposeBag.insert(viewModel->toastMessage().drive([](const std::optional<MarketsPlayToastMessage>& toast) {
        if (toast) ToastView::show(toast->second, toast->first);
    }));
    if (auto under = underView.lock()) {
        const auto model = viewModel->underViewModel();
        under->setHidden(!model);
        if (model) under->configure(*model);
    }
    disposeBag.insert(viewModel->showActivityIndicator().distinctUntilChanged().drive([](bool show) {
        if (show)
            ActivityIndicatorView::shared()->show();
        else
            ActivityIndicatorView::shared()->hide();
    }));
}

void MarketsPlaySmartAuctionRaiseController::bindInputs() {
    if (auto b = button.lock())
        disposeBag.insert(ui::reactive::tap(std::static_pointer_cast<ui::Button>(b)).bind(viewModel->buttonTapped()));
    if (auto b = closeButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->closeButtonTapped()));
}

void MarketsPlaySmartAuctionRaiseController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlaySmartAuctionRaiseController>(
        typeName, [](MarketsPlaySmartAuctionRaiseController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 844});
            auto scroll = raiseOutlet<ui::ScrollView>(*root, "scrollView", {0, 0, 390, 764});
            auto& content = *scroll;
            owner.scrollView = scroll;
            owner.closeButton = raiseOutlet<ui::Button>(content, "closeButton", {342, 16, 32, 32});
            owner.playerImageView =
                raiseOutlet<pictoran::DownloadableImageView>(content, "playerImageView", {155, 40, 80, 80});
            auto first = raiseOutlet<ui::View>(content, "firstRoleContainer", {131, 128, 40, 20});
            owner.firstRoleContainer = first;
            owner.firstRoleLabel = raiseOutlet<ui::Label>(*first, "firstRoleLabel", {0, 0, 40, 20});
            auto second = raiseOutlet<ui::View>(content, "secondRoleContainer", {175, 128, 40, 20});
            owner.secondRoleContainer = second;
            owner.secondRoleLabel = raiseOutlet<ui::Label>(*second, "secondRoleLabel", {0, 0, 40, 20});
            auto third = raiseOutlet<ui::View>(content, "thirdRoleContainer", {219, 128, 40, 20});
            owner.thirdRoleContainer = third;
            owner.thirdRoleLabel = raiseOutlet<ui::Label>(*third, "thirdRoleLabel", {0, 0, 40, 20});
            owner.underView = raiseOutlet<MarketsPlayUnderView>(content, "underView", {263, 128, 40, 20});
            owner.playerNameLabel = raiseOutlet<TitleLarge>(content, "playerNameLabel", {16, 156, 358, 28});
            owner.teamNameLabel = raiseOutlet<LabelLarge>(content, "teamNameLabel", {16, 186, 358, 20});
            auto best = raiseOutlet<ui::View>(content, "winningBidContainer", {16, 216, 171, 84});
            owner.winningBidContainer = best;
            owner.winningBidTitleLabel = raiseOutlet<LabelLarge>(*best, "winningBidTitleLabel", {8, 8, 155, 20});
            auto team = raiseOutlet<ui::View>(*best, "winningBidTeamContainer", {8, 30, 155, 20});
            owner.winningBidTeamContainer = team;
            owner.winningBidTeamIcon = raiseOutlet<ui::ImageView>(*team, "winningBidTeamIcon", {0, 2, 16, 16});
            owner.winningBidTeamNameLabel = raiseOutlet<LabelMedium>(*team, "winningBidTeamNameLabel", {20, 0, 135, 20});
            owner.winningBidCreditsLabel = raiseOutlet<TitleMedium>(*best, "winningBidCreditsLabel", {8, 54, 120, 22});
            owner.winningBidCreditsIcon = raiseOutlet<ui::ImageView>(*best, "winningBidCreditsIcon", {131, 57, 16, 16});
            auto timer = raiseOutlet<ui::View>(content, "timerContainer", {203, 216, 171, 84});
            owner.timerContainer = timer;
            owner.timerTitleLabel = raiseOutlet<LabelLarge>(*timer, "timerTitleLabel", {8, 8, 155, 20});
            owner.timerIcon = raiseOutlet<ui::ImageView>(*timer, "timerIcon", {8, 54, 16, 16});
            owner.timerLabel = raiseOutlet<LabelLarge>(*timer, "timerLabel", {28, 52, 135, 20});
            owner.bidView = raiseOutlet<MarketsPlayBidView>(content, "bidView", {16, 312, 358, 140});
            owner.releasePromiseView =
                raiseOutlet<MarketsPlayReleasePromiseView>(content, "releasePromiseView", {16, 464, 358, 120});
            owner.autoBidView = raiseOutlet<MarketsPlayAutoBidView>(content, "autoBidView", {16, 596, 358, 140});
            auto confirm = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{16, 776, 358, 52});
            confirm->accessibilityIdentifier = std::string(typeName) + ".button";
            root->addSubview(confirm);
            owner.button = confirm;
            return root;
        });
}

} // namespace drovo
