#pragma once
// Analytics that keeps every event in memory, for tests to read.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/Analytics.hpp"

namespace services {

class SERVICES_EXPORT RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::optional<fnd::Value::Object> parameters;
        bool operator==(const Event&) const = default;
    };

    void logEvent(const std::string& name, const std::optional<fnd::Value::Object>& parameters) override;

    std::vector<Event> events() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
};

} // namespace services
