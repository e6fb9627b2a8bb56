/*
 * Checks the registration form while it is typed, supplies the picker rows and sends the
 * registration. Texts enter through the input relays; subscriptions made in start() validate them,
 * asking the server about username and mail, and the four verdicts meet in allValid. The outputs
 * turn the same verdicts into field statuses that stay quiet on blank fields. A tap on saveTapped
 * runs signup(), which reads allValid again, posts the form and, given a user, starts the session
 * before moving to the league screen. Replies come back on the main queue and reach the shared
 * states through weak pointers.
 */
#include "Core/Scenes/OnBoarding/Register/RegisterViewModel.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/Text/StringMatches.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/Services/Startup/TimerService.hpp"
#include "Core/Persistence/DatabaseNotices.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Province.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/OnBoarding/Register/RegisterService.hpp"
#include "Core/Scenes/Shared/Account/VerifyEmailService.hpp"
#include "Core/Scenes/Shared/Account/VerifyUsernameService.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"

namespace drovo {

namespace {

using RegisterValidity = RegisterViewModelInputs::Validity;
using RegisterText = std::optional<std::string>;

// An unset text and an empty one count the same; the pickers' first row is unset, so choosing it
// means no choice.
bool registerIsBlank(const RegisterText& text) { return !text || text->empty(); }

// Counts UTF-8 code points, not bytes: continuation bytes have the bit form 10xxxxxx, and the mask
// skips them. "perché12" is 9 bytes long but counts as 8, since é takes two bytes.
std::size_t registerCharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

RegisterValidity registerInvalid(const char* key) { return {false, localizedString(key)}; }

// One field checked on the server: only the check of the text the field
// holds now may answer; a newer text abandons the one still running.
struct RegisterAvailabilityCheck {
    // The two subjects start apart on purpose: validity is false, so the form begins disabled,
    // while status is true, so an untouched field shows no error.
    rx::BehaviorSubject<RegisterValidity> validity{RegisterValidity{false, std::nullopt}};
    rx::BehaviorSubject<RegisterValidity> status{RegisterValidity{true, std::nullopt}};
    std::uint64_t generation = 0;

    // Sends one verdict to both audiences. An empty text keeps its false validity, which holds the
    // form back, but its status is replaced by true with no message.
    void publish(const RegisterText& text, const RegisterValidity& value) {
        validity.onNext(value);
        status.onNext(registerIsBlank(text) ? RegisterValidity{true, std::nullopt} : value);
    }
};

// Checks one text in two steps: a malformed one is refused at once without a request, a
// well-formed one is sent to the server. The owner must be the object that holds the check,
// because the callback keeps only a plain pointer to it. Callers must pass wellFormed as false
// when text is unset, since the request dereferences it.
template <class Service, class Request>
void registerCheckAvailability(const std::weak_ptr<void>& owner, RegisterAvailabilityCheck& check, const RegisterText& text,
                               bool wellFormed, const char* invalidKey, const char* takenKey,
                               const std::function<void()>& changed) {
    // The number goes up before the format test, so even a malformed text cancels the check before
    // it. If text 4 is waiting for its reply and the user types again, the counter becomes 5 and
    // the reply to 4 is dropped.
    const auto generation = ++check.generation;
    if (!wellFormed) {
        check.publish(text, registerInvalid(invalidKey));
        changed();
        return;
    }
    auto* target = &check;
    Service(Request{*text})
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [owner, target, generation, text, takenKey, changed](fnd::Result<typename Service::ResponseModel> result) {
                     // The lock comes first: it proves that the check still exists and keeps it
                     // alive while target is used, so the generation must not be read before it.
                     auto alive = owner.lock();
                     if (!alive || target->generation != generation) return;
                     // A check that could not be made does not hold the form up: the
                     // registration itself reports the problem.
                     RegisterValidity value{true, std::nullopt};
                     // A successful reply with true leaves the text valid; one with false or with
                     // no data marks it as taken. A failed request skips this line and stays
                     // valid.
                     if (result.isSuccess() && !result.value().data.value_or(false)) value = registerInvalid(takenKey);
                     target->publish(text, value);
                     changed();
                 });
}

// Empty when no database can be had; callers then go on without stored provinces and teams.
std::optional<odb::Database> registerRealm() { return RealmManager::shared().realm(); }

} // namespace

