/*
 * Builds the proposal detail screen in code and wires it to its view model, together with the
 * gradient buttons that answer a proposal. The registered layout builder creates the view tree and
 * fills the controller's weak outlets; the output binding then copies the fixed values into those
 * views and subscribes to the changing ones, while the input binding turns taps into relay events.
 * Requests are not sent from here: a tap goes to the view model, and its result comes back as
 * button states, an overlay and toasts. A success toast hands control back to the view model,
 * which closes the screen.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailController.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>


#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalParticipant.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/GradientView.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Passes the controller's type name along with the outlet name, so the layout builder below names
// just the holder and the outlet.
template <class V>
std::shared_ptr<V> proposalDetailOutlet(ui::View& holder, const std::string& outlet, ui::Rect frame) {
    return marketsPlayFramedOutlet<V>(holder, MarketsPlayTradesProposalDetailController::typeName, outlet, frame);
}

} // namespace

// Keeps the asset names and not the colours; they are looked up at the first layout, when the
// gradient layer is made.
MarketsPlayTradeProposalDetailGradientButton::MarketsPlayTradeProposalDetailGradientButton(ui::Rect frame, std::string first,
                                                                                           std::string second)
    : ui::Button(frame), firstColor_(std::move(first)), secondColor_(std::move(second)) {}

// The base layout has to run first because it places the title, and the ink chosen at the end
// depends on the title's frame.
void MarketsPlayTradeProposalDetailGradientButton::layoutSubviews() {
    ui::Button::layoutSubviews();
    if (!gradientLayer) {
        // Made once and kept, so later passes resize this layer instead of stacking another one.
        // The blend runs between a quarter and three quarters of the width; outside that span the
        // end colours are flat.
        gradientLayer = std::make_shared<ui::GradientLayer>();
        gradientLayer->colors = {assetColor(firstColor_), assetColor(secondColor_)};
        gradientLayer->startPoint = {0.25, 0.5};
        gradientLayer->endPoint = {0.75, 0.5};
        gradientLayer->cornerRadius = 25;
        // Below the title.
        layer().insertSublayer(gradientLayer, 0);
    }
    // Set on each pass, since the layer is created once but the button's bounds can change
    // afterwards.
    gradientLayer->frame = bounds();
    // The title reads on the part of the gradient it lies over: white while
    // the lighter end under it carries white, else the dark ink.
    const auto& title = titleLabel();
    const double width = bounds().width();
    // Without a title there is nothing to colour, and a width of zero, possible before the button
    // is sized, would be divided by below.
    if (!title || width <= 0 || gradientLayer->colors.size() < 2) return;
    const auto from = gradientLayer->colors.front().light(), to = gradientLayer->colors.back().light();
    const double start = gradientLayer->startPoint.x, end = gradientLayer->endPoint.x;
    // Gives the gradient's colour under a horizontal position by repeating the layer's own
    // interpolation, so it must stay in step with the start and end points. At width 200, x = 50
    // gives t = 0, x = 100 gives 0.5, and x = 170 gives (0.85 - 0.25) / 0.5 = 1.2, clamped to 1.
    // Equal start and end points give 0 instead of a division by zero.
    auto at = [&](double x) {
        const double t = end == start ? 0 : std::clamp((x / width - start) / (end - start), 0.0, 1.0);
        return ui::RGBA{from.red + (to.red - from.red) * t, from.green + (to.green - from.green) * t,
                        from.blue + (to.blue - from.blue) * t, 1};
    };
    const auto left = at(title->frame().minX()), right = at(title->frame().maxX());
    // A lower contrast against white means a lighter colour. If the left end scores 2.5 and the
    // right end 4.8, the left one is the harder case for white text, so the ink is chosen for it.
    auto onWhite = [](const ui::RGBA& c) { return ui::contrastRatio(1, 1, 1, c.red, c.green, c.blue); };
    const ui::Color ink = readableInk(ui::Color(onWhite(left) < onWhite(right) ? left : right));
    // Written only on a change, so a layout pass that alters nothing leaves the title colour
    // alone.
    if (titleColor(ui::controlStateNormal) != ink) setTitleColor(ink);
}

MarketsPlayTradeProposalDetailAcceptButton::MarketsPlayTradeProposalDetailAcceptButton(ui::Rect frame)
    : MarketsPlayTradeProposalDetailGradientButton(frame, "accepted1", "accepted2") {}

// The title is set before the base layout so that the label is measured and its ink chosen for
// this text. It also replaces the title given when the view loaded.
void MarketsPlayTradeProposalDetailAcceptButton::layoutSubviews() {
    setTitle("Accetta");
    MarketsPlayTradeProposalDetailGradientButton::layoutSubviews();
}

// Unlike the accept button it keeps the title it is given, which lets the same button read as
// reject or delete.
MarketsPlayTradeProposalDetailRejectButton::MarketsPlayTradeProposalDetailRejectButton(ui::Rect frame)
    : MarketsPlayTradeProposalDetailGradientButton(frame, "rejected1", "rejected2") {}

// The view model must not be null: the screen name and both bindings dereference it unchecked. The
// type name passed to the base is also the key under which the layout is registered.
MarketsPlayTradesProposalDetailController::MarketsPlayTradesProposalDetailController(
    std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

MarketsPlayTradesProposalDetailController::~MarketsPlayTradesProposalDetailController() = default;

std::optional<std::string> MarketsPlayTradesProposalDetailController::screenName() const {
    return viewModel->analyticsIdentifier;
}

void MarketsPlayTradesProposalDetailController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    marketsPlayBidScreenPrepareScroll(scrollView);
    if (auto b = sendProposalButton.lock()) b->setTitle(localizedString("markets_play.trades.send_offer.button_title"));
    if (auto b = acceptProposalButton.lock()) b->setTitle(localizedString("markets_play.trades.accept_offer.button_title"));
    // This title comes from the view model because the button has two roles, chosen when the
    // inputs are bound.
    if (auto b = rejectProposalButton.lock()) b->setTitle(viewModel->rejectButtonTitle);
    auto& item = navigationItem();
    item.title = localizedString("markets_play.trades.proposal");
    marketsPlayApplyStandardAppearance(item);
    observeKeyboardNotifications();
}

void MarketsPlayTradesProposalDetailController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Repeated at each appearance, so a bar hidden by another screen in the same navigation stack
    // comes back.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void MarketsPlayTradesProposalDetailController::keyboardWillShow(ui::Rect frame, double duration) {
    marketsPlayBidScreenFollowKeyboard(scrollView, frame.height(), duration);
}

void MarketsPlayTradesProposalDetailController::keyboardWillHide(double duration) {
    // A height of zero stands for no keyboard, so hiding goes through the same helper as showing.
    marketsPlayBidScreenFollowKeyboard(scrollView, 0, duration);
}

// The values fixed at the view model's construction are copied once; the rest are subscriptions
// held by the dispose bag. Outlets are locked one by one, so a view that is absent is skipped
// without stopping the others.
void MarketsPlayTradesProposalDetailController::bindOutputs() {
    const auto& model = *viewModel;
    if (auto v = stateViewContainer.lock()) v->setHidden(model.isStateViewHidden);
    if (auto v = stateView.lock()) v->setColors(model.stateViewColors);
    if (auto v = stateLabel.lock()) v->setText(model.stateViewText);
    // The side's view model is a pointer and may be absent; the view then stays as it was built.
    if (auto v = senderView.lock(); v && model.senderViewModel) v->configure(*model.senderViewModel);
    if (auto v = arrowUpImage.lock()) v->image = ui::Image::named(model.arrowUpImageName);
    if (auto v = arrowDownImage.lock()) v->image = ui::Image::named(model.arrowDownImageName);
    if (auto v = receiverView.lock(); v && model.receiverViewModel) v->configure(*model.receiverViewModel);
    if (auto v = buttonsContainer.lock()) v->setHidden(model.isButtonsContainerHidden);
    if (auto v = sendProposalButtonContainer.lock()) v->setHidden(model.isSendProposalHidden);
    if (auto v = respondProposalButtonsContainer.lock()) v->setHidden(model.isRespondProposalHidden);
    if (auto v = acceptProposalButton.lock()) v->setHidden(model.isAcceptButtonHidden);

    // The subscriptions capture the buttons weakly, so they don't keep views alive after the
    // screen has gone.
    std::weak_ptr<PrimaryLargeWithShadowButton> send = sendProposalButton;
    disposeBag.insert(model.isSendProposalButtonEnabled().subscribe([send](bool enabled) {
        if (auto b = send.lock()) b->setEnabled(enabled);
    }));
    // The answers' buttons wait while one runs.
    std::weak_ptr<MarketsPlayTradeProposalDetailAcceptButton> accept = acceptProposalButton;
    std::weak_ptr<MarketsPlayTradeProposalDetailRejectButton> reject = rejectProposalButton;
    // While composing, the answering flag also covers a running send. Accept and reject play no
    // part then, and the send button has its own enabled stream, so the flag is ignored in that
    // mode.
    const bool composing = model.isComposing;
    disposeBag.insert(model.isAnswering().subscribe([accept, reject, composing](bool answering) {
        if (composing) return;
        if (auto b = accept.lock()) b->setEnabled(!answering);
        if (auto b = reject.lock()) b->setEnabled(!answering);
    }));
    // Repeated equal values are dropped, so the overlay is told only of real changes between shown
    // and hidden.
    marketsPlayBindOverlay(model.showActivityIndicator().distinctUntilChanged(), disposeBag);
    std::weak_ptr<MarketsPlayTradesProposalDetailViewModel> weakModel = viewModel;
    disposeBag.insert(model.toastMessage().subscribe([weakModel](const MarketsPlayTradesProposalDetailViewModel::Toast& toast) {
        // The stream replays its latest value, which can be an empty one meaning that there is
        // nothing to show.
        if (!toast) return;
        // Stays empty for a failure, so the screen and what was composed remain in place when that
        // toast goes.
        std::function<void()> done;
        // Only a success closes the screen, once its toast has gone.
        if (toast->first == ToastView::ToastType::marketsSuccess)
            done = [weakModel] {
                // The toast can outlast the screen, so the view model is held weakly and a late
                // end does nothing.
                if (auto m = weakModel.lock()) m->closeProposal();
            };
        ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), nullptr, std::move(done));
    }));
}

// Handlers hold the view model weakly, so a button never prolongs its life; a tap after it has
// gone is dropped.
void MarketsPlayTradesProposalDetailController::bindInputs() {
    std::weak_ptr<MarketsPlayTradesProposalDetailViewModel> weakModel = viewModel;
    if (auto b = sendProposalButton.lock())
        b->addAction(ui::ControlEvent::touchUpInside, [weakModel](ui::Control&) {
            if (auto m = weakModel.lock()) m->sendProposalTapped.accept(rx::Void{});
        });
    if (auto b = acceptProposalButton.lock())
        b->addAction(ui::ControlEvent::touchUpInside, [weakModel](ui::Control&) {
            if (auto m = weakModel.lock()) m->acceptProposalTapped.accept(rx::Void{});
        });
    // Chosen once: the sender's button deletes, the receiver's rejects.
    const bool deletes = !viewModel->isDeleteButtonHidden;
    // One button serves two relays. The choice follows the same view model that supplied its
    // title, so label and action must be changed together. The delete relay asks for a
    // confirmation first, while the reject relay is the answer itself.
    if (auto b = rejectProposalButton.lock())
        b->addAction(ui::ControlEvent::touchUpInside, [weakModel, deletes](ui::Control&) {
            auto m = weakModel.lock();
            if (!m) return;
            if (deletes)
                m->deleteProposalTapped.accept(rx::Void{});
            else
                m->rejectProposalTapped.accept(rx::Void{});
        });
}

// Must run before a controller of this type loads its view from the registry. The owner's outlets
// are weak, so a view survives the builder only by being added under the returned root; until then
// the local shared pointer keeps it alive.
void MarketsPlayTradesProposalDetailController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayTradesProposalDetailController>(
        typeName, [](MarketsPlayTradesProposalDetailController& owner) {
            namespace layout = markets_layout;
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto scroll = proposalDetailOutlet<ui::ScrollView>(*root, "scrollView", {});
            owner.scrollView = scroll;
            layout::pinToSafeArea(scroll, *root);
            auto banner = proposalDetailOutlet<ui::View>(*root, "stateViewContainer", {});
            banner->layer().cornerRadius = 8;
            // Clipping makes the gradient inside follow the banner's rounded corners.
            banner->setClipsToBounds(true);
            owner.stateViewContainer = banner;
            auto gradient = proposalDetailOutlet<GradientView>(*banner, "stateView", {});
            layout::pin(gradient, *banner);
            owner.stateView = gradient;
            auto state = proposalDetailOutlet<LabelLarge>(*banner, "stateLabel", {});
            // Zero lines means no limit, so a long status text wraps and, being pinned on all
            // sides, makes the banner taller.
            state->numberOfLines = 0;
            layout::pin(state, *banner, {10, 12, 10, 12});
            owner.stateLabel = state;
            // Both sides use the same view class, so the name passed here is what separates the
            // identifiers of their inner views.
            auto sender = std::make_shared<MarketsPlayTradesProposalDetailParticipantView>(
                "MarketsPlayTradesProposalDetailController.senderView", ui::Rect{});
            layout::pinContent(*sender, {0, 0, 8, 0});
            owner.senderView = sender;
            auto down = proposalDetailOutlet<ui::ImageView>(*root, "arrowDownImage", {});
            auto up = proposalDetailOutlet<ui::ImageView>(*root, "arrowUpImage", {});
            layout::fixSize(*down, 32, 32);
            layout::fixSize(*up, 32, 32);
            owner.arrowDownImage = down;
            owner.arrowUpImage = up;
            auto arrows = layout::row(6, {down, up});
            // The wrapper takes the column's full width while the arrows keep their size in its
            // centre. Tying its bottom to theirs gives it a height; without that it would have
            // none of its own.
            auto arrowsRow = std::make_shared<ui::View>();
            arrowsRow->addSubview(arrows);
            arrows->translatesAutoresizingMaskIntoConstraints = false;
            ::drovo::layout::activate({
                ::drovo::layout::edgesTo(*arrows, *arrowsRow, {}, ::drovo::layout::edges::top | ::drovo::layout::edges::centerX),
                arrowsRow->bottomAnchor().constraintEqualTo(arrows->bottomAnchor()),
            });
            auto receiver = std::make_shared<MarketsPlayTradesProposalDetailParticipantView>(
                "MarketsPlayTradesProposalDetailController.receiverView", ui::Rect{});
            layout::pinContent(*receiver, {0, 0, 8, 0});
            owner.receiverView = receiver;
            auto buttons = proposalDetailOutlet<ui::View>(*root, "buttonsContainer", {});
            owner.buttonsContainer = buttons;
            auto sendContainer = proposalDetailOutlet<ui::View>(*buttons, "sendProposalButtonContainer", {});
            owner.sendProposalButtonContainer = sendContainer;
            auto send = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{});
            send->accessibilityIdentifier = std::string(typeName) + ".sendProposalButton";
            // Touching send ends editing, so a credits field that still has the focus is told that
            // typing is over.
            layout::endsEditingOnTouch(*send);
            layout::pin(send, *sendContainer, {4, 0, 4, 0});
            layout::fixSize(*send, -1, 52);
            owner.sendProposalButton = send;
            auto respond = proposalDetailOutlet<ui::View>(*buttons, "respondProposalButtonsContainer", {});
            owner.respondProposalButtonsContainer = respond;
            auto reject = proposalDetailOutlet<MarketsPlayTradeProposalDetailRejectButton>(*respond, "rejectProposalButton", {});
            auto accept = proposalDetailOutlet<MarketsPlayTradeProposalDetailAcceptButton>(*respond, "acceptProposalButton", {});
            owner.rejectProposalButton = reject;
            owner.acceptProposalButton = accept;
            // Twice the gradient's corner radius of 25, which makes the button's ends full half
            // circles.
            layout::fixSize(*reject, -1, 50);
            auto answers = layout::row(16, {reject, accept});
            // Both answers get the same width. When accept is hidden, the stack gives its room to
            // the other button, so a lone delete fills the row.
            answers->distribution = ui::StackView::Distribution::fillEqually;
            layout::pin(answers, *respond, {5, 0, 5, 0});
            // Send and answers share one stack, so the container that the view model hides leaves
            // no gap.
            layout::pin(layout::column(0, {sendContainer, respond}), *buttons);
            auto content = layout::column(8, {layout::boxed(banner, {8, 16, 0, 16}), sender, arrowsRow, receiver,
                                                   layout::boxed(buttons, {0, 16, 16, 16})});
            layout::pin(content, *scroll);
            // Pinning alone sets the scrollable area, not the content's width. Matching the scroll
            // view's width rules out sideways scrolling and leaves the height to the content.
            ui::LayoutConstraint::activate({content->widthAnchor().constraintEqualTo(scroll->widthAnchor())});
            return root;
        });
}

} // namespace drovo
