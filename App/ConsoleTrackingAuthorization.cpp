/*
 * Keeps one tracking status in memory and in a one-word text file, and puts up an alert to ask for
 * it while it is undetermined. The constructor fills the status from the file and setStatus writes
 * both. parse and name translate between the status and the stored word, so their spellings must
 * stay the same. An answer given in the alert goes through setStatus first, then to the caller's
 * completion on the main queue.
 */
#include "App/ConsoleTrackingAuthorization.hpp"

#include <fstream>
#include <memory>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::app {

ConsoleTrackingAuthorization::ConsoleTrackingAuthorization(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_);
    std::string text;
    // Only the first word counts. A missing or empty file, or a word parse does not know, leaves
    // the status at notDetermined.
    if (in >> text)
        if (auto kept = parse(text)) status_ = *kept;
}

std::optional<services::TrackingAuthorizationStatus> ConsoleTrackingAuthorization::parse(const std::string& name) {
    using services::TrackingAuthorizationStatus;
    if (name == "notDetermined") return TrackingAuthorizationStatus::notDetermined;
    if (name == "authorized") return TrackingAuthorizationStatus::authorized;
    if (name == "denied") return TrackingAuthorizationStatus::denied;
    if (name == "restricted") return TrackingAuthorizationStatus::restricted;
    return std::nullopt;
}

const char* ConsoleTrackingAuthorization::name(services::TrackingAuthorizationStatus status) {
    using services::TrackingAuthorizationStatus;
    switch (status) {
    case TrackingAuthorizationStatus::notDetermined: return "notDetermined";
    case TrackingAuthorizationStatus::authorized: return "authorized";
    case TrackingAuthorizationStatus::denied: return "denied";
    case TrackingAuthorizationStatus::restricted: return "restricted";
    }
    return "notDetermined";
}

void ConsoleTrackingAuthorization::setStatus(services::TrackingAuthorizationStatus status) {
    status_ = status;
    std::ofstream out(file_, std::ios::trunc);
    out << name(status) << "\n";
}

void ConsoleTrackingAuthorization::requestAuthorization(Completion completion) {
    auto window = ui::Application::shared().keyWindow();
    auto top = window ? ui::topPresentedController(*window) : nullptr;
    // An answer already given is reported without asking again. With no controller to present on,
    // notDetermined is reported and nothing is stored, so a later request can still ask.
    if (status_ != services::TrackingAuthorizationStatus::notDetermined || !top) {
        dispatch::Queue::main()->async([status = status_, completion] {
            if (completion) completion(status);
        });
        return;
    }
    auto alert = std::make_shared<ui::AlertController>(
        std::string("Vuoi consentire a Drovo di tracciare la tua attività tra le app e i siti web di altre aziende?"),
        std::nullopt, ui::AlertController::Style::alert);
    // Captures this as a plain pointer, so the object must outlive the alert's actions.
    auto answer = [this, completion](services::TrackingAuthorizationStatus status) {
        setStatus(status);
        dispatch::Queue::main()->async([status, completion] {
            if (completion) completion(status);
        });
    };
    alert->addAction(denyTitle, ui::AlertAction::Style::defaultStyle,
                     [answer](ui::AlertAction&) { answer(services::TrackingAuthorizationStatus::denied); });
    alert->addAction(allowTitle, ui::AlertAction::Style::defaultStyle,
                     [answer](ui::AlertAction&) { answer(services::TrackingAuthorizationStatus::authorized); });
    top->present(alert, true);
}

} // namespace drovo::app
