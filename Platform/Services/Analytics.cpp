/*
 * Keeps the process-wide analytics client in one slot that shared and setShared both go through,
 * with RecordingAnalytics as the default.
 */
#include "Platform/Services/Analytics.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"

namespace services {

namespace {
fnd::SharedInstance<Analytics>& analyticsInstance() {
    // Initialised once, on first use, even if several threads arrive together.
    static fnd::SharedInstance<Analytics> slot(
        []() -> std::shared_ptr<Analytics> { return std::make_shared<RecordingAnalytics>(); });
    return slot;
}
} // namespace

Analytics::~Analytics() = default;

std::shared_ptr<Analytics> Analytics::shared() { return analyticsInstance().get(); }

void Analytics::setShared(std::shared_ptr<Analytics> instance) { analyticsInstance().set(std::move(instance)); }

} // namespace services
