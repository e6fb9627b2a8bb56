/*
 * Models permission and location requests as counters and a queue of scripted answers. Requests,
 * scripted answers and the prompt's answer each call serve(), which pairs waiting requests with
 * answers as far as the permission allows. Delegates are told through main-queue blocks that hold
 * the manager weakly, so a pending block does not keep it alive.
 */
#include "Platform/Services/RecordingLocationManager.hpp"

#include "Platform/Dispatch/Dispatch.hpp"

namespace services {

void RecordingLocationManager::requestWhenInUseAuthorization() {
    ++authorizationRequests_;
    // The request is counted even when no prompt results; a decided status or a prompt already
    // showing adds no second one.
    if (status_ != LocationAuthorizationStatus::notDetermined || promptShowing_) return;
    promptShowing_ = true;
    ++prompts_;
}

bool RecordingLocationManager::answerPrompt(LocationAuthorizationStatus answer) {
    if (!promptShowing_ || answer == LocationAuthorizationStatus::notDetermined) return false;
    promptShowing_ = false;
    status_ = answer;
    std::weak_ptr<LocationManager> weak = weak_from_this();
    dispatch::Queue::main()->async([weak, answer] {
        auto self = weak.lock();
        if (!self) return;
        if (auto listener = self->delegate.lock()) listener->didChangeAuthorization(*self, answer);
    });
    // Runs after the authorization block is queued, so the delegate hears the new status before
    // any location answer this releases.
    serve();
    return true;
}

void RecordingLocationManager::requestLocation() {
    ++locationRequests_;
    ++pending_;
    serve();
}

void RecordingLocationManager::scriptLocation(Location location) {
    scripted_.emplace_back(location);
    serve();
}

void RecordingLocationManager::scriptFailure(fnd::Error error) {
    scripted_.emplace_back(std::move(error));
    serve();
}

void RecordingLocationManager::serve() {
    // Two waiting requests and one scripted location, once permission is granted, deliver that
    // location and leave one request pending.
    while (pending_ > 0) {
        // Refusal fails every waiting request without using up scripted answers, which remain for
        // a later permitted request.
        if (status_ == LocationAuthorizationStatus::denied || status_ == LocationAuthorizationStatus::restricted) {
            --pending_;
            deliver(fnd::Error(errorDomain, deniedCode));
            continue;
        }
        // Undecided permission keeps requests waiting even if answers are ready.
        if (status_ == LocationAuthorizationStatus::notDetermined || scripted_.empty()) return;
        --pending_;
        auto answer = std::move(scripted_.front());
        scripted_.pop_front();
        deliver(std::move(answer));
    }
}

void RecordingLocationManager::deliver(Answer answer) {
    std::weak_ptr<LocationManager> weak = weak_from_this();
    dispatch::Queue::main()->async([weak, answer = std::move(answer)] {
        auto self = weak.lock();
        if (!self) return;
        // The delegate is looked up when the block runs, so one replaced in the meantime gets the
        // answer, and with none set the answer is dropped.
        auto listener = self->delegate.lock();
        if (!listener) return;
        if (const auto* location = std::get_if<Location>(&answer)) listener->didUpdateLocations(*self, {*location});
        else listener->didFailWithError(*self, std::get<fnd::Error>(answer));
    });
}

} // namespace services
