/*
 * Answers what the device is, letting a stored override win over the platform's value. The
 * overrides sit in one function-local record, made on first use and guarded by its own mutex.
 */
#include "Sellovrin/Host/DeviceInfo.hpp"

#include <mutex>

#include "Platform/Foundation/Device.hpp"

namespace sellovrin::host {
namespace {

struct DeviceInfoOverrides {
    std::mutex mutex;
    std::optional<std::string> systemVersion;
    std::optional<std::string> model;
};

DeviceInfoOverrides& deviceInfoOverrides() {
    static DeviceInfoOverrides overrides;
    return overrides;
}

} // namespace

// The inner block ends the lock before the platform device is asked, so that call never runs with
// the mutex held. The test is for presence, so an override set to an empty string is still
// returned.
std::string DeviceInfo::systemVersion() {
    {
        std::lock_guard lock(deviceInfoOverrides().mutex);
        if (deviceInfoOverrides().systemVersion) return *deviceInfoOverrides().systemVersion;
    }
    return fnd::Device::current().systemVersion();
}

std::string DeviceInfo::model() {
    {
        std::lock_guard lock(deviceInfoOverrides().mutex);
        if (deviceInfoOverrides().model) return *deviceInfoOverrides().model;
    }
    return fnd::Device::current().model();
}

// Has no override: the answer comes from the platform's idiom alone.
bool DeviceInfo::isPad() { return fnd::Device::current().interfaceIdiom() == fnd::Device::InterfaceIdiom::pad; }

void DeviceInfo::setSystemVersion(std::optional<std::string> version) {
    std::lock_guard lock(deviceInfoOverrides().mutex);
    deviceInfoOverrides().systemVersion = std::move(version);
}

void DeviceInfo::setModel(std::optional<std::string> model) {
    std::lock_guard lock(deviceInfoOverrides().mutex);
    deviceInfoOverrides().model = std::move(model);
}

} // namespace sellovrin::host
