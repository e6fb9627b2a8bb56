#include "Core/Scenes/OnBoarding/ChangePasswordViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordService.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingCoordinator.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/ResetPasswordService.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

// Characters of the text as typed (UTF-8 code points).
std::size_t changePasswordCharacters(const std::optional<std::string>& text) {
    if (!text) return 0;
    std::size_t count = 0;
    for (unsigned char c : *text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

bool changePasswordLengthBetween(const std::optional<std::string>& text, std::size_t low, std::size_t high) {
    const auto count = changePasswordCharacters(text);
    return text && count >= low && count <= high;
}

bool changePasswordIsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

fnd::Error changePasswordError(const std::string& text) { return fnd::Error(text, 0); }

} // namespace

struct ChangePasswordViewModel::State : std::enable_shared_from_this<State> {
    ChangePasswordType type;
    RouterType router;
    std::weak_ptr<ui::ViewController> reference;
    rx::BehaviorRelay<std::optional<std::string>> currentPassword{std::optional<std::string>()};
    rx::BehaviorRelay<std::optional<std::string>> newPassword{std::optional<std::string>()};
    rx::BehaviorRelay<std::optional<std::string>> confirmPassword{std::optional<std::string>()};
    rx::PublishRelay<rx::Void> proceedTapped;
    rx::BehaviorSubject<bool> currentState{true};
    rx::BehaviorSubject<bool> newState{true};
    rx::BehaviorSubject<bool> confirmState{true};
    rx::PublishSubject<ServiceResult> results;
    rx::PublishSubject<fnd::Error> errors;
    bool tapped = false;
    bool attempting = false;
    // The current password of a change whose reply never came: the server may
    // hold the new one since, and refuse this one when it is sent again.
    std::optional<std::string> unsettledCurrent;
    rx::DisposeBag bag;
    rx::DisposeBag requestBag;

    // An empty field keeps its error hidden until the first proceed.
    bool shown(const std::optional<std::string>& text, bool valid) const {
        return (!tapped && changePasswordIsEmpty(text)) || valid;
    }
    void publishCurrent() {
        currentState.onNext(shown(currentPassword.value(), isValidCurrentPassword(currentPassword.value())));
    }
    void publishNew() { newState.onNext(shown(newPassword.value(), isValidNewPassword(newPassword.value()))); }
    void publishConfirm() {
        confirmState.onNext(shown(confirmPassword.value(), isValidConfirmPassword(confirmPassword.value(), newPassword.value())));
    }

    InputModel input() const {
        InputModel model;
        model.currentPassword = currentPassword.value().value_or("");
        model.isValidCurrentPassword = isValidCurrentPassword(currentPassword.value());
        model.newPassword = newPassword.value().value_or("");
        model.isValidNewPassword = isValidNewPassword(newPassword.value());
        model.confirmPassword = confirmPassword.value().value_or("");
        model.isValidConfirmPassword = isValidConfirmPassword(confirmPassword.value(), newPassword.value());
        return model;
    }

    void attempt() {
        if (!tapped) {
            tapped = true;
            publishCurrent();
            publishNew();
            publishConfirm();
        }
        if (attempting) return;
        attempting = true;
        ActivityIndicatorView::shared()->show(false);
        const auto model = input();
        if (auto failure = validate(type, model)) return finish({false, failure});
        std::weak_ptr<State> weak = shared_from_this();
        auto failed = [weak, current = model.currentPassword](const fnd::Error& error) {
            if (auto self = weak.lock()) self->finish({false, self->changeFailure(current, error)});
            else ActivityIndicatorView::shared()->hide();
        };
        auto utility = dispatch::Queue::global(dispatch::QoS::utility);
        if (type.isReset()) {
            ResetPasswordService(ResetPasswordRequest{type.usernmame, model.newPassword, type.code})
                .requestObservable(utility, dispatch::Queue::main())
                .subscribe(
                    [weak](const ResetPasswordService::ResponseModel& response) {
                        auto self = weak.lock();
                        if (!self) return ActivityIndicatorView::shared()->hide();
                        self->answered(response.data.value_or(false));
                    },
                    failed)
                .disposed(requestBag);
            return;
        }
        ChangePasswordService(ChangePasswordRequest{model.currentPassword, model.newPassword})
            .requestObservable(utility, dispatch::Queue::main())
            .subscribe(
                [weak](const ChangePasswordService::ResponseModel& response) {
                    auto self = weak.lock();
                    if (!self) return ActivityIndicatorView::shared()->hide();
                    self->answered(response.data.has_value() && response.data->user != nullptr);
                },
                failed)
            .disposed(requestBag);
    }

    // A change whose reply never came may have been carried out: a refusal of
    // the same current password sent again is then no proof that it is still
    // the one, and is told as the likely outcome of the earlier change.
    fnd::Error changeFailure(const std::string& current, const fnd::Error& error) {
        if (type.isReset()) return error;
        if (http::URLError::mayHaveArrived(error)) {
            if (!unsettledCurrent) unsettledCurrent = current;
            return error;
        }
        const bool refused = NetworkError::responseWrapperErrorIdentifier(error).has_value();
        if (refused && unsettledCurrent && *unsettledCurrent == current)
            return changePasswordError(localizedString("change_password_may_have_changed"));
        return error;
    }

    // A refused change or reset is told, never left without a word.
    void answered(bool success) {
        if (success) unsettledCurrent.reset();
        if (success) finish({true, std::nullopt});
        else finish({false, changePasswordError(localizedString("general.error"))});
    }

    void finish(ServiceResult result) {
        attempting = false;
        ActivityIndicatorView::shared()->hide();
        results.onNext(result);
        if (result.second) errors.onNext(*result.second);
        if (result.first) succeeded();
    }

    void succeeded() {
        if (type.isReset()) {
            // The coordinator's stack, or else the screen's own: one pop either way.
            if (router) return router->trigger(ChangePasswordRoute::pop());
            auto screen = reference.lock();
            if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->popViewController(true);
            return;
        }
        if (!showLogoutPopup() && router) router->trigger(ChangePasswordRoute::logout());
    }

    bool showLogoutPopup() {
        auto screen = reference.lock();
        if (!screen) return false;
        auto popup = GenericConfirmPopupController::instantiate();
        if (!popup) return false;
        popup->configuration =
            ConfirmPopupConfiguration{std::nullopt, ui::AttributedString(localizedString("change_pass_logout")),
                                      ConfirmPopupConfiguration::DefaultButton::right, std::nullopt};
        std::weak_ptr<ui::ViewController> weakScreen = screen;
        popup->completionBlock = [weakScreen] {
            UserSessionManager::logout();
            auto current = weakScreen.lock();
            auto navigation = current ? current->navigationController() : nullptr;
            if (!navigation) return;
            std::make_shared<OnBoardingCoordinator>(navigation)->trigger(OnBoardingRoute::main(nullptr, true));
        };
        screen->present(popup, true);
        return true;
    }
};

ChangePasswordViewModel::ChangePasswordViewModel(ChangePasswordType type, RouterType router) : state_(std::make_shared<State>()) {
    state_->type = std::move(type);
    state_->router = std::move(router);
    std::weak_ptr<State> weak = state_;
    state_->currentPassword.asObservable()
        .skip(1)
        .subscribe([weak](const std::optional<std::string>&) {
            if (auto state = weak.lock()) state->publishCurrent();
        })
        .disposed(state_->bag);
    state_->newPassword.asObservable()
        .skip(1)
        .subscribe([weak](const std::optional<std::string>&) {
            if (auto state = weak.lock()) {
                state->publishNew();
                state->publishConfirm();
            }
        })
        .disposed(state_->bag);
    state_->confirmPassword.asObservable()
        .skip(1)
        .subscribe([weak](const std::optional<std::string>&) {
            if (auto state = weak.lock()) state->publishConfirm();
        })
        .disposed(state_->bag);
    state_->proceedTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->attempt();
        })
        .disposed(state_->bag);
}

