/*
 * Turns a tap on an announcement into the screen it leads to. didSelect picks an opener from the
 * use case by the announcement's type, and announcementsCenterOpen runs it: overlay signal up,
 * result awaited on the main scheduler, overlay signal down, then an error toast or the type's own
 * action. The relays and the dispose bag sit in a shared State that running chains hold weakly, so
 * a chain in progress does not keep it alive. Navigation goes through referenceController, which
 * is weak too, so a tap whose screen has closed opens nothing.
 */
#include "Core/Scenes/Communications/AnnouncementsCenterViewModel.hpp"

#include "Core/Scenes/Communications/AnnouncementRecords.hpp"
#include "Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesModule.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesModule.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// Held by shared_ptr so that a chain can take a weak reference and find out whether the model is
// still there. When it is destroyed the bag disposes the chains still running.
struct AnnouncementsCenterViewModel::State {
    rx::PublishRelay<AnnouncementsCenterToast> toast;
    rx::PublishRelay<bool> indicator;
    rx::DisposeBag disposeBag;
};

AnnouncementsCenterViewModel::AnnouncementsCenterViewModel(std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> useCase)
    : useCase_(std::move(useCase)), state_(std::make_shared<State>()) {}

AnnouncementsCenterViewModel::~AnnouncementsCenterViewModel() = default;

rx::PublishRelay<bool> AnnouncementsCenterViewModel::showActivityIndicator() const { return state_->indicator; }

rx::PublishRelay<AnnouncementsCenterToast> AnnouncementsCenterViewModel::showToastMessage() const { return state_->toast; }

rx::Driver<bool> AnnouncementsCenterViewModel::activityIndicator() const {
    // The argument is the value the driver falls back to should its source fail; false would leave
    // the overlay down.
    return state_->indicator.asObservable().asDriver(false);
}

rx::Driver<AnnouncementsCenterToast> AnnouncementsCenterViewModel::toastMessage() const {
    return state_->toast.asObservable().asDriver(AnnouncementsCenterToast{});
}

namespace {

// One tap's chain: the overlay while the opener loads, then the toast of a
// failure or the success's action. The overlay goes down with the result,
// or with the tap when the model goes away first (nothing else would take it down).
template <class T, class Action>
rx::Disposable announcementsCenterOpen(const std::weak_ptr<AnnouncementsCenterViewModel::State>& weakState,
                                       rx::PublishRelay<bool>& indicator, rx::Observable<fnd::Result<T>> opening,
                                       Action action) {
    // Goes up before the subscription, so the matching false cannot come first.
    indicator.accept(true);
    // Shared by the two lambdas below: it tells the disposal hook whether a result has already
    // taken care of the overlay.
    auto answered = std::make_shared<bool>(false);
    // The async instance delivers in a later turn of the main queue, not inside subscribe, so a
    // tap on the main thread has stored its disposable before the result is handled.
    return opening.observeOn(rx::MainScheduler::asyncInstance())
        .doOnDispose([answered] {
            // Disposal also follows a normal end, where the flag is set and there is nothing to
            // hide. The shared view is hidden directly because the state that owns the relay may
            // be gone by now.
            if (!*answered) ActivityIndicatorView::shared()->hide();
        })
        .subscribe([weakState, answered, action](const fnd::Result<T>& result) {
            // The first result counts; a second one would open the screen twice.
            if (*answered) return;
            *answered = true;
            auto state = weakState.lock();
            if (!state) return;
            // Comes before the toast and the action, so neither starts with the overlay still
            // signalled.
            state->indicator.accept(false);
            if (result.isFailure()) {
                state->toast.accept(std::pair{ToastView::ToastType::error, marketsErrorMessage(result.error())});
                return;
            }
            action(result.value());
        });
}

} // namespace

// A missing use case, a missing opener or a type without a case ends the tap before the overlay
// goes up.
void AnnouncementsCenterViewModel::didSelect(const Announcement& announcement) {
    if (!useCase_) return;
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<ui::ViewController> reference = referenceController;
    switch (announcement.type) {
    case AnnouncementType::sealedBidMarket: {
        auto opener = useCase_->sealedBidUseCase;
        if (!opener) return;
        // The action looks the inbox up when the result arrives, not at the tap: if the screen has
        // left its stack while the opener loaded, nothing is pushed.
        state_->disposeBag.insert(announcementsCenterOpen(
            weakState, state_->indicator, opener->execute(announcement),
            [reference](const std::shared_ptr<ui::ViewController>& detail) {
                auto screen = reference.lock();
                auto navigation = screen ? screen->navigationController() : nullptr;
                if (navigation && detail) navigation->pushViewController(detail, true);
            }));
        return;
    }
    case AnnouncementType::smartAuctionMarket: {
        auto opener = useCase_->auctionUseCase;
        if (!opener) return;
        state_->disposeBag.insert(announcementsCenterOpen(
            weakState, state_->indicator, opener->execute(announcement),
            [reference](const std::shared_ptr<ui::ViewController>& detail) {
                auto screen = reference.lock();
                // Presented over the inbox, not pushed, so this type works without a navigation
                // controller.
                if (screen && detail) screen->present(detail, true);
            }));
        return;
    }
    case AnnouncementType::hiddenReleasesMarket: {
        auto opener = useCase_->hiddenReleasesUseCase;
        // The stack is needed before loading starts, since the opener takes it as an argument; the
        // result is a coordinator that is then sent to its main route.
        auto screen = referenceController.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        // Without the inbox's stack the tap does nothing at all.
        if (!opener || !navigation) return;
        state_->disposeBag.insert(announcementsCenterOpen(
            weakState, state_->indicator, opener->execute(announcement, navigation),
            [](const std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>& coordinator) {
                if (coordinator) coordinator->trigger(MarketsPlayHiddenReleasesRoute::main());
            }));
        return;
    }
    // The four trade types share one opener. Its result is a pair: the coordinator to trigger and
    // the value its proposal route needs.
    case AnnouncementType::tradeProposal:
    case AnnouncementType::tradeAccepted:
    case AnnouncementType::tradeDeleted:
    case AnnouncementType::tradeRejected: {
        auto opener = useCase_->tradesUseCase;
        auto screen = referenceController.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!opener || !navigation) return;
        state_->disposeBag.insert(announcementsCenterOpen(
            weakState, state_->indicator, opener->execute(announcement, navigation),
            [](const AnnouncementsCenterOpenTradeProposalUseCase::Opened& opened) {
                // The proposal alone, without the market's tabs.
                if (opened.first) opened.first->trigger(MarketsPlayTradesRoute::proposalDetail(opened.second));
            }));
        return;
    }
    default: return;
    }
}

} // namespace drovo
