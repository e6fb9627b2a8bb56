#pragma once
// The analytics client as the application uses it: named events with optional
// parameters. A screen view is the predefined event "screen_view" with the
// parameters "screen_name" and "screen_class".
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Value.hpp"
#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT Analytics {
public:
    static constexpr const char* screenViewEvent = "screen_view";
    static constexpr const char* screenNameParameter = "screen_name";
    static constexpr const char* screenClassParameter = "screen_class";

    virtual ~Analytics();

    virtual void logEvent(const std::string& name, const std::optional<fnd::Value::Object>& parameters) = 0;

    // Safe from any thread.
    static std::shared_ptr<Analytics> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<Analytics> instance);
};

} // namespace services
