#include "Platform/Services/Analytics.hpp"

#include <mutex>

#include "Platform/Services/RecordingAnalytics.hpp"

namespace services {

namespace {
std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<Analytics>& sharedInstance() {
    static std::shared_ptr<Analytics> instance = std::make_shared<RecordingAnalytics>();
    return instance;
}
} // namespace

Analytics::~Analytics() = default;

std::shared_ptr<Analytics> Analytics::shared() {
    std::lock_guard lock(sharedMutex());
    return sharedInstance();
}

void Analytics::setShared(std::shared_ptr<Analytics> instance) {
    std::lock_guard lock(sharedMutex());
    sharedInstance() = instance ? std::move(instance) : std::make_shared<RecordingAnalytics>();
}

} // namespace services
