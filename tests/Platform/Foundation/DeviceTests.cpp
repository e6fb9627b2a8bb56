/*
 * Checks the device description: a vendor identifier kept in a file, settable idiom, scale and Mac
 * flag, and the raw machine name from uname. The identifier is created on first use and read back
 * by later Device objects on the same path, so building a new object stands for a restart.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <cstring>
#include <fstream>

#include "Platform/Foundation/Device.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "support/TempDir.hpp"

using fnd::Device;

TEST(Device, IdentifierForVendorIsStableAcrossRestarts) {
    drovo::test::TempDir dir;
    auto file = dir.path() / "Library" / "DeviceIdentifier";
    std::string first;
    {
        // This object is gone at the end of the block, so the next one has to find the identifier
        // in the file.
        Device device(file);
        first = device.identifierForVendor().uuidString();
        EXPECT_EQ(device.identifierForVendor().uuidString(), first);
    }
    EXPECT_EQ(Device(file).identifierForVendor().uuidString(), first);
    EXPECT_NE(Device(dir.path() / "other").identifierForVendor().uuidString(), first);

    // A damaged file is replaced by a new identifier that then stays.
    std::ofstream(file) << "garbage";
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so it must be cleared before the log goes out
    // of scope. It is set just around the read of the damaged file, which should report once.
    fnd::LogSink::set([&](const std::string&, const std::string& m) { log.push_back(m); });
    auto replaced = Device(file).identifierForVendor();
    fnd::LogSink::set({});
    EXPECT_EQ(log.size(), 1u);
    EXPECT_NE(replaced.uuidString(), first);
    // Reading again gives the same identifier, so the replacement was written to the file and not
    // just returned.
    EXPECT_EQ(Device(file).identifierForVendor(), replaced);
}

TEST(Device, SystemModelIdiomAndScale) {
    drovo::test::TempDir dir;
    Device device(dir.path() / "id");
    EXPECT_FALSE(device.systemName().empty());
    EXPECT_FALSE(device.systemVersion().empty());
    EXPECT_EQ(device.interfaceIdiom(), Device::InterfaceIdiom::phone);
    EXPECT_EQ(device.model(), "iPhone");
    device.setInterfaceIdiom(Device::InterfaceIdiom::pad);
    EXPECT_EQ(device.model(), "iPad");
    EXPECT_EQ(device.screenScale(), 3.0);
    device.setScreenScale(2.0);
    EXPECT_EQ(device.screenScale(), 2.0);
    device.setScreenScale(0); // not a scale
    EXPECT_EQ(device.screenScale(), 2.0);
    EXPECT_FALSE(device.isiOSAppOnMac());
    device.setiOSAppOnMac(true);
    EXPECT_TRUE(device.isiOSAppOnMac());
}

TEST(Device, UnameMachineFieldKeepsItsWholeWidth) {
    struct utsname u;
    ASSERT_EQ(::uname(&u), 0);
    auto machine = Device::unameMachine();
    // The returned string has the full size of the uname field, trailing zero bytes included;
    // going through c_str() in the next check cuts it at the first zero.
    ASSERT_EQ(machine.size(), sizeof u.machine);
    EXPECT_EQ(std::string(machine.c_str()), std::string(u.machine)); // the name, then zero bytes
    EXPECT_GT(std::strlen(u.machine), 0u);
}
