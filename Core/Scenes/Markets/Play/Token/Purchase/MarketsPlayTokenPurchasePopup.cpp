/*
 * Sends a purchase when the popup's button is pressed, turns its outcome into one toast, and lays
 * out the popup around that. A press travels from the button through purchaseButtonTapped to
 * State, which asks the service and gets the reply on the main queue. Success leads straight to a
 * toast; a failure first goes through settle, which may put the verdict off until the server has
 * said what it holds. The controller listens to the activity and toast drivers and dismisses
 * itself only for a success toast or the close button.
 */
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchasePopup.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchasePopupController.hpp"

#include <functional>
#include <utility>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnsettledTap.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeButton.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The view model holds the one lasting reference to this state, and the callbacks hold weak ones.
// A reply that comes after the view model is gone therefore finds nothing to lock and ends without
// a toast.
struct MarketsPlayTokenPurchasePopupViewModel::State {
    // Covers only the request itself: true from sending to the reply. While a lost reply is being
    // settled it is already false, and `unsettled` handles presses instead.
    bool isPurchasing = false;
    // Must stay declared before `unsettled`, whose callback feeds it: members are destroyed in
    // reverse order, so the relay outlives the callback.
    rx::PublishRelay<bool> activity;
    rx::PublishRelay<std::optional<MarketsPlayTokenToast>> toasts;
    std::shared_ptr<const MarketsPlayTokenPurchaseService> service;
    MarketsPlayTokenPurchaseHeld held;
    std::function<void()> reread;
    // A purchase whose reply never came, until the server says whether it holds it.
    MarketsPlayUnsettledTap unsettled{[this](bool waiting) { activity.accept(waiting); }};
    rx::DisposeBag disposeBag;

