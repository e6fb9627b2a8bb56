#pragma once
// What the device reports of itself to the ad server: the system version and
// the model's name, each the platform device's own unless a test set one.
// Safe from any thread.
#include <optional>
#include <string>

#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SELLOVRIN_EXPORT DeviceInfo {
public:
    static std::string systemVersion();
    static std::string model();
    static bool isPad();
    // None puts the device's own value back.
    static void setSystemVersion(std::optional<std::string> version);
    static void setModel(std::optional<std::string> model);
};

} // namespace sellovrin::host
