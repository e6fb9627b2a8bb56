/*
 * Routes shared() and setShared() to one process-wide slot for the link service, with a recording
 * implementation as its default.
 */
#include "Platform/Services/DynamicLinks.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingDynamicLinks.hpp"

namespace services {

namespace {
// Both accessors must go through this function; a second slot would let them see different
// instances.
fnd::SharedInstance<DynamicLinks>& dynamicLinksInstance() {
    static fnd::SharedInstance<DynamicLinks> slot(
        []() -> std::shared_ptr<DynamicLinks> { return std::make_shared<RecordingDynamicLinks>(); });
    return slot;
}
} // namespace

DynamicLinks::~DynamicLinks() = default;

std::shared_ptr<DynamicLinks> DynamicLinks::shared() { return dynamicLinksInstance().get(); }

void DynamicLinks::setShared(std::shared_ptr<DynamicLinks> instance) { dynamicLinksInstance().set(std::move(instance)); }

} // namespace services