// ---- inputs

struct RegisterViewModelInputs::State : std::enable_shared_from_this<State> {
    rx::BehaviorRelay<RegisterText> username{RegisterText()};
    rx::BehaviorRelay<RegisterText> mail{RegisterText()};
    rx::BehaviorRelay<RegisterText> password{RegisterText()};
    rx::BehaviorRelay<RegisterText> confirmPassword{RegisterText()};
    rx::BehaviorRelay<RegisterText> year{RegisterText()};
    rx::BehaviorRelay<RegisterText> province{RegisterText()};
    rx::BehaviorRelay<RegisterText> team{RegisterText()};
    rx::BehaviorRelay<bool> consent{false};

    RegisterAvailabilityCheck usernameCheck;
    RegisterAvailabilityCheck mailCheck;
    rx::BehaviorSubject<bool> passwordValid{false};
    rx::BehaviorSubject<bool> confirmValid{false};
    rx::BehaviorSubject<bool> allValid{false};
    rx::DisposeBag bag;

    // Joins the four verdicts into allValid. A subject's value arrives as a result that may be a
    // failure, and a failure counts as not valid. The pickers and the consent box have no part in
    // it.
    void recomputeAll() {
        auto flag = [](const rx::BehaviorSubject<RegisterValidity>& s) {
            auto v = s.value();
            return v.isSuccess() && v.value().first;
        };
        auto plain = [](const rx::BehaviorSubject<bool>& s) {
            auto v = s.value();
            return v.isSuccess() && v.value();
        };
        allValid.onNext(flag(usernameCheck.validity) && flag(mailCheck.validity) && plain(passwordValid) && plain(confirmValid));
    }

    // Gives the availability checks a callback that outlives this object without keeping it alive;
    // after the state is gone it does nothing.
    std::function<void()> changedHandler() {
        std::weak_ptr<State> weak = shared_from_this();
        return [weak] {
            if (auto self = weak.lock()) self->recomputeAll();
        };
    }

    void evaluateUsername(const RegisterText& text) {
        // Testing text first keeps the dereference legal and meets the precondition of
        // registerCheckAvailability.
        const bool wellFormed = text && isUsernameFormat(*text, 6, 20);
        registerCheckAvailability<VerifyUsernameService, VerifyUsernameRequest>(
            weak_from_this(), usernameCheck, text, wellFormed, "username_not_valid", "username_not_available", changedHandler());
    }

    void evaluateMail(const RegisterText& text) {
        const bool wellFormed = text && isMailFormat(*text);
        registerCheckAvailability<VerifyEmailService, VerifyEmailRequest>(
            weak_from_this(), mailCheck, text, wellFormed, "email_not_valid", "email_not_available", changedHandler());
    }

    // Judges both password fields together, because editing either one can make or break the
    // match. With "abcdefgh" in both, both are valid; changing the first to "abcdefgi" leaves it
    // valid but turns the confirmation invalid. Both subjects are set before recomputeAll() so
    // that it reads a matching pair.
    void evaluatePasswords() {
        const auto secret = password.value();
        const auto again = confirmPassword.value();
        passwordValid.onNext(isValidPasswordText(secret));
        confirmValid.onNext(isValidPasswordText(again) && secret && *secret == *again);
        recomputeAll();
    }

    // Kept apart from construction because shared_from_this() works only once a shared_ptr owns
    // the state. A behavior relay replays its current value on subscribing, so each check runs
    // here once on the unset text; that is malformed, so no request is sent. The handlers hold the
    // state weakly because its own bag holds them, and a strong pointer would form a cycle.
    void start() {
        std::weak_ptr<State> weak = shared_from_this();
        username.asObservable()
            .subscribe([weak](const RegisterText& text) {
                if (auto self = weak.lock()) self->evaluateUsername(text);
            })
            .disposed(bag);
        mail.asObservable()
            .subscribe([weak](const RegisterText& text) {
                if (auto self = weak.lock()) self->evaluateMail(text);
            })
            .disposed(bag);
        auto passwords = [weak](const RegisterText&) {
            if (auto self = weak.lock()) self->evaluatePasswords();
        };
        password.asObservable().subscribe(passwords).disposed(bag);
        confirmPassword.asObservable().subscribe(passwords).disposed(bag);
    }
};

