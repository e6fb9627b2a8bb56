/*
 * Keeps a form of two checked fields, the username and the e-mail, and decides when they may be
 * saved. A new field value goes through its check, which sets that field's status; a status change
 * then rewrites the reason line and recomputes both buttons. A tap on save sends both values, and
 * the user in the reply becomes the new baseline; a tap on cancel puts the baseline back.
 * Everything lives in one shared State, which the subscriptions and server replies reach through
 * weak pointers.
 */
#include "Core/Scenes/Settings/SettingsUserAccountViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/Text/StringMatches.hpp"
#include "Core/Manager/ShellScreens.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/Shared/Account/ChangeUsernameAndEmailService.hpp"
#include "Core/Scenes/Shared/Account/VerifyEmailService.hpp"
#include "Core/Scenes/Shared/Account/VerifyUsernameService.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// Defined out of line so that the two interfaces have their vtables emitted here.
SettingsUserAccountViewModelInput::~SettingsUserAccountViewModelInput() = default;
SettingsUserAccountViewModelOutput::~SettingsUserAccountViewModelOutput() = default;

// The checks and the save call shared_from_this(), so a State must be owned by a shared_ptr before
// any of them runs. That is why the subscriptions are made by the view model's constructor and not
// by State itself.
struct SettingsUserAccountViewModel::State : std::enable_shared_from_this<State> {
    // The baseline: the values last known to be stored. A field equal to its baseline is unchanged
    // and needs no check.
    std::string currentUser;
    std::string currentMail;
    rx::BehaviorSubject<bool> saveActive{false};
    rx::BehaviorSubject<bool> cancelActive{false};
    rx::PublishRelay<rx::Void> saveTapped;
    rx::PublishRelay<rx::Void> cancelTapped;
    rx::BehaviorRelay<Status> userStatus{Status::unchanged};
    rx::BehaviorRelay<std::optional<std::string>> userName{std::optional<std::string>()};
    rx::BehaviorRelay<std::string> userReason{std::string()};
    rx::BehaviorRelay<Status> mailStatus{Status::unchanged};
    rx::BehaviorRelay<std::optional<std::string>> mail{std::optional<std::string>()};
    rx::BehaviorRelay<std::string> mailReason{std::string()};
    // The last value published through saveActive, kept so that save() can test it without
    // subscribing.
    bool saveAllowed = false;
    // True from the sending of a save until its reply, whether that reply is a success or a
    // failure.
    bool saving = false;
    // Declared last, so it is destroyed first and the subscriptions end before the relays they
    // listen to.
    rx::DisposeBag bag;

    void publishButtons() {
        const auto user = userStatus.value();
        const auto address = mailStatus.value();
        // Save needs one changed and accepted field and no field in error. Success with unchanged
        // allows it, success with error does not, and two unchanged fields leave nothing to send.
        // Cancel only needs one field that is not unchanged, so it also works from an error.
        saveAllowed =
            user != Status::error && address != Status::error && (user == Status::success || address == Status::success);
        saveActive.onNext(saveAllowed);
        cancelActive.onNext(user != Status::unchanged || address != Status::unchanged);
    }

