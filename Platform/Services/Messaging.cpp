/*
 * Keeps the process-wide messaging client in a single slot shared by the getter and the setter,
 * with a recording client as default.
 */
#include "Platform/Services/Messaging.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingMessaging.hpp"

namespace services {

namespace {
fnd::SharedInstance<Messaging>& messagingInstance() {
    // Built on first call, so code running during static initialisation can already use it.
    static fnd::SharedInstance<Messaging> slot(
        []() -> std::shared_ptr<Messaging> { return std::make_shared<RecordingMessaging>(); });
    return slot;
}
} // namespace

MessagingDelegate::~MessagingDelegate() = default;
Messaging::~Messaging() = default;

std::shared_ptr<Messaging> Messaging::shared() { return messagingInstance().get(); }

void Messaging::setShared(std::shared_ptr<Messaging> instance) { messagingInstance().set(std::move(instance)); }

} // namespace services
