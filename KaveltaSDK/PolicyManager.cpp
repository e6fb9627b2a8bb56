#include "KaveltaSDK/PolicyManager.hpp"

#include <string>

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace kavelta {

namespace {
fnd::SharedInstance<PolicyManager>& policyManagerInstance() {
    static fnd::SharedInstance<PolicyManager> slot([] { return std::make_shared<PolicyManager>(); });
    return slot;
}
} // namespace

PolicyManager::PolicyManager() : userDefaults_(fnd::UserDefaults::standard()) {}

std::shared_ptr<PolicyManager> PolicyManager::shared() { return policyManagerInstance().get(); }

void PolicyManager::setShared(std::shared_ptr<PolicyManager> manager) { policyManagerInstance().set(std::move(manager)); }

bool PolicyManager::savePolicy(const ContestPolicyPayload& policy) {
    std::lock_guard lock(mutex_);
    fnd::Value::Object stored = userDefaults_.dictionary(policiesKey).value_or(fnd::Value::Object{});
    stored.insert_or_assign(std::to_string(policy.contestId), fnd::Value(policy.toJSON()));
    userDefaults_.set(policiesKey, fnd::Value(std::move(stored)));
    return true;
}

std::optional<fnd::Value> PolicyManager::retrievePolicies() const {
    std::lock_guard lock(mutex_);
    return userDefaults_.object(policiesKey);
}

void PolicyManager::flushPolicies() {
    std::lock_guard lock(mutex_);
    userDefaults_.removeObject(policiesKey);
}

} // namespace kavelta
