/*
 * Stores replies under their URL string in two tiers, a least-recently-used list in memory and one
 * file per entry on disk. A store writes to both tiers; a lookup tries memory first, then reads
 * the file and promotes the reply to memory. The disk index holds only paths, sizes and dates, and
 * is rebuilt from the files when the cache opens. One mutex guards both tiers and their usage
 * counters, so the counters must change together with the entries.
 */
#include "Platform/Http/URLCache.hpp"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>

namespace http {
namespace {

constexpr char kMagic[] = "DRVCACHE1\n";
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;

// Hashing gives a fixed-length name whatever characters the URL holds: 16 hex digits plus
// ".entry". Two keys can share a name, which is why the key is also stored inside the file.
std::string fileNameFor(const std::string& key) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016llx.entry", static_cast<unsigned long long>(h));
    return buf;
}

// Writes the lowest byte first whatever the host's byte order: 258 becomes 02 01 and six zero
// bytes. Reader::u64 reverses this.
void putU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void putText(std::string& out, const std::string& text) {
    putU64(out, text.size());
    out += text;
}

// Bounds-checked cursor over a serialized entry. Once a read fails, ok stays false, so a caller
// can make several reads and test it once at the end. It refers to the input text, which must
// outlive it.
struct Reader {
    const std::string& in;
    std::size_t pos = 0;
    bool ok = true;
    std::uint64_t u64() {
        if (pos + 8 > in.size()) return ok = false, 0;
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t(static_cast<unsigned char>(in[pos + i])) << (8 * i);
        pos += 8;
        return v;
    }
    std::string text() {
        auto n = u64();
        // The length is compared with what remains, since pos + n could wrap around for a huge
        // damaged length.
        if (!ok || n > in.size() - pos) return ok = false, std::string();
        std::string s = in.substr(pos, n);
        pos += n;
        return s;
    }
};

// Layout: magic, key, stored date, status, URL, field count, name and value pairs, body. Texts
// carry a length prefix, so they may contain any byte. deserialize must read in exactly this
// order.
std::string serialize(const std::string& key, const CachedURLResponse& entry) {
    std::string out(kMagic, kMagicSize);
    putText(out, key);
    double stored = entry.storedAt.timeIntervalSinceReferenceDate();
    std::uint64_t bits;
    // The date is kept as the raw bits of the double, so it comes back exactly and not rounded
    // through text.
    std::memcpy(&bits, &stored, sizeof bits);
    putU64(out, bits);
    putU64(out, static_cast<std::uint64_t>(entry.response.statusCode()));
    putText(out, entry.response.url());
    auto fields = entry.response.allHeaderFields().all();
    putU64(out, fields.size());
    for (const auto& [k, v] : fields) {
        putText(out, k);
        putText(out, v);
    }
    putText(out, toString(entry.data));
    return out;
}

std::optional<std::pair<std::string, CachedURLResponse>> deserialize(const std::string& in) {
    if (in.size() < kMagicSize || in.compare(0, kMagicSize, kMagic) != 0) return std::nullopt;
    Reader r{in, kMagicSize};
    std::string key = r.text();
    std::uint64_t bits = r.u64();
    double stored;
    std::memcpy(&stored, &bits, sizeof stored);
    auto status = static_cast<int>(r.u64());
    std::string url = r.text();
    auto count = r.u64();
    HeaderFields fields;
    // Testing ok here ends the loop at the first failed read, so a damaged count cannot keep it
    // running.
    for (std::uint64_t i = 0; r.ok && i < count; ++i) {
        std::string k = r.text();
        std::string v = r.text();
        fields.set(k, v);
    }
    std::string data = r.text();
    // Leftover bytes also reject the entry: a valid one is consumed to its very end.
    if (!r.ok || r.pos != in.size()) return std::nullopt;
    CachedURLResponse entry{HTTPURLResponse(url, status, std::move(fields)), toBytes(data),
                            fnd::Date::fromTimeIntervalSinceReferenceDate(stored)};
    return std::make_pair(std::move(key), std::move(entry));
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An estimate of memory cost: a 1000-byte body, a 20-byte URL and one field of 4 + 3 bytes count
// as 1091. Adding and dropping must both use it, or memoryUsage drifts.
std::uint64_t sizeOf(const CachedURLResponse& e) {
    std::uint64_t n = e.data.size() + e.response.url().size() + 64;
    e.response.allHeaderFields().forEach([&](const std::string& k, const std::string& v) { n += k.size() + v.size(); });
    return n;
}

} // namespace

// The methods here take no lock themselves. Callers hold the mutex, which is not recursive; load
// is the exception, as it runs during construction.
struct URLCache::Impl {
    std::uint64_t memoryCapacity = 0;
    std::uint64_t diskCapacity = 0;
    std::filesystem::path directory;

