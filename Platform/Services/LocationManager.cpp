/*
 * Makes a new location manager per request through a replaceable maker kept in a mutex-guarded
 * slot, unlike a shared instance.
 */
#include "Platform/Services/LocationManager.hpp"

#include <mutex>

#include "Platform/Services/RecordingLocationManager.hpp"

namespace services {

namespace {
struct LocationManagerMakerSlot {
    std::mutex mutex;
    LocationManager::Maker maker;
};
LocationManagerMakerSlot& locationManagerMakerSlot() {
    static LocationManagerMakerSlot slot;
    return slot;
}
} // namespace

LocationManager::~LocationManager() = default;

std::shared_ptr<LocationManager> LocationManager::make() {
    Maker maker;
    {
        auto& slot = locationManagerMakerSlot();
        std::lock_guard lock(slot.mutex);
        // Copied so that the maker runs outside the lock; one that itself calls setMaker() would
        // otherwise deadlock.
        maker = slot.maker;
    }
    // No maker, or one that returns null, leads to the recording manager, so make() never returns
    // null.
    if (maker)
        if (auto made = maker()) return made;
    return std::make_shared<RecordingLocationManager>();
}

void LocationManager::setMaker(Maker maker) {
    auto& slot = locationManagerMakerSlot();
    std::lock_guard lock(slot.mutex);
    slot.maker = std::move(maker);
}

} // namespace services
