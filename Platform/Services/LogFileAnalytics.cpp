/*
 * Turns each event into one log line made of its name and its dumped parameters.
 */
#include "Platform/Services/LogFileAnalytics.hpp"

namespace services {

void LogFileAnalytics::logEvent(const std::string& name, const std::optional<fnd::Value::Object>& parameters) {
    std::string line = "analytics event: " + name;
    // An empty object is still appended; absent parameters add nothing.
    if (parameters) line += " " + fnd::Value(*parameters).dump();
    file_->write(line);
}

} // namespace services
