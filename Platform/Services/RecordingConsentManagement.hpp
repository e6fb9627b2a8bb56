#pragma once
// Consent management as the test scripts it. Information updates answer as
// scripted ahead or are held until the test releases them. The consent form
// is required only when the test says so: then (and for the privacy-options
// form, always) a placeholder form is presented over the controller given,
// and it stays until the test completes it, with or without an error, or the
// person taps its close button. Completing without an error writes the
// consent values the test set into the user defaults (those set to none are
// removed); then the form is dismissed and the completion runs on the main
// queue. One form at a time. Only an instance owned by a shared_ptr answers.
// Presentation on the main thread.
#include <cstddef>
#include <mutex>
#include <string>

#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/ConsentManagement.hpp"
#include "Platform/Services/HeldCalls.hpp"

namespace services {

class PlaceholderScreenController;

class SERVICES_EXPORT RecordingConsentManagement : public ConsentManagement,
                                                   public std::enable_shared_from_this<RecordingConsentManagement> {
public:
    // The choices the form stores; none removes the key.
    struct ConsentValues {
        std::optional<std::string> vendorConsents;
        std::optional<std::string> additionalConsent;
        std::optional<std::string> tcString;
        std::optional<long> gdprApplies;
    };
    enum class FormKind { consent, privacyOptions };

    // Writes into `defaults` (the standard user defaults unless given).
    explicit RecordingConsentManagement(fnd::UserDefaults* defaults = nullptr);

    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion completion) override;
    void loadAndPresentIfRequired(const std::shared_ptr<ui::ViewController>& from, Completion completion) override;
    void presentPrivacyOptionsForm(const std::shared_ptr<ui::ViewController>& from, Completion completion) override;

    // -- Scripts --
    // Every later update answers this (an error or none); none holds again.
    void scriptInfoUpdate(std::optional<std::optional<fnd::Error>> answer);
    void setFormRequired(bool required);
    // Loading the consent form fails with this (none: it loads).
    void scriptFormLoadFailure(std::optional<fnd::Error> error);
    void setConsentValues(ConsentValues values);

    // -- The form on screen --
    std::shared_ptr<PlaceholderScreenController> form() const { return form_; }
    std::optional<FormKind> formKind() const { return form_ ? std::optional<FormKind>(formKind_) : std::nullopt; }
    // The person finishes the form; false when none is showing.
    bool completeForm(std::optional<fnd::Error> error = std::nullopt);
    std::size_t formPresentations() const { return presentations_; }

    std::vector<ConsentRequestParameters> infoUpdates() const;
    HeldCalls<ConsentRequestParameters, std::optional<fnd::Error>>& heldInfoUpdates() { return heldUpdates_; }

private:
    void answer(Completion completion, std::optional<fnd::Error> error) const;
    void presentForm(FormKind kind, const std::shared_ptr<ui::ViewController>& from, Completion completion);
    void writeConsentValues();

    fnd::UserDefaults* defaults_;
    mutable std::mutex mutex_;
    std::optional<std::optional<fnd::Error>> updateScript_;
    std::vector<ConsentRequestParameters> updates_;
    HeldCalls<ConsentRequestParameters, std::optional<fnd::Error>> heldUpdates_;
    // Main thread only.
    bool formRequired_ = false;
    std::optional<fnd::Error> loadFailure_;
    ConsentValues values_;
    std::shared_ptr<PlaceholderScreenController> form_;
    FormKind formKind_ = FormKind::consent;
    Completion formCompletion_;
    std::size_t presentations_ = 0;
};

} // namespace services
