/*
 * Runs a login from the typed text to the next screen. The public class is a thin front over a
 * shared State, which holds the relays, the flags and the subscriptions; asynchronous callbacks
 * refer to that State weakly. A tap checks both texts, sends the request, publishes the result,
 * starts the session and then either enters the first visible league or routes to joining one.
 * Every failure along this path goes through fail, which ends the attempt and publishes the error.
 * The loading indicator is shared by the app, so each way out of an attempt has to hide it, even
 * when the State has gone.
 */
#include "Core/Scenes/OnBoarding/Login/LoginViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/CurrentLeagueRefresh.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/Services/Startup/TimerService.hpp"
#include "Core/Persistence/DatabaseNotices.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/OnBoarding/Login/LoginService.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/Services/UserNotificationCenter.hpp"

namespace drovo {

namespace {

// Characters of the text as typed (UTF-8 code points).
std::size_t loginCharacterCount(const std::optional<std::string>& text) {
    // Counts every byte that does not continue a character. "è" is stored as C3 A8: C3 is counted,
    // while A8 masked with C0 gives 80 and is skipped, so the result is 1 and not 2.
    if (!text) return 0;
    std::size_t count = 0;
    for (unsigned char c : *text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Cuts blanks from both ends and leaves inner ones alone: " ab c " becomes "ab c". A text of
// blanks alone gives "".
std::string loginTrimmed(const std::string& text) {
    const char* blanks = " \t\n\r\v\f";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

fnd::Error loginFormError(const std::string& key) { return fnd::Error(localizedString(key), 0); }

// The chat token of the device goes to the chat service once the user is
// connected; the web socket is closed afterwards either way. The completions
// hold the client weakly: a client keeps a pending connection's completion, so
// a strong hold would keep a replaced client alive for good.
void loginRegisterChatToken(const RLM_Utenti& user) {
    auto client = services::ChatClient::shared();
    if (!client) return;
    client->connect(std::to_string(user.id()), user.sendbirdToken(),
                    [weak = std::weak_ptr<services::ChatClient>(client)](const std::optional<services::ChatUser>&,
                                                                         const std::optional<fnd::Error>& error) {
                        if (error) {
                            Logger::logError(*error);
                            return;
                        }
                        auto chat = weak.lock();
                        if (!chat) return;
                        // With no token waiting there is nothing to register, so the connection is
                        // closed straight away.
                        auto token = chat->pendingPushToken();
                        if (!token) {
                            chat->disconnectWebSocket([] {});
                            return;
                        }
                        chat->registerDevicePushToken(
                            *token, false,
                            [weak](services::PushTokenRegistrationStatus status, const std::optional<fnd::Error>& failure) {
                                if (failure) {
                                    Logger::log(std::string("**** Sendbird register token status ") + services::toString(status),
                                                LoginViewModel::logFile);
                                    Logger::logError(*failure);
                                } else {
                                    Logger::log("**** Sendbird token is successfully registered.", LoginViewModel::logFile);
                                }
                                // The socket is closed only here, after the registration has
                                // answered; closing it right after the call would end the
                                // connection while the registration still needs it.
                                if (auto chat = weak.lock()) chat->disconnectWebSocket([] {});
                            });
                    });
}

// Asks for permission only while the user has not decided yet. An earlier refusal is just logged,
// and the other statuses need nothing. The login does not wait for the answer.
void loginAskNotificationPermission() {
    auto center = services::UserNotificationCenter::shared();
    if (!center) return;
    center->getNotificationSettings([center](const services::NotificationSettings& settings) {
        switch (settings.authorizationStatus) {
        case services::NotificationAuthorizationStatus::notDetermined:
            center->requestAuthorization(services::authorizationAlert | services::authorizationSound,
                                         [](bool, const std::optional<fnd::Error>&) {});
            break;
        case services::NotificationAuthorizationStatus::denied: Logger::logError(fnd::Error("Denied Notifications", 0)); break;
        default: break;
        }
    });
}

} // namespace

// The subscriptions live in this object's own bag, so a closure holding the State strongly would
// form a cycle and neither would ever be freed. Hence the weak pointers taken from
// shared_from_this, which also require the State to be created by make_shared.
struct LoginViewModel::State : std::enable_shared_from_this<State> {
    RouterType router;
    rx::BehaviorRelay<std::optional<std::string>> username{std::optional<std::string>()};
    rx::BehaviorRelay<std::optional<std::string>> password{std::optional<std::string>()};
    rx::PublishRelay<rx::Void> loginTapped;
    rx::PublishRelay<rx::Void> recoverTapped;
    // Both states start as true, so an untouched form shows no error.
    rx::BehaviorSubject<bool> usernameState{true};
    rx::BehaviorSubject<bool> passwordState{true};
    rx::PublishSubject<fnd::Error> errors;
    rx::PublishSubject<LoginResult> results;
    // Set by the first login tap and never cleared: from then on short texts are shown as wrong
    // while they are typed.
    bool tapped = false;
    // True from an accepted tap until the attempt fails or reaches its final route; further taps
    // are dropped in between.
    bool attempting = false;
    rx::DisposeBag bag;

    // Short fields keep their error hidden until the first tap.
    bool fieldState(const std::optional<std::string>& text, bool valid) const {
        // Before the first tap the password "abc" counts 3 and is shown as valid, and after it as
        // wrong. A password of 31 characters is not short, so it is marked at once, tap or no tap.
        // The username "abc" is already valid by its own rule.
        const bool isShort = loginCharacterCount(text) < 4;
        return (!tapped && isShort) || valid;
    }
    void publishUsernameState() { usernameState.onNext(fieldState(username.value(), isValidUsername(username.value()))); }
    void publishPasswordState() { passwordState.onNext(fieldState(password.value(), isValidPassword(password.value()))); }

    void attempt() {
        if (!tapped) {
            // The flag must be set before the two states are published, because fieldState reads
            // it. This runs on the first tap only; later changes are published by the text
            // subscriptions.
            tapped = true;
            publishUsernameState();
            publishPasswordState();
        }
        if (attempting) return;
        attempting = true;
        ActivityIndicatorView::shared()->show(false);
        // The texts are copied here, so what is checked is what is sent, even if the fields change
        // meanwhile.
        const auto name = username.value();
        const auto secret = password.value();
        if (!isValidUsername(name)) return fail(loginFormError("username_not_valid"));
        if (!isValidPassword(secret)) return fail(loginFormError("password_not_valid"));
        // Only the username is trimmed: a password goes as it was typed.
        std::weak_ptr<State> weak = shared_from_this();
        // Both checks above reject a missing text, so the two optionals can be dereferenced here.
        LoginService(LoginRequest{loginTrimmed(*name), *secret})
            .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
            .subscribe(
                [weak](const LoginService::ResponseModel& response) {
                    auto self = weak.lock();
                    // The screen has gone, but the indicator this attempt put up still has to come
                    // down.
                    if (!self) {
                        ActivityIndicatorView::shared()->hide();
                        return;
                    }
                    // A successful reply without a user counts as a failure, since nothing after
                    // this point can work without one.
                    if (!response.data || !response.data->user) return self->fail(loginFormError("general.error"));
                    // The user is published before the session starts. If the storage then refuses
                    // the login, subscribers to loginResult receive a second result, this time
                    // with the error.
                    self->results.onNext({response.data->user, std::nullopt});
                    self->synchronise(response.data->user);
                },
                [weak](const fnd::Error& error) {
                    auto self = weak.lock();
                    if (!self) {
                        ActivityIndicatorView::shared()->hide();
                        return;
                    }
                    self->fail(error);
                })
            .disposed(bag);
    }

    // Clears the flag before publishing, so an observer that reacts by trying again is not turned
    // away. The error goes out twice: as a result without a user, and on the error stream that
    // feeds the toast.
    void fail(const fnd::Error& error) {
        attempting = false;
        ActivityIndicatorView::shared()->hide();
        results.onNext({nullptr, error});
        errors.onNext(error);
    }

    void synchronise(const std::shared_ptr<RLM_Utenti>& user) {
        // The stored login also drops the players' custom roles.
        // A login the storage refused (full, read-only) says so, and what to do.
        takeLastStorageRefusal();
        if (!UserSessionManager::shared().startSessionWithUser(*user)) {
            // The storage's own explanation is preferred; the general message is used when it has
            // none.
            const auto refused = storageRefusalText(takeLastStorageRefusal());
            return fail(refused.empty() ? loginFormError("general.error") : fnd::Error(refused, 0));
        }
        // The calls from here to the notification prompt come after the session has started,
        // because a refused login must not trigger them. The timer's reply is ignored, and none of
        // their outcomes can fail the login.
        FirebaseMessagingManager::shared().enableAllTopics();
        TimerService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                               [](const fnd::Result<TimerService::ResponseModel>&) {});
        loginRegisterChatToken(*user);
        loginAskNotificationPermission();
        // Takes the first league that exists and is visible and returns, so later ones are not
        // looked at. With the leagues hidden, visible, visible, the second is entered. With none
        // visible the loop runs out and the user is sent to join a league.
        for (const auto& league : user->drovo()) {
            if (!league || !league->visibile()) continue;
            std::weak_ptr<State> weak = shared_from_this();
            auto entered = league;
            // The closure owns the league, so the reference passed on stays valid until the
            // refresh finishes. The indicator stays up and taps stay blocked until then.
            LeagueInfo::shared().refresh(entered.get(), true, [weak, entered] { enterLeague(weak, *entered); });
            return;
        }
        attempting = false;
        ActivityIndicatorView::shared()->hide();
        if (router) router->trigger(OnBoardingRoute::joinLeague(JoinLeagueOrigin::login));
    }

    static void enterLeague(const std::weak_ptr<State>& weak, const RLM_Drovo& league) {
        // The qualified name is needed: inside State the plain name finds this method and hides
        // the free function. The league is entered even if the State has gone; only the route to
        // the dashboard is then left out.
        drovo::enterLeague(league);
        ActivityIndicatorView::shared()->hide();
        auto self = weak.lock();
        if (!self) return;
        self->attempting = false;
        if (self->router) self->router->trigger(OnBoardingRoute::dashboard());
    }
};

LoginViewModel::LoginViewModel(RouterType router) : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    std::weak_ptr<State> weak = state_;
    state_->username.asObservable()
        .skip(1)
        .subscribe([weak](const std::optional<std::string>&) {
            if (auto state = weak.lock()) state->publishUsernameState();
        })
        .disposed(state_->bag);
    state_->password.asObservable()
        .skip(1)
        .subscribe([weak](const std::optional<std::string>&) {
            if (auto state = weak.lock()) state->publishPasswordState();
        })
        .disposed(state_->bag);
    state_->loginTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->attempt();
        })
        .disposed(state_->bag);
    state_->recoverTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto state = weak.lock();
            // Recovery goes straight to its route, whatever the fields hold and whether or not an
            // attempt is running.
            if (state && state->router) state->router->trigger(OnBoardingRoute::recoverPassword());
        })
        .disposed(state_->bag);
}

