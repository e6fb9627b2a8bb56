/*
 * Plays the consent service from a script: calls record what was asked, and the script decides the
 * answer. Completions funnel through answer(), which defers them to the main queue, so a caller
 * never hears back inside its own call. Both kinds of form share presentForm(), and completeForm()
 * ends them, whether the test calls it or the form's close action does. The script and log of
 * information updates are guarded by the mutex; the form state is not.
 */
#include "Platform/Services/RecordingConsentManagement.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/PlaceholderScreenController.hpp"
#include "Platform/Services/ServiceError.hpp"

namespace services {

RecordingConsentManagement::RecordingConsentManagement(fnd::UserDefaults* defaults)
    : defaults_(defaults ? defaults : &fnd::UserDefaults::standard()) {}

// An empty completion is dropped without queuing anything.
void RecordingConsentManagement::answer(Completion completion, std::optional<fnd::Error> error) const {
    if (!completion) return;
    dispatch::Queue::main()->async([completion = std::move(completion), error = std::move(error)] { completion(error); });
}

void RecordingConsentManagement::requestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion completion) {
    // The outer optional says whether a script exists, the inner one whether it carries an error.
    // An outer value holding no error therefore answers with success, while an empty outer one
    // holds the call. It is copied out so that the lock is released before answering or holding.
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        updates_.push_back(parameters);
        scripted = updateScript_;
    }
    if (scripted) {
        answer(std::move(completion), *scripted);
        return;
    }
    heldUpdates_.hold(parameters, [self = shared_from_this(), completion = std::move(completion)](std::optional<fnd::Error> e) {
        self->answer(completion, std::move(e));
    });
}

void RecordingConsentManagement::loadAndPresentIfRequired(const std::shared_ptr<ui::ViewController>& from,
                                                          Completion completion) {
    // Checked before the required flag, so a scripted load failure is reported even when no form
    // is required.
    if (loadFailure_) return answer(std::move(completion), loadFailure_);
    if (!formRequired_) return answer(std::move(completion), std::nullopt);
    presentForm(FormKind::consent, from, std::move(completion));
}

void RecordingConsentManagement::presentPrivacyOptionsForm(const std::shared_ptr<ui::ViewController>& from,
                                                           Completion completion) {
    presentForm(FormKind::privacyOptions, from, std::move(completion));
}

void RecordingConsentManagement::presentForm(FormKind kind, const std::shared_ptr<ui::ViewController>& from,
                                             Completion completion) {
    const char* name = kind == FormKind::consent ? "Modulo del consenso" : "Opzioni sulla privacy";
    // A missing presenter or a form already showing is refused through the completion; the current
    // form and its completion stay untouched.
    if (!from || form_) return answer(std::move(completion), ServiceError::cannotPresent(name));
    auto form = std::make_shared<PlaceholderScreenController>(
        kind == FormKind::consent ? "ConsentFormScreen" : "PrivacyOptionsFormScreen", name);
    // This object owns the form and the form owns this closure, so a strong capture would be a
    // cycle keeping both alive.
    std::weak_ptr<RecordingConsentManagement> weak = shared_from_this();
    form->onClose = [weak] {
        if (auto self = weak.lock()) self->completeForm();
    };
    from->present(form, true);
    // Presentation counts only once the form has a presenter. The state below is set after this
    // check, so a failed attempt adds nothing to the count and does not block the next one.
    if (!form->presentingViewController()) return answer(std::move(completion), ServiceError::cannotPresent(name));
    ++presentations_;
    form_ = std::move(form);
    formKind_ = kind;
    formCompletion_ = std::move(completion);
}

void RecordingConsentManagement::writeConsentValues() {
    // Removing the key for an absent value keeps an earlier run's choice from surviving in the
    // defaults.
    auto write = [this](const char* key, const std::optional<fnd::Value>& value) {
        if (value) defaults_->set(key, *value);
        else defaults_->removeObject(key);
    };
    auto text = [](const std::optional<std::string>& s) { return s ? std::optional<fnd::Value>(*s) : std::nullopt; };
    write(ConsentKeys::vendorConsents, text(values_.vendorConsents));
    write(ConsentKeys::additionalConsent, text(values_.additionalConsent));
    write(ConsentKeys::tcString, text(values_.tcString));
    write(ConsentKeys::gdprApplies,
          values_.gdprApplies ? std::optional<fnd::Value>(fnd::Value(*values_.gdprApplies)) : std::nullopt);
}

bool RecordingConsentManagement::completeForm(std::optional<fnd::Error> error) {
    if (!form_) return false;
    // Taking the form out first makes a second call return false, so one form cannot complete
    // twice. The completion is cleared explicitly because a moved-from object need not be empty.
    auto form = std::move(form_);
    auto completion = std::move(formCompletion_);
    formCompletion_ = nullptr;
    // Written before dismissal, so the completion can already read the new values. An error leaves
    // the stored ones as they were.
    if (!error) writeConsentValues();
    form->dismiss(true, [self = shared_from_this(), completion = std::move(completion), error = std::move(error)] {
        self->answer(completion, error);
    });
    return true;
}

void RecordingConsentManagement::scriptInfoUpdate(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    updateScript_ = std::move(answer);
}

void RecordingConsentManagement::setFormRequired(bool required) { formRequired_ = required; }

void RecordingConsentManagement::scriptFormLoadFailure(std::optional<fnd::Error> error) { loadFailure_ = std::move(error); }

void RecordingConsentManagement::setConsentValues(ConsentValues values) { values_ = std::move(values); }

std::vector<ConsentRequestParameters> RecordingConsentManagement::infoUpdates() const {
    std::lock_guard lock(mutex_);
    return updates_;
}

} // namespace services
