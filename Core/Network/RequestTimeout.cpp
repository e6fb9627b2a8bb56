/*
 * Picks a request's wait by looking up its URL path in one process-wide list, which scopes extend
 * when built and shrink when destroyed. A mutex guards the list, and an atomic count lets lookups
 * skip it while no scope is alive.
 */
#include "Core/Network/RequestTimeout.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/URLComponents.hpp"

namespace drovo {
namespace {

struct Shortened {
    std::string path;
    double seconds;
};

std::mutex& shortenedMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<Shortened>& shortenedPaths() {
    static std::vector<Shortened> paths;
    return paths;
}
// Read without the lock on every request: the program itself never shortens.
std::atomic<int> shortenedCount{0};

} // namespace

double RequestTimeout::of(const fnd::URL& url, double stated) {
    if (shortenedCount.load(std::memory_order_acquire) == 0) return stated;
    // As sent, a trailing "/" kept: the path a server routes on.
    const std::string path = url.components().path();
    std::lock_guard lock(shortenedMutex());
    const auto& paths = shortenedPaths();
    // Searched from the back so the newest scope wins: 5 then 2 seconds pushed for one path gives
    // 2.
    auto found = std::find_if(paths.rbegin(), paths.rend(), [&](const Shortened& s) { return s.path == path; });
    return found == paths.rend() ? stated : found->seconds;
}

RequestTimeout::ShortenedScope::ShortenedScope(std::string path, double seconds) : path_(std::move(path)) {
    std::lock_guard lock(shortenedMutex());
    shortenedPaths().push_back({path_, seconds});
    shortenedCount.fetch_add(1, std::memory_order_release);
}

// Removes the newest entry with this path, so scopes sharing a path must end in reverse order of
// creation.
RequestTimeout::ShortenedScope::~ShortenedScope() {
    std::lock_guard lock(shortenedMutex());
    auto& paths = shortenedPaths();
    auto found = std::find_if(paths.rbegin(), paths.rend(), [&](const Shortened& s) { return s.path == path_; });
    // A reverse iterator's base() lies one past its element: for index 1, base() is 2, and
    // stepping first gives 1.
    if (found != paths.rend()) paths.erase(std::next(found).base());
    shortenedCount.fetch_sub(1, std::memory_order_release);
}

} // namespace drovo
