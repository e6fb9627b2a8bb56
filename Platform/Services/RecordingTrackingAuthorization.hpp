#pragma once
// Tracking authorisation as the test sets it: the status starts not
// determined. A request then shows the prompt (one prompt however many
// requests wait on it) and is held until the test answers as the person; the
// answer becomes the status and every waiting request gets it. A request
// with the status decided answers it without a prompt. Answers come on a
// global queue, on a later turn. Safe from any thread.
#include <cstddef>
#include <mutex>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/TrackingAuthorization.hpp"

namespace services {

class SERVICES_EXPORT RecordingTrackingAuthorization : public TrackingAuthorization {
public:
    RecordingTrackingAuthorization();

    TrackingAuthorizationStatus status() const override;
    void requestAuthorization(Completion completion) override;

    void setStatus(TrackingAuthorizationStatus status);
    // Every request so far.
    std::size_t requestCount() const;
    // System prompts shown so far, and whether one is waiting for the person.
    std::size_t promptCount() const;
    bool isPromptShowing() const;
    // The person answers the prompt (restricted, denied or authorized); false
    // when no prompt is showing or the answer is not a decision.
    bool answerPrompt(TrackingAuthorizationStatus answer);
    // Where answers arrive.
    const dispatch::QueuePtr& queue() const { return queue_; }

private:
    void answer(Completion completion, TrackingAuthorizationStatus status) const;

    mutable std::mutex mutex_;
    TrackingAuthorizationStatus status_ = TrackingAuthorizationStatus::notDetermined;
    std::vector<Completion> waiting_;
    std::size_t requests_ = 0;
    std::size_t prompts_ = 0;
    dispatch::QueuePtr queue_;
};

} // namespace services
