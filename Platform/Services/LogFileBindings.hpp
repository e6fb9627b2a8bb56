#pragma once
// Installs the program's binding of every vendor service: each writes its
// calls to the one log file and gives the neutral answer (not available,
// nothing recognised, no fill, no form required). Nothing leaves the device.
#include <memory>

#include "Platform/Services/LogFile.hpp"
#include "ServicesExport.hpp"

namespace services {

struct SERVICES_EXPORT LogFileBindings {
    static void install(const std::shared_ptr<LogFile>& file);
};

} // namespace services
