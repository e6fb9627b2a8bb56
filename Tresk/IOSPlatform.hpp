#pragma once
// The platform description of the device: operating-system name and version,
// read once when the object is built.
#include <memory>
#include <string>

#include "Tresk/Platform.hpp"
#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT IOSPlatform : public Platform {
public:
    IOSPlatform();
    std::string name() const override { return name_; }

private:
    std::string name_;
};

// A new platform object on every call.
TRESK_EXPORT std::shared_ptr<Platform> getPlatform();

} // namespace tresk
