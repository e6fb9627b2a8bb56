#pragma once
// The device the program runs on: system name and version (from the host),
// model and interface idiom (a phone unless set otherwise), screen scale, and
// the identifier for the vendor: a random identifier made on first use and
// kept in a private file of the data folder, the same across restarts; and
// whether the phone application runs on a Mac (false unless set).
#include <filesystem>
#include <string>

#include "FoundationExport.hpp"
#include "Platform/Foundation/UUID.hpp"

namespace fnd {

class FOUNDATION_EXPORT Device {
public:
    enum class InterfaceIdiom { phone, pad };

    // The process-wide device; its identifier lives in
    // "Library/Preferences/DeviceIdentifier" of the data folder.
    static Device& current();
    explicit Device(std::filesystem::path identifierFile);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    std::string systemName() const;
    std::string systemVersion() const;
    // The machine field of the system's uname information as stored: its
    // whole width, zero bytes included (empty when uname fails).
    static std::string unameMachine();
    // "iPhone" or "iPad", after the interface idiom.
    std::string model() const;

    InterfaceIdiom interfaceIdiom() const;
    void setInterfaceIdiom(InterfaceIdiom idiom);
    double screenScale() const;
    void setScreenScale(double scale);
    bool isiOSAppOnMac() const;
    void setiOSAppOnMac(bool onMac);

    // Made and saved on first use; an unreadable file is replaced by a new
    // identifier (with a log line).
    UUID identifierForVendor() const;

private:
    struct Impl;
    Impl* impl_;
};

} // namespace fnd
