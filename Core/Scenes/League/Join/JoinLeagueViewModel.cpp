/*
 * Connects the join screen's taps and pulls to navigation, network requests and popups, and turns
 * the stored user's confirmed flag into view states. Inputs are relays the constructor subscribes
 * to; outputs are streams derived from the stored user, apart from the end-of-refresh signal and
 * the fixed texts. A shared State object holds everything mutable, and callbacks reach it through
 * weak pointers, so a late answer cannot keep it alive. The reference controller has to be set
 * before a logout, or before navigation without a router, because both are silently dropped
 * without it.
 */
#include "Core/Scenes/League/Join/JoinLeagueViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/Services/Account/ResendRegistrationMailService.hpp"
#include "Core/Network/Services/Account/UserProfileService.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/League/Join/JoinLeagueCoordinator.hpp"
#include "Core/Scenes/OnBoarding/OnBoarding.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

struct JoinLeagueViewModel::State : std::enable_shared_from_this<State> {
    std::optional<ui::StrongRouter<JoinLeagueRoute>> router;
    // Weak because the screen owns the view model, which owns this state; a strong pointer would
    // close a cycle and none of them would be released.
    std::weak_ptr<ui::ViewController> referenceController;
    rx::PublishSubject<bool> confirmed;
    rx::PublishSubject<rx::Void> refreshEnded;
    rx::PublishRelay<rx::Void> create, enter, logout, resend, refresh;
    rx::DisposeBag bag;
    // Answers of replaced profile requests are not handled.
    std::uint64_t refreshGeneration = 0;

    // Prefers the injected router. Without one it starts a fresh coordinator on the navigation
    // controller the screen is in at that moment; if the screen is gone or not in a navigation
    // stack, the route is dropped.
    void navigate(JoinLeagueRoute route) {
        if (router && *router) {
            auto copy = *router;
            copy.trigger(std::move(route));
            return;
        }
        auto screen = referenceController.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!navigation) return;
        auto flow = std::make_shared<JoinLeagueCoordinator>(navigation);
        flow->trigger(std::move(route));
    }

    // Static, so a request callback can show an error even after the state has been destroyed.
    static void showError(const fnd::Error& error) {
        ToastPresenter::shared()->show(errorToastText(error), ToastStyle::legacyError);
    }

    // Asks for the profile and signals the end of the refresh on success and failure alike, so the
    // spinner does not hang after an error. The answer itself is not passed on: the outputs follow
    // the stored user instead.
    void reloadProfile() {
        const auto generation = ++refreshGeneration;
        std::weak_ptr<State> weak = shared_from_this();
        UserProfileService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                     [weak, generation](fnd::Result<UserProfileService::ResponseModel> result) {
                                         auto self = weak.lock();
                                         // With two requests open the counter is 2, so the answer
                                         // carrying 1 stops here, showing no error and leaving the
                                         // spinner on; the answer carrying 2 ends it.
                                         if (!self || generation != self->refreshGeneration) return;
                                         if (result.isFailure()) showError(result.error());
                                         self->refreshEnded.onNext(rx::Void{});
                                     });
    }

    void resendMail() {
        std::weak_ptr<State> weak = shared_from_this();
        ResendRegistrationMailService().request(
            dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
            [weak](fnd::Result<ResendRegistrationMailService::ResponseModel> result) {
                // Checked before the state is locked, so a failure is reported even if the screen
                // has closed meanwhile. A success without data does nothing; otherwise the data is
                // the address shown in the notice.
                if (result.isFailure()) return showError(result.error());
                auto self = weak.lock();
                if (!self || !result.value().data) return;
                self->navigate(JoinLeagueRoute::confirmMail(*result.value().data, ConfirmMailType::confirmMail));
            });
    }

    // Presents the popup directly from the screen, so it needs no router, only a living reference
    // controller.
    void confirmLogout() {
        auto screen = referenceController.lock();
        if (!screen) return;
        auto popup = GenericConfirmPopupController::instantiate();
        if (!popup) return;
        popup->configuration =
            ConfirmPopupConfiguration{std::nullopt, ui::AttributedString(localizedString("side_menu_logout_confirm")),
                                      ConfirmPopupConfiguration::DefaultButton::right, std::nullopt};
        std::weak_ptr<ui::ViewController> weakScreen = screen;
        // The session ends first and does not depend on the screen. The move to onboarding follows
        // only if the screen still exists and sits in a navigation stack, which is looked up when
        // the user confirms, not when the popup opens.
        popup->completionBlock = [weakScreen] {
            UserSessionManager::logout();
            auto current = weakScreen.lock();
            auto navigation = current ? current->navigationController() : nullptr;
            if (!navigation) return;
            startOnBoarding(navigation);
        };
        screen->present(popup, true);
    }
};

