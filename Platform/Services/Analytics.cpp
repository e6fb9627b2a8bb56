#include "Platform/Services/Analytics.hpp"

#include <mutex>

#include "Platform/Services/RecordingAnalytics.hpp"

namespace services {

namespace {
std::mutex& analyticsMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<Analytics>& analyticsInstance() {
    static std::shared_ptr<Analytics> instance = std::make_shared<RecordingAnalytics>();
    return instance;
}
} // namespace

Analytics::~Analytics() = default;

std::shared_ptr<Analytics> Analytics::shared() {
    std::lock_guard lock(analyticsMutex());
    return analyticsInstance();
}

void Analytics::setShared(std::shared_ptr<Analytics> instance) {
    std::lock_guard lock(analyticsMutex());
    analyticsInstance() = instance ? std::move(instance) : std::make_shared<RecordingAnalytics>();
}

} // namespace services
