/*
 * Keeps a status and a list of waiting completions under one mutex. While the status is undecided,
 * requests join the list; answerPrompt stores the choice, empties the list and sends the choice to
 * each, and later requests are answered from the stored status. Both paths end in answer, which
 * queues the completion once the mutex is free.
 */
#include "Platform/Services/RecordingTrackingAuthorization.hpp"

namespace services {

RecordingTrackingAuthorization::RecordingTrackingAuthorization()
    : queue_(dispatch::Queue::global(dispatch::QoS::userInitiated)) {}

TrackingAuthorizationStatus RecordingTrackingAuthorization::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

// Leaves waiting requests where they are: they are answered by answerPrompt, whose choice then
// replaces this status.
void RecordingTrackingAuthorization::setStatus(TrackingAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void RecordingTrackingAuthorization::answer(Completion completion, TrackingAuthorizationStatus status) const {
    if (!completion) return;
    queue_->async([completion = std::move(completion), status] { completion(status); });
}

void RecordingTrackingAuthorization::requestAuthorization(Completion completion) {
    TrackingAuthorizationStatus decided;
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        if (status_ == TrackingAuthorizationStatus::notDetermined) {
            // Only a request that finds the list empty counts a prompt: three requests before the
            // first answer give requests_ 3 and prompts_ 1.
            if (waiting_.empty()) ++prompts_;
            // An empty completion is kept too, because the list also tells whether a prompt is
            // showing; answer skips it later.
            waiting_.push_back(std::move(completion));
            return;
        }
        decided = status_;
    }
    answer(std::move(completion), decided);
}

std::size_t RecordingTrackingAuthorization::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t RecordingTrackingAuthorization::promptCount() const {
    std::lock_guard lock(mutex_);
    return prompts_;
}

bool RecordingTrackingAuthorization::isPromptShowing() const {
    std::lock_guard lock(mutex_);
    return !waiting_.empty();
}

bool RecordingTrackingAuthorization::answerPrompt(TrackingAuthorizationStatus choice) {
    if (choice == TrackingAuthorizationStatus::notDetermined) return false;
    std::vector<Completion> waiting;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) return false;
        status_ = choice;
        // Taken under the same lock that sets the status, so a concurrent request is either in
        // this batch or sees the decided status, and none is left waiting.
        waiting.swap(waiting_);
    }
    for (auto& completion : waiting) answer(std::move(completion), choice);
    return true;
}

} // namespace services