ChangePasswordViewModel::~ChangePasswordViewModel() = default;

const ChangePasswordType& ChangePasswordViewModel::type() const { return state_->type; }

rx::BehaviorRelay<std::optional<std::string>> ChangePasswordViewModel::currentPassword() const { return state_->currentPassword; }
rx::BehaviorRelay<std::optional<std::string>> ChangePasswordViewModel::newPassword() const { return state_->newPassword; }
rx::BehaviorRelay<std::optional<std::string>> ChangePasswordViewModel::confirmPassword() const { return state_->confirmPassword; }
rx::PublishRelay<rx::Void> ChangePasswordViewModel::proceedTapped() const { return state_->proceedTapped; }

rx::Observable<std::string> ChangePasswordViewModel::title() const {
    return rx::Observable<std::string>::just(state_->type.isReset() ? "Reimposta la password" : "Cambio Password");
}
rx::Observable<bool> ChangePasswordViewModel::isCurrentPasswordHidden() const {
    return rx::Observable<bool>::just(state_->type.isReset());
}
rx::Observable<bool> ChangePasswordViewModel::currentPasswordState() const { return state_->currentState.asObservable(); }
rx::Observable<bool> ChangePasswordViewModel::newPasswordState() const { return state_->newState.asObservable(); }
rx::Observable<bool> ChangePasswordViewModel::confirmPasswordState() const { return state_->confirmState.asObservable(); }
rx::Observable<ChangePasswordViewModel::ServiceResult> ChangePasswordViewModel::serviceResult() const {
    return state_->results.asObservable();
}
rx::Observable<fnd::Error> ChangePasswordViewModel::error() const { return state_->errors.asObservable(); }

void ChangePasswordViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    state_->reference = controller;
}
std::shared_ptr<ui::ViewController> ChangePasswordViewModel::referenceController() const { return state_->reference.lock(); }

void ChangePasswordViewModel::showLogoutPopup() { state_->showLogoutPopup(); }

ChangePasswordViewModel::InputModel ChangePasswordViewModel::input() const { return state_->input(); }

std::optional<fnd::Error> ChangePasswordViewModel::validate(const ChangePasswordType& type, const InputModel& input) {
    if (!type.isReset() && (input.currentPassword.empty() || !input.isValidCurrentPassword))
        return changePasswordError("Inserisci la vecchia password");
    if (input.newPassword.empty() || !input.isValidNewPassword) return changePasswordError("Inserisci una nuova password");
    if (input.confirmPassword.empty() || !input.isValidConfirmPassword) return changePasswordError("Le password non coincidono");
    return std::nullopt;
}

bool ChangePasswordViewModel::isValidCurrentPassword(const std::optional<std::string>& text) {
    return changePasswordLengthBetween(text, 4, 30);
}

bool ChangePasswordViewModel::isValidNewPassword(const std::optional<std::string>& text) {
    return changePasswordLengthBetween(text, 8, 20);
}

bool ChangePasswordViewModel::isValidConfirmPassword(const std::optional<std::string>& text,
                                                     const std::optional<std::string>& newPassword) {
    return changePasswordLengthBetween(text, 8, 20) && newPassword && *newPassword == *text;
}

} // namespace drovo
