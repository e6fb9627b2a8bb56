/*
 * Reports host facts through uname and keeps a few settable traits behind one mutex. The vendor
 * identifier is looked up in memory, then in its file, and only then created; whichever step
 * succeeds fills the copy in memory. Getters return values, so no reference to guarded state
 * outlives the lock.
 */
#include "Platform/Foundation/Device.hpp"

#include <sys/utsname.h>

#include <mutex>
#include <optional>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/LogSink.hpp"

namespace fnd {

struct Device::Impl {
    std::filesystem::path identifierFile;
    mutable std::mutex mutex;
    InterfaceIdiom idiom = InterfaceIdiom::phone;
    double scale = 3.0;
    bool onMac = false;
    mutable std::optional<UUID> identifier;
};

Device::Device(std::filesystem::path identifierFile) : impl_(new Impl) { impl_->identifierFile = std::move(identifierFile); }

Device::~Device() { delete impl_; }

Device& Device::current() {
    // The path is worked out once, on the first call, and stays fixed for this object.
    static Device device(FileManager::defaultManager().preferencesDirectory() / "DeviceIdentifier");
    return device;
}

std::string Device::systemName() const {
    struct utsname u;
    if (::uname(&u) != 0) return "Linux";
    return u.sysname;
}

std::string Device::systemVersion() const {
    struct utsname u;
    if (::uname(&u) != 0) return {};
    return u.release;
}

std::string Device::unameMachine() {
    struct utsname u;
    if (::uname(&u) != 0) return {};
    return std::string(u.machine, sizeof u.machine);
}

std::string Device::model() const { return interfaceIdiom() == InterfaceIdiom::pad ? "iPad" : "iPhone"; }

Device::InterfaceIdiom Device::interfaceIdiom() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->idiom;
}

void Device::setInterfaceIdiom(InterfaceIdiom idiom) {
    std::lock_guard lock(impl_->mutex);
    impl_->idiom = idiom;
}

double Device::screenScale() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->scale;
}

void Device::setScreenScale(double scale) {
    std::lock_guard lock(impl_->mutex);
    // Zero, negative and NaN scales fail this test and leave the previous scale in place.
    if (scale > 0) impl_->scale = scale;
}

bool Device::isiOSAppOnMac() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->onMac;
}

void Device::setiOSAppOnMac(bool onMac) {
    std::lock_guard lock(impl_->mutex);
    impl_->onMac = onMac;
}

UUID Device::identifierForVendor() const {
    // Held through the file work as well, so two threads asking at first use cannot create
    // different identifiers.
    std::lock_guard lock(impl_->mutex);
    if (impl_->identifier) return *impl_->identifier;
    auto& fm = FileManager::defaultManager();
    if (fm.fileExists(impl_->identifierFile)) {
        auto bytes = fm.contents(impl_->identifierFile);
        if (bytes) {
            // The file is saved with a closing newline, so trailing newlines and spaces are
            // removed before the text is parsed as a UUID.
            std::string text = stringFromData(bytes.value());
            while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
            if (auto id = UUID::fromString(text)) {
                impl_->identifier = *id;
                return *id;
            }
        }
        // Reached when reading failed or the text is not a UUID. A missing file skips this line,
        // since that is the normal first use.
        LogSink::write("Device", "The device identifier file " + impl_->identifierFile.string() +
                                     " could not be read; a new identifier is made.");
    }
    UUID id;
    // Mode 0600 lets only the owner read and write the file.
    auto saved = fm.writeAtomically(impl_->identifierFile, id.uuidString() + "\n", 0600);
    // A failed save does not fail the call: the new identifier is still returned and stays the
    // same for this object's lifetime, held in memory only.
    if (!saved) LogSink::write("Device", "Saving the device identifier failed: " + saved.error().localizedDescription());
    impl_->identifier = id;
    return id;
}

} // namespace fnd