    // The current value, then the rule, then the server; an answer counts
    // only while the field still holds the value it was asked about.
    void checkUsername(const std::optional<std::string>& value) {
        // The name the server already holds is judged by no rule: an older account's
        // shorter name (the demo's "demo") must not keep its e-mail from being saved.
        if (value && *value == currentUser) return userStatus.accept(Status::unchanged);
        // This must come before the dereference below: the format check rejects a missing value,
        // so *value is known to exist afterwards.
        if (!isUsernameFormat(value)) return userStatus.accept(Status::error);
        std::weak_ptr<State> weak = shared_from_this();
        const auto asked = *value;
        VerifyUsernameService(VerifyUsernameRequest{asked})
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [weak, asked](fnd::Result<VerifyUsernameService::ResponseModel> result) {
                         auto self = weak.lock();
                         // Typing may have gone on while the request ran. If "marco1" was asked
                         // about and the field now holds "marco12", this reply is dropped and the
                         // one for "marco12" decides.
                         if (!self || self->userName.value() != std::optional<std::string>(asked)) return;
                         // Only a successful reply with true in data counts as free; a failed
                         // request or absent data ends as an error status.
                         const bool free = result.isSuccess() && result.value().data.value_or(false);
                         self->userStatus.accept(free ? Status::success : Status::error);
                     });
    }

    // Same three steps as checkUsername, with the e-mail's own baseline, rule and service.
    void checkMail(const std::optional<std::string>& value) {
        if (value && *value == currentMail) return mailStatus.accept(Status::unchanged);
        if (!isMailFormat(value)) return mailStatus.accept(Status::error);
        std::weak_ptr<State> weak = shared_from_this();
        const auto asked = *value;
        VerifyEmailService(VerifyEmailRequest{asked})
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [weak, asked](fnd::Result<VerifyEmailService::ResponseModel> result) {
                         auto self = weak.lock();
                         if (!self || self->mail.value() != std::optional<std::string>(asked)) return;
                         const bool free = result.isSuccess() && result.value().data.value_or(false);
                         self->mailStatus.accept(free ? Status::success : Status::error);
                     });
    }

    void save() {
        // The flag is tested here as well as published, so a tap that arrives while saving is not
        // allowed sends nothing.
        if (saving || !saveAllowed) return;
        saving = true;
        std::weak_ptr<State> weak = shared_from_this();
        ChangeUsernameAndEmailService(ChangeUsernameAndEmailRequest{userName.value().value_or(""), mail.value().value_or("")})
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [weak](fnd::Result<ChangeUsernameAndEmailService::ResponseModel> result) {
                         auto self = weak.lock();
                         // Cleared before the outcome is looked at, so that a failed save can be
                         // tried again.
                         if (self) self->saving = false;
                         if (result.isFailure()) {
                             ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::legacyError);
                             return;
                         }
                         ToastPresenter::shared()->show(localizedString("setting_mail_change_confirm"),
                                                        ToastStyle::legacySuccess);
                         // The league's records name the user (its administrator, its coaches):
                         // the league is asked for again, as the home's refresh does.
                         fnd::NotificationCenter::defaultCenter().post(fnd::Notification{reloadServiceNotification, {}});
                         const auto& response = result.value();
                         // The toast and the reload above go out even when the form is gone; only
                         // the new baseline needs a living State and a returned user.
                         if (!self || !response.data || !response.data->user) return;
                         // The baseline must change before the fields do: accept() runs the
                         // checks, which then find equal values, set both statuses to unchanged
                         // and turn both buttons off.
                         self->currentUser = response.data->user->username();
                         self->currentMail = response.data->user->email();
                         self->userName.accept(self->currentUser);
                         self->mail.accept(self->currentMail);
                     });
    }

    // Putting the baseline back reruns both checks, which end in unchanged without a request. A
    // reply still on its way for an edited value no longer matches the field and is dropped.
    void cancel() {
        userName.accept(currentUser);
        mail.accept(currentMail);
    }
};

