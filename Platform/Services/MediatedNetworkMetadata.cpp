/*
 * Holds the process-wide metadata instance in one slot that both static accessors go through, with
 * a recording implementation as its default.
 */
#include "Platform/Services/MediatedNetworkMetadata.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingMediatedNetworkMetadata.hpp"

namespace services {

namespace {
fnd::SharedInstance<MediatedNetworkMetadata>& mediatedNetworkMetadataInstance() {
    // A function-local static is built on first use, once even with concurrent callers, so it does
    // not depend on initialisation order between source files.
    static fnd::SharedInstance<MediatedNetworkMetadata> slot(
        []() -> std::shared_ptr<MediatedNetworkMetadata> { return std::make_shared<RecordingMediatedNetworkMetadata>(); });
    return slot;
}
} // namespace

MediatedNetworkMetadata::~MediatedNetworkMetadata() = default;

std::shared_ptr<MediatedNetworkMetadata> MediatedNetworkMetadata::shared() { return mediatedNetworkMetadataInstance().get(); }

void MediatedNetworkMetadata::setShared(std::shared_ptr<MediatedNetworkMetadata> instance) {
    mediatedNetworkMetadataInstance().set(std::move(instance));
}

} // namespace services
