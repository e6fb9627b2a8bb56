#pragma once
// The library's own tiny log: lines are "tag - message", handed to the system
// log as plain text (never as a format string).
#include <functional>
#include <string>
#include <string_view>

#include "Tresk/Failure.hpp"
#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT Log {
public:
    static Log& shared();

    void d(std::string_view tag, std::string_view message);
    // Same line as d(): the library records no level.
    void e(std::string_view tag, std::string_view message);
    void e(std::string_view tag, const Failure& failure);
    void print(std::string_view tag, std::string_view message);

private:
    Log() = default;
};

// Writes one line to the system log, unchanged.
TRESK_EXPORT void platformLog(std::string_view message);

// Redirects the library's log lines written on the calling thread (the engine
// runs on its caller's thread) to a receiver; an empty receiver restores the
// system log. For hosts and tests that want the lines themselves.
TRESK_EXPORT void setThreadLogReceiver(std::function<void(const std::string&)> receiver);

} // namespace tresk
