#include "KaveltaSDK/Log.hpp"

#include <cstdio>
#include <mutex>

namespace kavelta {

void log(std::string_view line) {
    static std::mutex* mutex = new std::mutex;
    std::lock_guard guard(*mutex);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace kavelta
