/*
 * Answers reachability questions from two process-wide atomics. Monitors hold no state of their
 * own, so a change of the system status shows at once in those made earlier.
 */
#include "Platform/Http/NetworkReachabilityManager.hpp"

#include <atomic>

namespace http {

namespace {
std::atomic<NetworkReachabilityManager::Status> reachabilitySystemStatus{NetworkReachabilityManager::Status::reachable};
std::atomic<bool> reachabilityCreationFails{false};
} // namespace

std::shared_ptr<NetworkReachabilityManager> NetworkReachabilityManager::make() {
    if (reachabilityCreationFails.load()) return nullptr;
    // The constructor is private, which rules out std::make_shared here.
    return std::shared_ptr<NetworkReachabilityManager>(new NetworkReachabilityManager());
}

NetworkReachabilityManager::Status NetworkReachabilityManager::status() const { return reachabilitySystemStatus.load(); }

void NetworkReachabilityManager::setSystemStatus(Status status) { reachabilitySystemStatus.store(status); }

NetworkReachabilityManager::Status NetworkReachabilityManager::systemStatus() { return reachabilitySystemStatus.load(); }

// Affects later make calls only; existing monitors go on answering.
void NetworkReachabilityManager::setCreationFails(bool fails) { reachabilityCreationFails.store(fails); }

void NetworkReachabilityManager::resetSystem() {
    setSystemStatus(Status::reachable);
    setCreationFails(false);
}

} // namespace http
