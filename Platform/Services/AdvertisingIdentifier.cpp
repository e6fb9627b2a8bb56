/*
 * Keeps the process-wide identifier source in one slot, with a recording implementation as its
 * default, and builds the all-zero identifier.
 */
#include "Platform/Services/AdvertisingIdentifier.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingAdvertisingIdentifier.hpp"

namespace services {

namespace {
fnd::SharedInstance<AdvertisingIdentifier>& advertisingIdentifierInstance() {
    // Built on first use, so callers running during static initialisation still find it ready.
    static fnd::SharedInstance<AdvertisingIdentifier> slot(
        []() -> std::shared_ptr<AdvertisingIdentifier> { return std::make_shared<RecordingAdvertisingIdentifier>(); });
    return slot;
}
} // namespace

AdvertisingIdentifier::~AdvertisingIdentifier() = default;

// The empty braces value-initialise the bytes.
fnd::UUID AdvertisingIdentifier::zero() { return fnd::UUID(fnd::UUID::Bytes{}); }

std::shared_ptr<AdvertisingIdentifier> AdvertisingIdentifier::shared() { return advertisingIdentifierInstance().get(); }

void AdvertisingIdentifier::setShared(std::shared_ptr<AdvertisingIdentifier> instance) {
    advertisingIdentifierInstance().set(std::move(instance));
}

} // namespace services
