/*
 * Keeps GIF data in a bounded memory cache and, separately, writes image files to disk. A map
 * finds each entry by key, and the entry holds its place in a list that runs from most to least
 * recently used, so a hit or a write moves it to the front. One mutex guards map and list
 * together; the disk methods take no lock and leave the memory cache alone.
 */
#include "Core/Persistence/CacheManager.hpp"

#include "Core/Manager/Logger.hpp"
#include "Platform/Foundation/Digest.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/SharedInstance.hpp"

namespace drovo {

namespace {

// Two digits per byte, high half first: 0xaf becomes "af".
std::string hex(const fnd::Data& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

} // namespace

CacheManager& CacheManager::shared() {
    // Never destroyed: queued work and late callbacks may still reach it at exit.
    static auto* slot = new fnd::SharedInstance<CacheManager>([] { return std::shared_ptr<CacheManager>(new CacheManager()); });
    return *slot->get();
}

std::optional<fnd::Data> CacheManager::cachedGif(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = gifs_.find(key);
    if (found == gifs_.end()) return std::nullopt;
    // Even a read changes the order, so it needs the lock. Splicing relinks the node, which keeps
    // the stored position valid.
    order_.splice(order_.begin(), order_, found->second.position);
    return found->second.data;
}

void CacheManager::setCachedGif(const std::string& key, fnd::Data data) {
    std::lock_guard lock(mutex_);
    auto found = gifs_.find(key);
    if (found != gifs_.end()) {
        found->second.data = std::move(data);
        order_.splice(order_.begin(), order_, found->second.position);
        return;
    }
    order_.push_front(key);
    gifs_.emplace(key, Entry{std::move(data), order_.begin()});
    while (gifs_.size() > gifCountLimit) {
        // The list's last node still names the key here; popping it first would lose the entry to
        // erase.
        gifs_.erase(order_.back());
        order_.pop_back();
    }
}

std::size_t CacheManager::cachedGifCount() const {
    std::lock_guard lock(mutex_);
    return gifs_.size();
}

std::filesystem::path CacheManager::directory() { return fnd::FileManager::defaultManager().cachesDirectory() / "Gifs"; }

std::optional<std::filesystem::path> CacheManager::localURL(const fnd::URL& url) const {
    if (url.pathComponents().empty()) return std::nullopt;
    // The digest gives a 64-character name without slashes, however long the address; addresses
    // that differ only in their query get separate files.
    return directory() / hex(fnd::Digest::sha256(url.absoluteString()));
}

void CacheManager::saveImageToDisk(const fnd::Data& data, const fnd::URL& url) const {
    auto file = localURL(url);
    if (!file) {
        Logger::log("SaveImageToDisk Error: Cannot find filename");
        return;
    }
    const auto& files = fnd::FileManager::defaultManager();
    bool isDirectory = false;
    if (!files.fileExists(directory(), &isDirectory) || !isDirectory) {
        // A failure is only logged; the write below is still tried and logs its own.
        auto made = files.createDirectory(directory(), true);
        if (made.isFailure()) Logger::log("SaveImageToDisk Error: " + made.error().localizedDescription());
    }
    // An existing file is never overwritten.
    if (files.fileExists(*file)) return;
    auto written = files.writeAtomically(*file, data);
    if (written.isFailure()) Logger::log("SaveImageToDisk Error: " + written.error().localizedDescription());
}

} // namespace drovo
