#pragma once
// The network's reachability as the system reports it, for the network in
// general (no particular host). Making a monitor can fail, as it can on the
// platform: `make` then answers none. What the system reports is a
// process-wide setting (reachable unless set otherwise) that tests change,
// together with whether monitors can be made. Safe from any thread.
#include <memory>

#include "HttpExport.hpp"

namespace http {

class HTTP_EXPORT NetworkReachabilityManager {
public:
    enum class Status { unknown, notReachable, reachable };

    // A monitor of the general network; none when the system gives none.
    static std::shared_ptr<NetworkReachabilityManager> make();

    // What the system reports now.
    Status status() const;
    bool isReachable() const { return status() == Status::reachable; }

    // -- The system's side (tests) --
    static void setSystemStatus(Status status);
    static Status systemStatus();
    // While true, `make` answers none.
    static void setCreationFails(bool fails);
    // Reachable, monitors made.
    static void resetSystem();

private:
    NetworkReachabilityManager() = default;
};

} // namespace http
