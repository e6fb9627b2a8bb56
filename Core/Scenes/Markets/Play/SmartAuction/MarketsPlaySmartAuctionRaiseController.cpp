#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayAutoBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/ReadableInk.hpp"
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
#include "Platform/UI/StackView.hpp"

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
                if (auto l = label.lock()) {
                    l->setText(text);
                    l->textColor = readableInk(color);
                }
            };
            role(self->firstRoleContainer, self->firstRoleLabel, false, header->firstRoleContainerColor,
                 header->firstRoleText);
            role(self->secondRoleContainer, self->secondRoleLabel, header->isSecondRoleContainerHidden,
                 header->secondRoleContainerColor, header->secondRoleText);
            role(self->thirdRoleContainer, self->thirdRoleLabel, header->isThirdRoleContainerHidden,
                 header->thirdRoleContainerColor, header->thirdRoleText);
            if (auto box = self->winningBidContainer.lock()) box->setBackgroundColor(header->containerColor);
            // White on the leader's green cannot be read: dark letters there.
            const auto content = readableInk(header->containerColor, header->contentColor);
            raiseText(self->winningBidTitleLabel, "Miglior offerta", content);
            if (auto team = self->winningBidTeamContainer.lock()) team->setHidden(header->isWinningTeamNameHidden);
            const auto faded = content.withAlpha(0.7);
            raiseText(self->winningBidTeamNameLabel, header->winningTeamName.value_or(""), faded);
            if (auto icon = self->winningBidTeamIcon.lock()) icon->setTintColor(faded);
            raiseText(self->winningBidCreditsLabel, header->winningBid, content);
            if (auto icon = self->winningBidCreditsIcon.lock()) icon->setTintColor(content);
        }));
    disposeBag.insert(viewModel->timerViewModel().drive([weak](const MarketsPlaySmartAuctionRaiseTimerViewModel& timer) {
        auto self = weak.lock();
        if (!self) return;
        if (auto box = self->timerContainer.lock()) box->setBackgroundColor(timer.containerColor);
        // The yellow of a running timer is too light for text on its box:
        // the same hue, darkened until it reads.
        const auto ink = readableShade(timer.contentColor, timer.containerColor);
        raiseText(self->timerTitleLabel, "Scadenza asta", ink);
        raiseText(self->timerLabel, timer.timer, ink);
        if (auto icon = self->timerIcon.lock()) icon->setTintColor(ink);
    }));
    std::weak_ptr<PrimaryLargeWithShadowButton> weakButton = button;
    disposeBag.insert(viewModel->isButtonEnabled().drive([weakButton](bool enabled) {
        if (auto b = weakButton.lock()) b->setEnabled(enabled);
    }));
    disposeBag.insert(viewModel->toastMessage().drive([](const std::optional<MarketsPlayToastMessage>& toast) {
        if (toast) ToastPresenter::shared()->show(toast->second, ToastView::styleOf(toast->first));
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
            namespace layout = markets_layout;
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto scroll = raiseOutlet<ui::ScrollView>(*root, "scrollView", {});
            owner.scrollView = scroll;
            auto confirm = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{});
            confirm->accessibilityIdentifier = std::string(typeName) + ".button";
            owner.button = confirm;
            auto content = layout::bidScreen(*root, scroll, confirm);
            auto close = raiseOutlet<ui::Button>(*root, "closeButton", {});
            marketsPlayBidScreenCloseButton(*close);
            owner.closeButton = close;
            auto under = raiseOutlet<MarketsPlayUnderView>(*root, "underView", {});
            owner.underView = under;
            // The best offer and the countdown, side by side in their coloured boxes.
            auto box = [](const layout::Views& lines) {
                auto column = layout::column(4, lines);
                auto holder = layout::boxed(column, {8, 8, 8, 8});
                holder->layer().cornerRadius = 8;
                return holder;
            };
            auto bestTitle = raiseOutlet<LabelLarge>(*root, "winningBidTitleLabel", {});
            owner.winningBidTitleLabel = bestTitle;
            auto teamIcon = raiseOutlet<ui::ImageView>(*root, "winningBidTeamIcon", {});
            teamIcon->image = ui::Image::systemNamed("person.fill");
            layout::fixSize(*teamIcon, 16, 16);
            owner.winningBidTeamIcon = teamIcon;
            auto teamName = raiseOutlet<LabelMedium>(*root, "winningBidTeamNameLabel", {});
            owner.winningBidTeamNameLabel = teamName;
            auto team = layout::row(4, {teamIcon, teamName});
            team->alignment = ui::StackView::Alignment::center;
            team->accessibilityIdentifier = std::string(typeName) + ".winningBidTeamContainer";
            owner.winningBidTeamContainer = team;
            auto credits = raiseOutlet<TitleMedium>(*root, "winningBidCreditsLabel", {});
            owner.winningBidCreditsLabel = credits;
            auto creditsIcon = raiseOutlet<ui::ImageView>(*root, "winningBidCreditsIcon", {});
            creditsIcon->image = ui::Image::named("markets_play_credits_icon");
            layout::fixSize(*creditsIcon, 16, 16);
            owner.winningBidCreditsIcon = creditsIcon;
            auto amount = layout::row(4, {credits, creditsIcon});
            amount->alignment = ui::StackView::Alignment::center;
            auto best = box({bestTitle, team, amount});
            best->accessibilityIdentifier = std::string(typeName) + ".winningBidContainer";
            owner.winningBidContainer = best;
            auto timerTitle = raiseOutlet<LabelLarge>(*root, "timerTitleLabel", {});
            owner.timerTitleLabel = timerTitle;
            auto timerIcon = raiseOutlet<ui::ImageView>(*root, "timerIcon", {});
            timerIcon->image = ui::Image::systemNamed("clock");
            layout::fixSize(*timerIcon, 16, 16);
            owner.timerIcon = timerIcon;
            auto timerText = raiseOutlet<LabelLarge>(*root, "timerLabel", {});
            owner.timerLabel = timerText;
            auto countdown = layout::row(4, {timerIcon, timerText});
            countdown->alignment = ui::StackView::Alignment::center;
            auto timer = box({timerTitle, countdown});
            timer->accessibilityIdentifier = std::string(typeName) + ".timerContainer";
            owner.timerContainer = timer;
            auto boxes = layout::row(16, {best, timer});
            boxes->distribution = ui::StackView::Distribution::fillEqually;
            auto bid = raiseOutlet<MarketsPlayBidView>(*root, "bidView", {});
            owner.bidView = bid;
            auto promise = raiseOutlet<MarketsPlayReleasePromiseView>(*root, "releasePromiseView", {});
            layout::fixSize(*promise, -1, 120);
            owner.releasePromiseView = promise;
            auto autoBid = raiseOutlet<MarketsPlayAutoBidView>(*root, "autoBidView", {});
            owner.autoBidView = autoBid;
            for (const auto& block : layout::Views{layout::atTrailingEdge(close, 32, 32), owner.buildHeader(typeName, under, false),
                                                   boxes, bid, promise, autoBid})
                content->addArrangedSubview(block);
            return root;
        });
}

} // namespace drovo
