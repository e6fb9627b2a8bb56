/*
 * Logs each consent step and passes its fixed outcome to one helper, which delivers it on the main
 * queue. An empty optional error means success, so the update and the required-form step both let
 * the caller go on.
 */
#include "Platform/Services/LogFileConsentManagement.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/ServiceError.hpp"

namespace services {

namespace {
// Takes both arguments by value and moves them into the closure, because it runs after the calling
// method may have returned.
void answerConsentOnMain(ConsentManagement::Completion completion, std::optional<fnd::Error> error) {
    if (!completion) return;
    dispatch::Queue::main()->async([completion = std::move(completion), error = std::move(error)] { completion(error); });
}
} // namespace

void LogFileConsentManagement::requestConsentInfoUpdate(const ConsentRequestParameters&, Completion completion) {
    file_->write("consent: information updated, no form required");
    answerConsentOnMain(std::move(completion), std::nullopt);
}

// The view controller is unused, so nothing is presented and a null one makes no difference.
void LogFileConsentManagement::loadAndPresentIfRequired(const std::shared_ptr<ui::ViewController>&, Completion completion) {
    file_->write("consent: no form required");
    answerConsentOnMain(std::move(completion), std::nullopt);
}

void LogFileConsentManagement::presentPrivacyOptionsForm(const std::shared_ptr<ui::ViewController>&, Completion completion) {
    file_->write("consent: privacy-options form not available");
    answerConsentOnMain(std::move(completion), ServiceError::notAvailable("Opzioni sulla privacy"));
}

} // namespace services