    mutable std::mutex mutex;
    // Memory: least recently used first.
    mutable std::list<std::pair<std::string, CachedURLResponse>> lru;
    // Points into lru. List iterators survive splices and the erasure of other nodes, so they can
    // be kept here.
    mutable std::map<std::string, decltype(lru)::iterator> memory;
    std::uint64_t memoryUsage = 0;
    // Disk index, rebuilt from the folder when the cache opens.
    struct DiskEntry {
        std::filesystem::path file;
        std::uint64_t size = 0;
        fnd::Date storedAt;
    };
    std::map<std::string, DiskEntry> disk;
    std::uint64_t diskUsage = 0;

    void dropMemory(const std::string& key) {
        auto it = memory.find(key);
        if (it == memory.end()) return;
        // The size is computed from the list node, so this must come before the erase.
        memoryUsage -= sizeOf(it->second->second);
        lru.erase(it->second);
        memory.erase(it);
    }
    void dropDisk(const std::string& key) {
        auto it = disk.find(key);
        if (it == disk.end()) return;
        std::error_code ec;
        std::filesystem::remove(it->second.file, ec);
        diskUsage -= it->second.size;
        disk.erase(it);
    }
    // The old entry goes first, so a new reply too large for memory does not leave a stale one
    // behind. Otherwise the front is evicted until the total fits: with capacity 100, entries of
    // 30 and 60 and a new one of 40 make 130, and dropping the 30 leaves 100, which is allowed.
    void putMemory(const std::string& key, const CachedURLResponse& entry) {
        dropMemory(key);
        auto size = sizeOf(entry);
        if (size > memoryCapacity) return;
        lru.emplace_back(key, entry);
        memory[key] = std::prev(lru.end());
        memoryUsage += size;
        while (memoryUsage > memoryCapacity && !lru.empty()) dropMemory(lru.front().first);
    }
    void putDisk(const std::string& key, const CachedURLResponse& entry) {
        dropDisk(key);
        std::string bytes = serialize(key, entry);
        if (bytes.size() > diskCapacity) return;
        std::error_code ec;
        std::filesystem::create_directories(directory, ec);
        auto file = directory / fileNameFor(key);
        // The temporary file sits in the same folder, so the rename stays within one file system.
        auto temp = file;
        temp += ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::filesystem::remove(temp, ec);
                return;
            }
        }
        std::filesystem::rename(temp, file, ec); // whole entry or none
        if (ec) return;
        // Another key with the same file name has just been replaced.
        for (auto it = disk.begin(); it != disk.end(); ++it) {
            if (it->second.file == file) {
                // Only the index entry is removed. dropDisk would delete the file, which now holds
                // the new reply.
                diskUsage -= it->second.size;
                disk.erase(it);
                break;
            }
        }
        disk[key] = DiskEntry{file, bytes.size(), entry.storedAt};
        diskUsage += bytes.size();
        // Disk eviction goes by stored date, not by last use as in memory. An entry stored with an
        // old date can therefore be the first to go, even if just written.
        while (diskUsage > diskCapacity && !disk.empty()) {
            auto oldest = disk.begin();
            for (auto it = disk.begin(); it != disk.end(); ++it)
                if (it->second.storedAt < oldest->second.storedAt) oldest = it;
            dropDisk(oldest->first);
        }
    }
    void load() {
        std::error_code ec;
        if (!std::filesystem::is_directory(directory, ec)) return;
        for (const auto& item : std::filesystem::directory_iterator(directory, ec)) {
            if (item.path().extension() != ".entry") {
                // A temporary file left here comes from a write that did not reach its rename.
                if (item.path().extension() == ".tmp") std::filesystem::remove(item.path(), ec);
                continue;
            }
            auto bytes = readFile(item.path());
            auto parsed = bytes ? deserialize(*bytes) : std::nullopt;
            if (!parsed) {
                std::filesystem::remove(item.path(), ec); // damaged: unusable
                continue;
            }
            // Each file is parsed in full, but only its path, size and date are kept. The key
            // comes from the contents because the name is just a hash.
            disk[parsed->first] = DiskEntry{item.path(), bytes->size(), parsed->second.storedAt};
            diskUsage += bytes->size();
        }
    }
};

