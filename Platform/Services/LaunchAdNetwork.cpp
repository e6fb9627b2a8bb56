/*
 * Provides the launch network through one process-wide slot that shared() reads and setShared()
 * fills, with a recording network as the default.
 */
#include "Platform/Services/LaunchAdNetwork.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingLaunchAdNetwork.hpp"

namespace services {

namespace {
fnd::SharedInstance<LaunchAdNetwork>& launchAdNetworkInstance() {
    // The slot lives until the program exits, and the reference returned stays valid between
    // calls.
    static fnd::SharedInstance<LaunchAdNetwork> slot(
        []() -> std::shared_ptr<LaunchAdNetwork> { return std::make_shared<RecordingLaunchAdNetwork>(); });
    return slot;
}
} // namespace

LaunchAdNetwork::~LaunchAdNetwork() = default;

std::shared_ptr<LaunchAdNetwork> LaunchAdNetwork::shared() { return launchAdNetworkInstance().get(); }

void LaunchAdNetwork::setShared(std::shared_ptr<LaunchAdNetwork> instance) { launchAdNetworkInstance().set(std::move(instance)); }

} // namespace services
