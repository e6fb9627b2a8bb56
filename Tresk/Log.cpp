/*
 * Joins tag and message into one line and passes it to the calling thread's receiver or, if there
 * is none, to syslog. The Log methods all end in platformLog(), so a receiver sees their lines
 * too.
 */
#include "Tresk/Log.hpp"

#include <syslog.h>

namespace tresk {

namespace {
// Each thread has its own receiver, so no lock is needed and other threads keep their own output.
thread_local std::function<void(const std::string&)> tReceiver;
}

Log& Log::shared() {
    static Log instance;
    return instance;
}

void Log::d(std::string_view tag, std::string_view message) { print(tag, message); }
void Log::e(std::string_view tag, std::string_view message) { print(tag, message); }
void Log::e(std::string_view tag, const Failure& failure) { print(tag, failure.toString()); }

void Log::print(std::string_view tag, std::string_view message) {
    std::string line;
    // The 3 is the length of " - ".
    line.reserve(tag.size() + 3 + message.size());
    line.append(tag).append(" - ").append(message);
    platformLog(line);
}

void platformLog(std::string_view message) {
    if (tReceiver) {
        tReceiver(std::string(message));
        return;
    }
    // The message goes in as an argument, so '%' in it is written as is.
    const std::string line(message);
    syslog(LOG_USER | LOG_DEBUG, "%s", line.c_str());
}

void setThreadLogReceiver(std::function<void(const std::string&)> receiver) { tReceiver = std::move(receiver); }

} // namespace tresk
