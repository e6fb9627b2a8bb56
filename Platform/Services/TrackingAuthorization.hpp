#pragma once
// The platform's app-tracking authorisation: the person's answer, and the
// request that shows the system prompt. A request while the status is not
// determined shows the prompt and answers with the person's choice, which
// becomes the status; otherwise it answers the status at once, without a
// prompt. Answers come on a later turn, off the main queue.
#include <functional>
#include <memory>

#include "ServicesExport.hpp"

namespace services {

enum class TrackingAuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

class SERVICES_EXPORT TrackingAuthorization {
public:
    using Completion = std::function<void(TrackingAuthorizationStatus)>;

    virtual ~TrackingAuthorization();

    virtual TrackingAuthorizationStatus status() const = 0;
    virtual void requestAuthorization(Completion completion) = 0;

    // Safe from any thread.
    static std::shared_ptr<TrackingAuthorization> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<TrackingAuthorization> instance);
};

} // namespace services
