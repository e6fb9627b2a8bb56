/*
 * Appends each logged event to one list in call order, and events() returns a copy made under the
 * lock, so readers never share the live vector.
 */
#include "Platform/Services/RecordingAnalytics.hpp"

namespace services {

void RecordingAnalytics::logEvent(const std::string& name, const std::optional<fnd::Value::Object>& parameters) {
    std::lock_guard lock(mutex_);
    events_.push_back({name, parameters});
}

std::vector<RecordingAnalytics::Event> RecordingAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void RecordingAnalytics::clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

} // namespace services
