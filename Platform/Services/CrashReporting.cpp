/*
 * Holds the process's crash reporter in a single slot behind shared() and setShared(), whose
 * factory makes a recording reporter.
 */
#include "Platform/Services/CrashReporting.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingCrashReporting.hpp"

namespace services {

namespace {
fnd::SharedInstance<CrashReporting>& crashReportingInstance() {
    // The factory returns the interface type, so the slot needs to know nothing of the recording
    // class.
    static fnd::SharedInstance<CrashReporting> slot(
        []() -> std::shared_ptr<CrashReporting> { return std::make_shared<RecordingCrashReporting>(); });
    return slot;
}
} // namespace

CrashReporting::~CrashReporting() = default;

std::shared_ptr<CrashReporting> CrashReporting::shared() { return crashReportingInstance().get(); }

void CrashReporting::setShared(std::shared_ptr<CrashReporting> instance) { crashReportingInstance().set(std::move(instance)); }

} // namespace services