LoginViewModel::~LoginViewModel() = default;

// The screen gets the relays themselves for what it writes, and observables for the states, errors
// and results, which it can only subscribe to.
rx::BehaviorRelay<std::optional<std::string>> LoginViewModel::username() const { return state_->username; }
rx::BehaviorRelay<std::optional<std::string>> LoginViewModel::password() const { return state_->password; }
rx::PublishRelay<rx::Void> LoginViewModel::loginTapped() const { return state_->loginTapped; }
rx::PublishRelay<rx::Void> LoginViewModel::recoverLoginTapped() const { return state_->recoverTapped; }
rx::Observable<bool> LoginViewModel::usernameState() const { return state_->usernameState.asObservable(); }
rx::Observable<bool> LoginViewModel::passwordState() const { return state_->passwordState.asObservable(); }
rx::Observable<fnd::Error> LoginViewModel::error() const { return state_->errors.asObservable(); }
rx::Observable<LoginViewModel::LoginResult> LoginViewModel::loginResult() const { return state_->results.asObservable(); }

// A missing text is invalid; three characters are enough, counted as characters and not bytes.
bool LoginViewModel::isValidUsername(const std::optional<std::string>& text) { return text && loginCharacterCount(text) >= 3; }

bool LoginViewModel::isValidPassword(const std::optional<std::string>& text) {
    const auto count = loginCharacterCount(text);
    // Both ends are included: 4 and 30 characters pass, 3 and 31 do not.
    return text && count >= 4 && count <= 30;
}

} // namespace drovo
