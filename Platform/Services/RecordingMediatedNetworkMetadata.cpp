/*
 * Keeps metadata writes in a staging object until a commit merges them into a second one; a single
 * mutex guards both, and readers get copies.
 */
#include "Platform/Services/RecordingMediatedNetworkMetadata.hpp"

namespace services {

void RecordingMediatedNetworkMetadata::set(const std::string& key, const fnd::Value& value) {
    std::lock_guard lock(mutex_);
    staged_[key] = value;
}

void RecordingMediatedNetworkMetadata::commit() {
    std::lock_guard lock(mutex_);
    // Merges key by key: a committed key that is not staged this time keeps its value, and a
    // staged one replaces it.
    for (auto& [key, value] : staged_) committed_[key] = value;
    staged_.clear();
    ++commits_;
}

fnd::Value::Object RecordingMediatedNetworkMetadata::staged() const {
    std::lock_guard lock(mutex_);
    return staged_;
}

fnd::Value::Object RecordingMediatedNetworkMetadata::committed() const {
    std::lock_guard lock(mutex_);
    return committed_;
}

std::size_t RecordingMediatedNetworkMetadata::commitCount() const {
    std::lock_guard lock(mutex_);
    return commits_;
}

} // namespace services
