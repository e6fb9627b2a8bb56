#pragma once
// The contest upload policies the page handed over, kept for its later
// payloads, also across restarts: the user default "policies", a dictionary
// from the contest identifier in decimal to that contest's policy as JSON text.
// A save and a flush never interleave (one lock around each read-modify-write).
#include <memory>
#include <mutex>
#include <optional>

#include "KaveltaSDK/ContestPolicyPayload.hpp"

namespace fnd {
class UserDefaults;
}

namespace kavelta {

class KAVELTASDK_EXPORT PolicyManager {
public:
    static constexpr const char* policiesKey = "policies";

    // The standard user defaults.
    PolicyManager();
    explicit PolicyManager(fnd::UserDefaults& userDefaults) : userDefaults_(userDefaults) {}

    static std::shared_ptr<PolicyManager> shared();
    static void setShared(std::shared_ptr<PolicyManager> manager);

    // Replaces the contest's earlier policy; the others stay. True.
    bool savePolicy(const ContestPolicyPayload& policy);
    // What is stored under "policies", as stored.
    std::optional<fnd::Value> retrievePolicies() const;
    void flushPolicies();

private:
    fnd::UserDefaults& userDefaults_;
    mutable std::mutex mutex_;
};

} // namespace kavelta
