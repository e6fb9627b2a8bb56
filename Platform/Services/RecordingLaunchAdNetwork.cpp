/*
 * Appends each start's asset key under a lock, repeats included, and returns the list as a copy.
 */
#include "Platform/Services/RecordingLaunchAdNetwork.hpp"

namespace services {

void RecordingLaunchAdNetwork::start(const std::string& assetKey) {
    std::lock_guard lock(mutex_);
    starts_.push_back(assetKey);
}

std::vector<std::string> RecordingLaunchAdNetwork::starts() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

} // namespace services
