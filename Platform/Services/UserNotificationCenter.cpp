/*
 * Keeps the one notification centre the process shares in a single slot, which the static getter
 * reads and the static setter replaces; the slot's factory makes a recording centre.
 */
#include "Platform/Services/UserNotificationCenter.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingUserNotificationCenter.hpp"

namespace services {

namespace {
fnd::SharedInstance<UserNotificationCenter>& userNotificationCenterInstance() {
    // Built on the first call, so code that runs during another file's static initialisation still
    // finds the slot ready.
    static fnd::SharedInstance<UserNotificationCenter> slot(
        []() -> std::shared_ptr<UserNotificationCenter> { return std::make_shared<RecordingUserNotificationCenter>(); });
    return slot;
}
} // namespace

UserNotificationCenterDelegate::~UserNotificationCenterDelegate() = default;
UserNotificationCenter::~UserNotificationCenter() = default;

std::shared_ptr<UserNotificationCenter> UserNotificationCenter::shared() { return userNotificationCenterInstance().get(); }

void UserNotificationCenter::setShared(std::shared_ptr<UserNotificationCenter> instance) {
    userNotificationCenterInstance().set(std::move(instance));
}

} // namespace services
