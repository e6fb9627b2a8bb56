/*
 * Names the platform by joining the system name and release from uname() with a space, or uses a
 * fixed text when the call fails.
 */
#include "Tresk/IOSPlatform.hpp"

#include <sys/utsname.h>

namespace tresk {

IOSPlatform::IOSPlatform() {
    utsname info{};
    if (uname(&info) == 0) {
        name_ = std::string(info.sysname) + " " + info.release;
    } else {
        name_ = "unknown unknown";
    }
}

std::shared_ptr<Platform> getPlatform() { return std::make_shared<IOSPlatform>(); }

} // namespace tresk
