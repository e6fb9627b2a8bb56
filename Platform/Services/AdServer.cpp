/*
 * Keeps the process-wide ad server in one slot, whose factory supplies a RecordingAdServer when
 * none is installed.
 */
#include "Platform/Services/AdServer.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingAdServer.hpp"

namespace services {

namespace {
fnd::SharedInstance<AdServer>& adServerInstance() {
    // A function-local static is built on first use, thread-safely, whatever the initialisation
    // order of other sources.
    static fnd::SharedInstance<AdServer> slot(
        []() -> std::shared_ptr<AdServer> { return std::make_shared<RecordingAdServer>(); });
    return slot;
}
} // namespace

FullScreenContentDelegate::~FullScreenContentDelegate() = default;
InterstitialAd::~InterstitialAd() = default;
AdServer::~AdServer() = default;

std::shared_ptr<AdServer> AdServer::shared() { return adServerInstance().get(); }

void AdServer::setShared(std::shared_ptr<AdServer> instance) { adServerInstance().set(std::move(instance)); }

} // namespace services