    void succeeded() {
        toasts.accept(
            MarketsPlayTokenToast{ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")});
    }
    void refused(const fnd::Error& error) {
        toasts.accept(MarketsPlayTokenToast{ToastView::ToastType::marketsError, marketsErrorMessage(error)});
    }

    // Static and given a weak reference because tap receives it wrapped in a closure, which must
    // not keep the state alive. The service has to be non-null by then.
    static void purchase(const std::weak_ptr<State>& weakState) {
        auto state = weakState.lock();
        if (!state) return;
        state->isPurchasing = true;
        state->activity.accept(true);
        // The reply is asked for on the main queue, where the presses arrive too, so isPurchasing
        // needs no lock and the relays feed the views directly.
        state->service->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                [weakState](const fnd::Result<MarketsPlayTokenPurchaseResponse>& result) {
                                    auto state = weakState.lock();
                                    if (!state) return;
                                    // Cleared before the outcome is looked at, so that a refused
                                    // purchase can be tried again with another press.
                                    state->isPurchasing = false;
                                    state->activity.accept(false);
                                    if (result.isSuccess()) return state->succeeded();
                                    // Exactly one side reports the failure. If settle returns
                                    // false, the error is shown here; if it returns true, one of
                                    // its two callbacks shows the toast later, and a toast here
                                    // would be a second one.
                                    if (!settle(weakState, result.error())) state->refused(result.error());
                                });
    }

    // After a failed purchase: true when the server may hold it and `held` will say.
    static bool settle(const std::weak_ptr<State>& weakState, const fnd::Error& error) {
        auto state = weakState.lock();
        // `held` is null by default, and then there is nobody to ask: every failure counts as a
        // refusal at once.
        if (!state || !state->held) return false;
        return state->unsettled.failed(
            error, state->held,
            [weakState] {
                auto s = weakState.lock();
                if (!s) return;
                s->succeeded();
                // Reached when the server turns out to hold the purchase although its reply
                // failed: the user sees the success toast, then the screens' reads run again. An
                // empty `reread` is allowed and skipped.
                if (s->reread) s->reread();
            },
            [weakState, error] {
                if (auto s = weakState.lock()) s->refused(error);
            });
    }
};

MarketsPlayTokenPurchasePopupViewModel::MarketsPlayTokenPurchasePopupViewModel(
    const MarketsPlayTokenPurchaseCellViewModel& cellViewModel, std::shared_ptr<const MarketsPlayTokenPurchaseService> service,
    MarketsPlayTokenPurchaseHeld held, std::function<void()> reread)
    : playerName(cellViewModel.name),
      playerViewModel(cellViewModel.playerViewModel),
      stateViewModel(cellViewModel.stateViewModel),
      state_(std::make_shared<State>()) {
    state_->service = std::move(service);
    state_->held = std::move(held);
    state_->reread = std::move(reread);
    showActivityIndicator = state_->activity.asObservable().asDriver(false);
    toastMessage = state_->toasts.asObservable().asDriver(std::optional<MarketsPlayTokenToast>());
    // The subscription lives in the state's own dispose bag, so a strong capture here would make
    // the state own itself and never be freed.
    std::weak_ptr<State> weakState = state_;
    purchaseButtonTapped.asObservable()
        .subscribe([weakState](const rx::Void&) {
            auto state = weakState.lock();
            // One purchase at a time: a second press would buy twice.
            if (!state || state->isPurchasing) return;
            // Goes through `unsettled` and not straight to purchase, so that a press made while an
            // earlier purchase is still in doubt does not simply send another.
            state->unsettled.tap([weakState] { State::purchase(weakState); });
        })
        .disposed(state_->disposeBag);
}

MarketsPlayTokenPurchasePopupViewModel::~MarketsPlayTokenPurchasePopupViewModel() = default;

MarketsPlayTokenPurchasePopupController::MarketsPlayTokenPurchasePopupController(
    std::shared_ptr<MarketsPlayTokenPurchasePopupViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayTokenPurchasePopupController::~MarketsPlayTokenPurchasePopupController() = default;

void MarketsPlayTokenPurchasePopupController::loadView() {
    auto root = std::make_shared<ui::View>();
    // The avatar's parts in a box of the list's avatar, named after the popup.
    auto avatar = std::make_shared<MarketsPlayTokenPlayerView>(typeName, ui::Font::system(11, ui::FontWeight::semibold));
    // Assigns only the MarketsPlayTokenAvatar base, so the controller shares the parts of the view
    // just made and configureAvatar in bindOutputs reaches them.
    static_cast<MarketsPlayTokenAvatar&>(*this) = *avatar;
    layout::fixSize(*avatar, 80, 80);
    nameLabel = marketsPlayOutlet<TitleLarge>(*root, std::string(typeName) + ".nameLabel");
    nameLabel->textAlignment = ui::TextAlignment::center;
    nameLabel->numberOfLines = 0;
    stateView = marketsPlayOutlet<MarketsPlayTokenFreeAgentStateView>(*root, std::string(typeName) + ".stateView");
    layout::fixSize(*stateView, MarketsPlayTokenFreeAgentStateView::width, 18);
    purchaseButton = marketsPlayNamed<PrimaryLargeButton>(std::string(typeName) + ".purchaseButton", ui::fromNib, ui::Rect{});
    layout::fixSize(*purchaseButton, -1, 56);
    // The way out, whatever the purchase's outcome (a refusal leaves the popup up).
    closeButton = marketsPlayOutlet<ui::Button>(*root, std::string(typeName) + ".closeButton");
    closeButton->setTitle(localizedString("general.close"));
    closeButton->setTitleColor(assetColor("primary"));
    layout::fixSize(*closeButton, -1, 48);
    auto top = layout::column(12, {avatar, nameLabel, stateView});
    top->alignment = ui::StackView::Alignment::center;
    auto card = markets_layout::popupCard(*root, {top, purchaseButton, closeButton});
    card->accessibilityIdentifier = std::string(typeName) + ".card";
    setView(std::move(root));
}

void MarketsPlayTokenPurchasePopupController::bindOutputs() {
    nameLabel->setText(viewModel->playerName);
    configureAvatar(viewModel->playerViewModel);
    stateView->configure(viewModel->stateViewModel);
    purchaseButton->setTitle("Compralo Subito");
    marketsPlayBindOverlay(viewModel->showActivityIndicator.asObservable(), disposeBag);
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    viewModel->toastMessage
        .drive([weakSelf](const std::optional<MarketsPlayTokenToast>& toast) {
            if (!toast) return;
            const bool success = toast->first == ToastView::ToastType::marketsSuccess;
            // The closure runs after this callback has returned, so it takes the outcome as a
            // plain bool and the controller weakly; the popup may have been closed by then.
            ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), nullptr, [weakSelf, success] {
                if (!success) return;
                if (auto self = weakSelf.lock()) self->dismiss(true);
            });
        })
        .disposed(disposeBag);
}

void MarketsPlayTokenPurchasePopupController::bindInputs() {
    // The handler captures the relay instead of the controller. The controller owns the button and
    // the button its handler, so capturing the controller would form a cycle.
    auto taps = viewModel->purchaseButtonTapped;
    purchaseButton->addAction(ui::ControlEvent::touchUpInside, [taps](ui::Control&) { taps.accept(rx::Void{}); });
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    closeButton->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismiss(true);
    });
}

} // namespace drovo