SettingsUserAccountViewModel::SettingsUserAccountViewModel() : state_(std::make_shared<State>()) {
    if (auto user = RLM_Utenti::current()) {
        state_->currentUser = user->username();
        state_->currentMail = user->email();
    }
    // Filled before the subscriptions below, because a behavior relay replays its value on
    // subscribing: the initial nullopt would fail the format rule and show an error at once.
    // Without a stored user both sides are "", which counts as unchanged.
    state_->userName.accept(state_->currentUser);
    state_->mail.accept(state_->currentMail);
    // The bag belongs to State, so a strong pointer in these closures would form a cycle and keep
    // State alive.
    std::weak_ptr<State> weak = state_;
    auto& bag = state_->bag;
    state_->userStatus.asObservable()
        .subscribe([weak](const Status& status) {
            auto self = weak.lock();
            if (!self) return;
            self->userReason.accept(status == Status::error ? localizedString("setting_username_warning") : std::string());
            self->publishButtons();
        })
        .disposed(bag);
    state_->mailStatus.asObservable()
        .subscribe([weak](const Status& status) {
            auto self = weak.lock();
            if (!self) return;
            self->mailReason.accept(status == Status::error ? localizedString("setting_mail_warning") : std::string());
            self->publishButtons();
        })
        .disposed(bag);
    state_->userName.asObservable()
        .subscribe([weak](const std::optional<std::string>& value) {
            if (auto self = weak.lock()) self->checkUsername(value);
        })
        .disposed(bag);
    state_->mail.asObservable()
        .subscribe([weak](const std::optional<std::string>& value) {
            if (auto self = weak.lock()) self->checkMail(value);
        })
        .disposed(bag);
    state_->saveTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->save();
        })
        .disposed(bag);
    state_->cancelTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->cancel();
        })
        .disposed(bag);
}

SettingsUserAccountViewModel::~SettingsUserAccountViewModel() = default;

std::optional<std::string> SettingsUserAccountViewModel::imageName(Status status) {
    switch (status) {
    case Status::success: return "Successo";
    case Status::error: return "Errore";
    case Status::unchanged: break;
    }
    return std::nullopt;
}

ui::Color SettingsUserAccountViewModel::tint(Status status) {
    switch (status) {
    // The components run from 0 to 1, and the decimal point matters: 61.0 / 255 is about 0.24,
    // while 61 / 255 would be 0 in integer division.
    case Status::success: return ui::Color(61.0 / 255, 179.0 / 255, 158.0 / 255, 1);
    case Status::error: return ui::Color(225.0 / 255, 88.0 / 255, 77.0 / 255, 1);
    case Status::unchanged: break;
    }
    return ui::Color();
}

rx::Observable<bool> SettingsUserAccountViewModel::isSaveActive() const { return state_->saveActive.asObservable(); }
rx::Observable<bool> SettingsUserAccountViewModel::isCancelActive() const { return state_->cancelActive.asObservable(); }
rx::PublishRelay<rx::Void> SettingsUserAccountViewModel::saveButtonTapped() const { return state_->saveTapped; }
rx::PublishRelay<rx::Void> SettingsUserAccountViewModel::cancelButtonTapped() const { return state_->cancelTapped; }
rx::BehaviorRelay<SettingsUserAccountViewModel::Status> SettingsUserAccountViewModel::userStatus() const {
    return state_->userStatus;
}
rx::BehaviorRelay<std::optional<std::string>> SettingsUserAccountViewModel::userName() const { return state_->userName; }
rx::BehaviorRelay<std::string> SettingsUserAccountViewModel::userReason() const { return state_->userReason; }
rx::BehaviorRelay<SettingsUserAccountViewModel::Status> SettingsUserAccountViewModel::mailStatus() const {
    return state_->mailStatus;
}
rx::BehaviorRelay<std::optional<std::string>> SettingsUserAccountViewModel::mail() const { return state_->mail; }
rx::BehaviorRelay<std::string> SettingsUserAccountViewModel::mailReason() const { return state_->mailReason; }
// The baseline, not what is being typed; userName() holds that.
std::string SettingsUserAccountViewModel::currentUser() const { return state_->currentUser; }
std::string SettingsUserAccountViewModel::currentMail() const { return state_->currentMail; }

bool SettingsUserAccountViewModel::isUsernameFormat(const std::optional<std::string>& text) {
    // The namespace must be spelled out, since the member of the same name hides the free
    // function.
    return text && drovo::isUsernameFormat(*text, 6, 20);
}

bool SettingsUserAccountViewModel::isMailFormat(const std::optional<std::string>& text) { return text && isEmailFormat(*text); }

} // namespace drovo
