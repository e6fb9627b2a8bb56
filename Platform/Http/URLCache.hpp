#pragma once
// Memory and disk store of replies, keyed by the request's URL, with fixed
// capacities. The disk part lives in a folder under the caches folder and
// survives the process. Safe from any thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "HttpExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Http/CachedURLResponse.hpp"
#include "Platform/Http/URLRequest.hpp"

namespace http {

class HTTP_EXPORT URLCache {
public:
    // diskPath is relative to cachesDirectory (an absolute path is used as is).
    URLCache(std::uint64_t memoryCapacity, std::uint64_t diskCapacity, const std::string& diskPath,
             const std::filesystem::path& cachesDirectory);
    ~URLCache();
    URLCache(const URLCache&) = delete;
    URLCache& operator=(const URLCache&) = delete;

    std::optional<CachedURLResponse> cachedResponse(const URLRequest& request) const;
    // A reply larger than both capacities is not stored.
    void storeCachedResponse(const CachedURLResponse& response, const URLRequest& request);
    void removeCachedResponse(const URLRequest& request);
    void removeAllCachedResponses();
    // Removes every reply stored at or after the date.
    void removeCachedResponses(fnd::Date since);

    std::uint64_t memoryCapacity() const;
    std::uint64_t diskCapacity() const;
    std::uint64_t currentMemoryUsage() const;
    std::uint64_t currentDiskUsage() const;
    const std::filesystem::path& directory() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace http