// The state must be fully owned by state_ before start() runs.
RegisterViewModelInputs::RegisterViewModelInputs() : state_(std::make_shared<State>()) { state_->start(); }
RegisterViewModelInputs::~RegisterViewModelInputs() = default;

rx::BehaviorRelay<RegisterText> RegisterViewModelInputs::username() const { return state_->username; }
rx::BehaviorRelay<RegisterText> RegisterViewModelInputs::mail() const { return state_->mail; }
rx::BehaviorRelay<RegisterText> RegisterViewModelInputs::password() const { return state_->password; }
rx::BehaviorRelay<RegisterText> RegisterViewModelInputs::confirmPassword() const { return state_->confirmPassword; }
rx::BehaviorRelay<RegisterText> RegisterViewModelInputs::year() const { return state_->year; }
rx::BehaviorRelay<RegisterText> RegisterViewModelInputs::province() const { return state_->province; }
rx::BehaviorRelay<RegisterText> RegisterViewModelInputs::team() const { return state_->team; }
rx::BehaviorRelay<bool> RegisterViewModelInputs::consent() const { return state_->consent; }

rx::Observable<RegisterValidity> RegisterViewModelInputs::isValidUsername() const {
    return state_->usernameCheck.validity.asObservable();
}
rx::Observable<RegisterValidity> RegisterViewModelInputs::isValidMail() const {
    return state_->mailCheck.validity.asObservable();
}
rx::Observable<bool> RegisterViewModelInputs::isValidPassword() const { return state_->passwordValid.asObservable(); }
rx::Observable<bool> RegisterViewModelInputs::isValidConfirmPassword() const { return state_->confirmValid.asObservable(); }
// The pickers are optional.
rx::Observable<bool> RegisterViewModelInputs::isValidYear() const { return rx::Observable<bool>::just(true); }
rx::Observable<bool> RegisterViewModelInputs::isValidProvince() const { return rx::Observable<bool>::just(true); }
rx::Observable<bool> RegisterViewModelInputs::isValidTeam() const { return rx::Observable<bool>::just(true); }
rx::Observable<bool> RegisterViewModelInputs::isAllValid() const { return state_->allValid.asObservable(); }

rx::Observable<RegisterValidity> RegisterViewModelInputs::usernameStatus() const {
    return state_->usernameCheck.status.asObservable();
}
rx::Observable<RegisterValidity> RegisterViewModelInputs::mailStatus() const { return state_->mailCheck.status.asObservable(); }

// The current verdict read at once, for signup(), which needs an answer without subscribing.
bool RegisterViewModelInputs::allValid() const {
    auto value = state_->allValid.value();
    return value.isSuccess() && value.value();
}

bool RegisterViewModelInputs::isMailFormat(const std::string& text) { return isEmailFormat(text); }

// Accepts 8 to 20 characters, both ends included, counted as code points. An unset text fails
// here; whether that shows as an error is decided by the outputs.
bool RegisterViewModelInputs::isValidPasswordText(const RegisterText& text) {
    if (!text) return false;
    const auto count = registerCharacterCount(*text);
    return count >= 8 && count <= 20;
}

// ---- outputs

struct RegisterViewModelOutputs::State {
    // Filled once by the outputs' constructor; the observables handed out later repeat these rows
    // and do not read the database again.
    Rows years, provinces, teams;
    rx::Observable<bool> enabled;
    rx::Observable<RegisterValidity> usernameStatus, mailStatus;
    rx::Observable<bool> passwordStatus, confirmStatus;
};

// Lists an unset row first, then birth years from sixteen years ago down to 1920. In 2025 that is
// 2009 to 1920, 90 years and 91 rows in all.
RegisterViewModelOutputs::Rows RegisterViewModelOutputs::yearRows() {
    const auto now = fnd::Date::now();
    const auto text = fnd::DateFormatter("yyyy", fnd::TimeZone::current(), fnd::Locale::posix()).string(now);
    // Used only if the formatted year is not plain digits; taking 16 off below then leaves 2019 as
    // the first year. The digit test also keeps std::stoi from throwing on other text.
    int year = 2019 + 16;
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        year = std::stoi(text);
    // Sixteen years before now falls in the year sixteen before this one,
    // 29 February included.
    year -= 16;
    Rows rows{std::nullopt};
    for (int y = year; y >= 1920; --y) rows.push_back(std::to_string(y));
    return rows;
}