JoinLeagueViewModel::JoinLeagueViewModel(std::optional<ui::StrongRouter<JoinLeagueRoute>> router)
    : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    // The subscriptions live in the state's own bag, so capturing the state strongly would make it
    // own itself through its closures.
    std::weak_ptr<State> weak = state_;
    auto& bag = state_->bag;
    state_->create.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto s = weak.lock()) s->navigate(JoinLeagueRoute::choice(JoinChoiceMethod::create));
        })
        .disposed(bag);
    state_->enter.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto s = weak.lock()) s->navigate(JoinLeagueRoute::choice(JoinChoiceMethod::enter));
        })
        .disposed(bag);
    state_->resend.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto s = weak.lock()) s->resendMail();
        })
        .disposed(bag);
    state_->logout.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto s = weak.lock()) s->confirmLogout();
        })
        .disposed(bag);
    state_->refresh.asObservable()
        .debounce(std::chrono::milliseconds(500), rx::MainScheduler::instance())
        .subscribe([weak](const rx::Void&) {
            if (auto s = weak.lock()) s->reloadProfile();
        })
        .disposed(bag);
}

JoinLeagueViewModel::~JoinLeagueViewModel() = default;

void JoinLeagueViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    state_->referenceController = controller;
}

namespace {

// The confirmed flag of the stored user: at once, then after every change
// written to it; nothing at all without a stored user.
rx::Observable<bool> joinLeagueConfirmedStream() {
    // Each subscriber gets its own database observation, and the user is looked up once, on
    // subscription, so a later change of login is not picked up by a running stream. Without a
    // user the stream neither emits nor completes, and bound views keep their initial state.
    return rx::Observable<bool>::create([](const rx::Observer<bool>& observer) {
        auto user = RLM_Utenti::current();
        if (!user) return rx::Disposable::empty();
        auto holder = std::make_shared<odb::NotificationToken>();
        *holder = user->observe([observer, user](const odb::ObjectChange& change) {
            // A deleted object must not be read any more; subscribers keep the last value they
            // received.
            if (change.kind == odb::ObjectChange::Kind::deleted) return;
            observer.onNext(user->confermato() > 0);
        });
        // The holder lets the disposable own the token, so disposing the subscription stops the
        // observation.
        return rx::Disposable::create([holder] { holder->invalidate(); });
    });
}

} // namespace

rx::Observable<bool> JoinLeagueViewModel::areJoinViewsEnabled() const { return joinLeagueConfirmedStream(); }
rx::Observable<bool> JoinLeagueViewModel::isConfirmViewHidden() const { return joinLeagueConfirmedStream(); }
rx::Observable<bool> JoinLeagueViewModel::refreshControlEnabled() const {
    return joinLeagueConfirmedStream().map([](bool confirmed) { return !confirmed; });
}
rx::Observable<double> JoinLeagueViewModel::joinViewsAlpha() const {
    return joinLeagueConfirmedStream().map([](bool confirmed) { return confirmed ? 1.0 : 0.5; });
}
rx::Observable<bool> JoinLeagueViewModel::isUpperLogoutButtonHidden() const {
    // Unconfirmed gives hidden, since the confirmation panel has its own logout. Confirmed with no
    // leagues gives visible, confirmed with two leagues gives hidden. The leagues are read afresh
    // at each emission of the flag, but a change in them does not trigger one by itself.
    return joinLeagueConfirmedStream().map(
        [](bool confirmed) { return !confirmed || !RLM_Utenti::currentUserLeagues(false).empty(); });
}
rx::Observable<rx::Void> JoinLeagueViewModel::endRefresh() const { return state_->refreshEnded.asObservable(); }

std::string JoinLeagueViewModel::createLeagueTitle() const { return localizedString("join_league.create.title"); }
std::string JoinLeagueViewModel::createLeagueDescription() const { return localizedString("join_league.create.description"); }
std::string JoinLeagueViewModel::enterLeagueTitle() const { return localizedString("join_league.enter.title"); }
std::string JoinLeagueViewModel::enterLeagueDescription() const { return localizedString("join_league.enter.description"); }

rx::PublishRelay<rx::Void> JoinLeagueViewModel::createLeagueTapped() const { return state_->create; }
rx::PublishRelay<rx::Void> JoinLeagueViewModel::enterLeagueTapped() const { return state_->enter; }
// Serves both the panel's button and the navigation bar item, so the two share one confirmation.
rx::PublishRelay<rx::Void> JoinLeagueViewModel::logoutButtonTapped() const { return state_->logout; }
rx::PublishRelay<rx::Void> JoinLeagueViewModel::resendMailTapped() const { return state_->resend; }
rx::PublishRelay<rx::Void> JoinLeagueViewModel::requestRefresh() const { return state_->refresh; }

} // namespace drovo
