#pragma once
// The process-wide cache of animated images: their bytes in memory (at most
// 25 entries, the least recently used going first) and on disk in "Gifs/"
// under the caches folder. A missing entry is always recoverable from disk
// or the network, so nothing here reports a failure to its caller.
//
// A file on disk is named by the SHA-256 digest (hex) of the image's absolute
// URL: two images whose URLs end in the same file name never share a file,
// and no name the server chooses can point outside the folder.
//
// Safe to use from several threads at once.
#include <cstddef>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "CoreExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

class CORE_EXPORT CacheManager {
public:
    static constexpr std::size_t gifCountLimit = 25;

    // Made once on first use; never released.
    static CacheManager& shared();

    // The in-memory entries, keyed by the absolute text of the remote URL.
    std::optional<fnd::Data> cachedGif(const std::string& key) const;
    void setCachedGif(const std::string& key, fnd::Data data);
    std::size_t cachedGifCount() const;

    // The file of a remote image: none when its URL has no path components.
    std::optional<std::filesystem::path> localURL(const fnd::URL& url) const;
    // Writes the image's file unless one exists already; failures are logged.
    void saveImageToDisk(const fnd::Data& data, const fnd::URL& url) const;

    // The folder of the files ("Gifs" under the caches folder).
    static std::filesystem::path directory();

    CacheManager() = default;
    CacheManager(const CacheManager&) = delete;
    CacheManager& operator=(const CacheManager&) = delete;

private:
    using Order = std::list<std::string>;
    struct Entry {
        fnd::Data data;
        Order::iterator position;
    };

    mutable std::mutex mutex_;
    mutable Order order_; // most recently used first
    std::unordered_map<std::string, Entry> gifs_;
};

} // namespace drovo