// Without a database both lists still hold their unset row, so the pickers have something to show.
RegisterViewModelOutputs::RegisterViewModelOutputs(const RegisterViewModelInputs& inputs) : state_(std::make_shared<State>()) {
    state_->years = yearRows();
    state_->provinces = {std::nullopt};
    state_->teams = {std::nullopt};
    if (auto realm = registerRealm()) {
        for (const auto& province : realm->objects<RLM_Province>().toVector())
            if (province) state_->provinces.push_back(province->value());
        // Team names are sorted in a list of their own so that the unset row stays first in teams.
        // The order is by byte value, so capitals come before small letters. Provinces keep the
        // order the database gives.
        std::vector<std::string> names;
        for (const auto& club : realm->objects<RLM_Squadre>().toVector())
            if (club) names.push_back(club->s());
        std::sort(names.begin(), names.end());
        for (auto& name : names) state_->teams.push_back(std::move(name));
    }
    // share(1) lets several subscribers use one upstream subscription and gives a late one the
    // latest value at once.
    state_->enabled = inputs.isAllValid().share(1);
    state_->usernameStatus = inputs.usernameStatus();
    state_->mailStatus = inputs.mailStatus();
    // Blank fields never show an error.
    state_->passwordStatus = rx::combineLatest(inputs.password().asObservable(), inputs.isValidPassword())
                                 .map([](const std::tuple<RegisterText, bool>& pair) {
                                     return registerIsBlank(std::get<0>(pair)) || std::get<1>(pair);
                                 });
    // The same rule for the confirmation, whose verdict also turns false when the password above
    // it is edited.
    state_->confirmStatus = rx::combineLatest(inputs.confirmPassword().asObservable(), inputs.isValidConfirmPassword())
                                .map([](const std::tuple<RegisterText, bool>& pair) {
                                    return registerIsBlank(std::get<0>(pair)) || std::get<1>(pair);
                                });
}

RegisterViewModelOutputs::~RegisterViewModelOutputs() = default;

rx::Observable<RegisterViewModelOutputs::Rows> RegisterViewModelOutputs::years() const {
    return rx::Observable<Rows>::just(state_->years);
}
rx::Observable<RegisterViewModelOutputs::Rows> RegisterViewModelOutputs::provinces() const {
    return rx::Observable<Rows>::just(state_->provinces);
}
rx::Observable<RegisterViewModelOutputs::Rows> RegisterViewModelOutputs::teams() const {
    return rx::Observable<Rows>::just(state_->teams);
}
rx::Observable<bool> RegisterViewModelOutputs::isSignupEnabled() const { return state_->enabled; }
rx::Observable<RegisterValidity> RegisterViewModelOutputs::usernameStatus() const { return state_->usernameStatus; }
rx::Observable<RegisterValidity> RegisterViewModelOutputs::mailStatus() const { return state_->mailStatus; }
rx::Observable<bool> RegisterViewModelOutputs::passwordStatus() const { return state_->passwordStatus; }
rx::Observable<bool> RegisterViewModelOutputs::confirmPasswordStatus() const { return state_->confirmStatus; }
rx::Observable<bool> RegisterViewModelOutputs::yearStatus() const { return rx::Observable<bool>::just(true); }
rx::Observable<bool> RegisterViewModelOutputs::provinceStatus() const { return rx::Observable<bool>::just(true); }
rx::Observable<bool> RegisterViewModelOutputs::teamStatus() const { return rx::Observable<bool>::just(true); }

// ---- view model

struct RegisterViewModel::State : std::enable_shared_from_this<State> {
    RouterType router;
    RegisterViewModelInputs inputs;
    // Members are built in the order declared, and outputs reads inputs while being built, so
    // inputs must stay above it.
    RegisterViewModelOutputs outputs{inputs};
    rx::PublishRelay<rx::Void> saveTapped;
    rx::PublishSubject<fnd::Error> errors;
    rx::PublishSubject<SignupResult> results;
    // True from the moment a registration is sent until its reply, so that a second tap cannot
    // send another.
    bool attempting = false;
    rx::DisposeBag bag;

