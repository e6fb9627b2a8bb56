/*
 * Logs each authorisation request and queues the same restricted answer, so the completion runs
 * after the request returns; an empty completion ends with the log line.
 */
#include "Platform/Services/LogFileTrackingAuthorization.hpp"

#include "Platform/Dispatch/Dispatch.hpp"

namespace services {

void LogFileTrackingAuthorization::requestAuthorization(Completion completion) {
    file_->write("tracking authorisation: requested, answered restricted (no prompt here)");
    if (!completion) return;
    dispatch::Queue::global(dispatch::QoS::userInitiated)->async([completion = std::move(completion)] {
        completion(TrackingAuthorizationStatus::restricted);
    });
}

} // namespace services
