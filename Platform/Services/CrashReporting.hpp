#pragma once
// Crash reporting as the application uses it: log lines that travel with the
// next report, non-fatal errors, the user identifier and custom keys. The
// process-wide instance is whatever the program (or a test) installs; until
// then a recording instance keeps the calls.
#include <memory>
#include <string>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Value.hpp"
#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT CrashReporting {
public:
    virtual ~CrashReporting();

    // One line of the report's log.
    virtual void log(const std::string& line) = 0;
    // A non-fatal error, kept as the report of its own.
    virtual void recordError(const fnd::Error& error) = 0;
    virtual void setUserIdentifier(const std::string& identifier) = 0;
    virtual void setCustomValue(const fnd::Value& value, const std::string& key) = 0;

    // Safe from any thread.
    static std::shared_ptr<CrashReporting> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<CrashReporting> instance);
};

} // namespace services
