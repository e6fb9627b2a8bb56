/*
 * Keeps one replaceable sink behind a mutex. Writing copies the sink under the lock and calls it
 * after release, so a sink may itself log or install another without deadlock.
 */
#include "Platform/Foundation/LogSink.hpp"

#include <cstdio>
#include <mutex>

namespace fnd {

namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
LogSink::Function& sinkFunction() {
    static LogSink::Function f;
    return f;
}
} // namespace

void LogSink::set(Function sink) {
    std::lock_guard lock(sinkMutex());
    sinkFunction() = std::move(sink);
}

void LogSink::write(const std::string& tag, const std::string& message) {
    Function sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = sinkFunction();
    }
    if (sink) {
        sink(tag, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", tag.c_str(), message.c_str());
}

} // namespace fnd