URLCache::URLCache(std::uint64_t memoryCapacity, std::uint64_t diskCapacity, const std::string& diskPath,
                   const std::filesystem::path& cachesDirectory)
    : impl_(std::make_unique<Impl>()) {
    impl_->memoryCapacity = memoryCapacity;
    impl_->diskCapacity = diskCapacity;
    impl_->directory = cachesDirectory / diskPath;
    impl_->load();
}

URLCache::~URLCache() = default;

std::optional<CachedURLResponse> URLCache::cachedResponse(const URLRequest& request) const {
    const std::string key = request.urlString();
    std::lock_guard lock(impl_->mutex);
    if (auto it = impl_->memory.find(key); it != impl_->memory.end()) {
        // Moves the node to the recently used end without copying it; the iterator in the map
        // stays valid.
        impl_->lru.splice(impl_->lru.end(), impl_->lru, it->second);
        return it->second->second;
    }
    auto it = impl_->disk.find(key);
    if (it == impl_->disk.end()) return std::nullopt;
    auto bytes = readFile(it->second.file);
    auto parsed = bytes ? deserialize(*bytes) : std::nullopt;
    // The stored key is compared too, so a file written for another URL with the same hash counts
    // as a miss.
    if (!parsed || parsed->first != key) return std::nullopt;
    impl_->putMemory(key, parsed->second);
    return parsed->second;
}

void URLCache::storeCachedResponse(const CachedURLResponse& response, const URLRequest& request) {
    const std::string key = request.urlString();
    if (key.empty()) return;
    std::lock_guard lock(impl_->mutex);
    impl_->putMemory(key, response);
    impl_->putDisk(key, response);
}

void URLCache::removeCachedResponse(const URLRequest& request) {
    const std::string key = request.urlString();
    std::lock_guard lock(impl_->mutex);
    impl_->dropMemory(key);
    impl_->dropDisk(key);
}

void URLCache::removeAllCachedResponses() {
    std::lock_guard lock(impl_->mutex);
    impl_->lru.clear();
    impl_->memory.clear();
    impl_->memoryUsage = 0;
    while (!impl_->disk.empty()) impl_->dropDisk(impl_->disk.begin()->first);
}

void URLCache::removeCachedResponses(fnd::Date since) {
    std::lock_guard lock(impl_->mutex);
    // Keys are collected first because dropping erases from the containers being walked. A reply
    // in both tiers is listed twice, and the second drop finds nothing.
    std::vector<std::string> keys;
    for (const auto& [key, e] : impl_->lru)
        if (e.storedAt >= since) keys.push_back(key);
    for (const auto& [key, e] : impl_->disk)
        if (e.storedAt >= since) keys.push_back(key);
    for (const auto& key : keys) {
        impl_->dropMemory(key);
        impl_->dropDisk(key);
    }
}

// The capacities and the folder are set only in the constructor, so they are read without the
// lock.
std::uint64_t URLCache::memoryCapacity() const { return impl_->memoryCapacity; }
std::uint64_t URLCache::diskCapacity() const { return impl_->diskCapacity; }
std::uint64_t URLCache::currentMemoryUsage() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->memoryUsage;
}
std::uint64_t URLCache::currentDiskUsage() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->diskUsage;
}
const std::filesystem::path& URLCache::directory() const { return impl_->directory; }

} // namespace http