    // Builds the form from the current input values. Blank pickers leave the model's defaults in
    // place, so an unpicked year goes out as "1940".
    RegisterModel model() const {
        RegisterModel form;
        form.username = inputs.username().value().value_or("");
        form.password = inputs.password().value().value_or("");
        form.email = inputs.mail().value().value_or("");
        const auto year = inputs.year().value();
        if (!registerIsBlank(year)) form.selectedYear = *year;
        const auto province = inputs.province().value();
        if (!registerIsBlank(province))
            if (auto realm = registerRealm())
                for (const auto& stored : realm->objects<RLM_Province>().toVector())
                    if (stored && stored->value() == *province) {
                        form.selectedCity = stored->key();
                        break;
                    }
        const auto team = inputs.team().value();
        if (!registerIsBlank(team)) form.selectedTeam = *team;
        form.isAdult = true;
        form.sponsorComunications = inputs.consent().value();
        return form;
    }

    void signup() {
        // Validity is tested here too, so a tap that arrives while the form is invalid sends
        // nothing, whatever the button shows.
        if (attempting || !inputs.allValid()) return;
        attempting = true;
        ActivityIndicatorView::shared()->show(false);
        std::weak_ptr<State> weak = shared_from_this();
        RegisterService(RegisterRequest(model()))
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [weak](fnd::Result<RegisterService::ResponseModel> result) {
                         // Hidden before the weak pointer is tested: the indicator is shared, and
                         // it would stay on screen if the view model had gone away during the
                         // request.
                         ActivityIndicatorView::shared()->hide();
                         auto self = weak.lock();
                         if (!self) return;
                         // Cleared before results are published, so an observer of a failure may
                         // start a new attempt straight away.
                         self->attempting = false;
                         if (result.isFailure()) {
                             // A failure is published twice, as a result with no user and on the
                             // error stream, so a subscriber to both hears of it twice.
                             self->results.onNext({nullptr, result.error()});
                             self->errors.onNext(result.error());
                             return;
                         }
                         const auto& data = result.value().data;
                         auto user = data ? data->user : nullptr;
                         self->results.onNext({user, std::nullopt});
                         // The result goes out before the session starts, so its observers cannot
                         // rely on a session being open yet.
                         if (user) self->completeSignup(*user);
                     });
    }

    // Starts the session, and only if that works asks for the timer and moves on. A refused start
    // ends with an error and leaves the user on this screen, though the server has already
    // registered the account.
    void completeSignup(const RLM_Utenti& user) {
        // Takes away a refusal left from earlier work, so that the text read after a failed start
        // belongs to this start.
        takeLastStorageRefusal();
        if (!UserSessionManager::shared().startSessionWithUser(user)) {
            const auto refused = storageRefusalText(takeLastStorageRefusal());
            // The storage's own reason is preferred; the general message stands in when there is
            // none.
            errors.onNext(fnd::Error(refused.empty() ? localizedString("general.error") : refused, 0));
            return;
        }
        // The reply is ignored here and the route below does not wait for it, so a failed timer
        // request does not hold up the sign-up.
        TimerService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                               [](const fnd::Result<TimerService::ResponseModel>&) {});
        // The router may be empty; the session is then open but no screen change follows.
        if (router) router->trigger(OnBoardingRoute::joinLeague(JoinLeagueOrigin::register_));
    }
};

RegisterViewModel::RegisterViewModel(RouterType router) : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    std::weak_ptr<State> weak = state_;
    // The state owns both the relay and the bag, so the handler captures it weakly; a strong
    // capture would keep the state alive after the view model is destroyed.
    state_->saveTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->signup();
        })
        .disposed(state_->bag);
}

RegisterViewModel::~RegisterViewModel() = default;

const RegisterViewModelInputs& RegisterViewModel::inputs() const { return state_->inputs; }
const RegisterViewModelOutputs& RegisterViewModel::outputs() const { return state_->outputs; }
rx::PublishRelay<rx::Void> RegisterViewModel::saveTapped() const { return state_->saveTapped; }
rx::Observable<fnd::Error> RegisterViewModel::error() const { return state_->errors.asObservable(); }
rx::Observable<RegisterViewModel::SignupResult> RegisterViewModel::signupResult() const { return state_->results.asObservable(); }
// Gives the form as signup() would send it now, without validating it.
RegisterModel RegisterViewModel::makeModel() const { return state_->model(); }

} // namespace drovo
