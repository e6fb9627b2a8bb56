#pragma once
// A location manager as the test sets it: the permission starts not
// determined. Asking for it shows the prompt (once while it waits) until the
// test answers as the person; the answer becomes the status and the delegate
// hears it. Location requests take the answers the test scripted, in order
// (a location or a failure), or wait for the next one scripted. A refused or
// restricted permission fails them with the platform's "denied" error.
// Delegates hear everything on a later main-queue turn.
#include <cstddef>
#include <deque>
#include <variant>

#include "Platform/Services/LocationManager.hpp"

namespace services {

class SERVICES_EXPORT RecordingLocationManager : public LocationManager {
public:
    // The platform's error domain and its codes for location failures.
    static constexpr const char* errorDomain = "kCLErrorDomain";
    static constexpr int locationUnknownCode = 0;
    static constexpr int deniedCode = 1;

    LocationAuthorizationStatus authorizationStatus() const override { return status_; }
    void requestWhenInUseAuthorization() override;
    void requestLocation() override;

    void setAuthorizationStatus(LocationAuthorizationStatus status) { status_ = status; }
    std::size_t authorizationRequestCount() const { return authorizationRequests_; }
    std::size_t promptCount() const { return prompts_; }
    bool isPromptShowing() const { return promptShowing_; }
    // The person answers the prompt; false when none shows or the answer is
    // no decision.
    bool answerPrompt(LocationAuthorizationStatus answer);

    std::size_t locationRequestCount() const { return locationRequests_; }
    std::size_t pendingLocationRequests() const { return pending_; }
    // The next answers to location requests, in order.
    void scriptLocation(Location location);
    void scriptFailure(fnd::Error error);

private:
    using Answer = std::variant<Location, fnd::Error>;
    void serve();
    void deliver(Answer answer);

    LocationAuthorizationStatus status_ = LocationAuthorizationStatus::notDetermined;
    std::size_t authorizationRequests_ = 0, prompts_ = 0, locationRequests_ = 0, pending_ = 0;
    bool promptShowing_ = false;
    std::deque<Answer> scripted_;
};

} // namespace services
