#include "Platform/Services/CrashReporting.hpp"

#include <mutex>

#include "Platform/Services/RecordingCrashReporting.hpp"

namespace services {

namespace {
std::mutex& crashReportingMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<CrashReporting>& crashReportingInstance() {
    static std::shared_ptr<CrashReporting> instance = std::make_shared<RecordingCrashReporting>();
    return instance;
}
} // namespace

CrashReporting::~CrashReporting() = default;

std::shared_ptr<CrashReporting> CrashReporting::shared() {
    std::lock_guard lock(crashReportingMutex());
    return crashReportingInstance();
}

void CrashReporting::setShared(std::shared_ptr<CrashReporting> instance) {
    std::lock_guard lock(crashReportingMutex());
    crashReportingInstance() = instance ? std::move(instance) : std::make_shared<RecordingCrashReporting>();
}

} // namespace services
