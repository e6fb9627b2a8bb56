/*
 * Keeps one consent service for the whole process in a slot that shared() reads and setShared()
 * replaces, with a factory for the recording default.
 */
#include "Platform/Services/ConsentManagement.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingConsentManagement.hpp"

namespace services {

namespace {
fnd::SharedInstance<ConsentManagement>& consentManagementInstance() {
    // Built on the first call, once even when threads race, so static initialisation order does
    // not matter.
    static fnd::SharedInstance<ConsentManagement> slot(
        []() -> std::shared_ptr<ConsentManagement> { return std::make_shared<RecordingConsentManagement>(); });
    return slot;
}
} // namespace

ConsentManagement::~ConsentManagement() = default;

std::shared_ptr<ConsentManagement> ConsentManagement::shared() { return consentManagementInstance().get(); }

void ConsentManagement::setShared(std::shared_ptr<ConsentManagement> instance) {
    consentManagementInstance().set(std::move(instance));
}

} // namespace services
