#include "Platform/ObjectStore/RebuildDamaged.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

namespace {

namespace fs = std::filesystem;

constexpr const char* companions[] = {"-wal", "-shm", "-journal"};

fnd::Error rebuildError(const std::string& message) {
    return fnd::Error(errorDomain, static_cast<long>(ErrorCode::fileAccess), {{fnd::Error::localizedDescriptionKey, message}});
}

// "<file>.damaged-20260101T120000" (then "-2", "-3", ... while taken).
fs::path asideName(const fs::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
    const std::string base = path.string() + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
    return name;
}

fnd::Result<fs::path> moveAside(const fs::path& path) {
    const auto aside = asideName(path);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return rebuildError("Cannot move " + path.string() + " aside: " + std::strerror(errno));
    for (const char* companion : companions) {
        const std::string from = path.string() + companion, to = aside.string() + companion;
        struct stat st {};
        if (::lstat(from.c_str(), &st) != 0) continue;
        if (::rename(from.c_str(), to.c_str()) != 0 && ::unlink(from.c_str()) != 0)
            return rebuildError("Cannot move " + from + " aside: " + std::strerror(errno));
    }
    return aside;
}

bool isDamageCode(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// The write-ahead log's words, little- or big-endian as its magic says.
std::uint32_t logWord(const unsigned char* at, bool bigEndian) {
    return bigEndian ? (std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3])
                     : (std::uint32_t(at[3]) << 24 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[1]) << 8 | at[0]);
}

std::uint32_t bigEndianWord(const unsigned char* at) { return logWord(at, true); }

// The log's running checksum over `size` bytes (a multiple of 8).
void logChecksum(const unsigned char* at, std::size_t size, bool bigEndian, std::uint32_t sum[2]) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        sum[0] += logWord(at + i, bigEndian) + sum[1];
        sum[1] += logWord(at + i + 4, bigEndian) + sum[0];
    }
}

bool readWhole(const fs::path& path, std::vector<unsigned char>& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    out.clear();
    unsigned char buffer[65536];
    for (;;) {
        const auto got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ::close(fd);
            return got == 0;
        }
        out.insert(out.end(), buffer, buffer + got);
    }
}

// Whether a process holds the database open: its connections keep a read
// lock on the index file's byte 128 while they live.
bool indexInUse(const fs::path& index) {
    const int fd = ::open(index.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 128;
    probe.l_len = 1;
    const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

} // namespace

std::optional<std::string> lossOfWriteAheadLog(const fs::path& path) {
    // The index that the last connection left beside the file: two copies of
    // its header (alike when written whole), then the count of frames
    // already copied into the file.
    const fs::path index = path.string() + "-shm", log = path.string() + "-wal";
    std::vector<unsigned char> head;
    {
        const int fd = ::open(index.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        head.resize(136);
        const auto got = ::pread(fd, head.data(), head.size(), 0);
        ::close(fd);
        if (got != static_cast<ssize_t>(head.size())) return std::nullopt;
    }
    if (std::memcmp(head.data(), head.data() + 48, 48) != 0 || indexInUse(index)) return std::nullopt;
    std::uint32_t version = 0, frames = 0, copied = 0;
    std::uint16_t pageField = 0;
    std::memcpy(&version, head.data(), 4);
    std::memcpy(&pageField, head.data() + 14, 2);
    std::memcpy(&frames, head.data() + 16, 4);
    std::memcpy(&copied, head.data() + 96, 4);
    if (version != 3007000 || head[12] != 1) return std::nullopt;
    // Every committed frame already in the file: the log holds nothing more.
    if (frames == 0 || frames <= copied) return std::nullopt;
    const std::size_t pageSize = pageField == 1 ? 65536 : pageField;
    if (pageSize < 512) return std::nullopt;

    std::vector<unsigned char> bytes;
    if (!readWhole(log, bytes)) return std::string("its write-ahead log is gone with writes the file lacks");
    const std::size_t frameSize = 24 + pageSize;
    if (bytes.size() < 32 + std::size_t(frames) * frameSize)
        return std::string("its write-ahead log is shorter than the writes it held");
    const std::uint32_t magic = bigEndianWord(bytes.data());
    if (magic != 0x377f0682 && magic != 0x377f0683) return std::string("its write-ahead log was overwritten");
    const bool bigEndian = magic == 0x377f0683;
    // The index knows the log by its salts: another log is not the one written.
    if (std::memcmp(bytes.data() + 16, head.data() + 32, 8) != 0)
        return std::string("its write-ahead log is not the one its writes went to");
    std::uint32_t sum[2] = {0, 0};
    logChecksum(bytes.data(), 24, bigEndian, sum);
    if (sum[0] != bigEndianWord(bytes.data() + 24) || sum[1] != bigEndianWord(bytes.data() + 28))
        return std::string("its write-ahead log was overwritten");
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const unsigned char* at = bytes.data() + 32 + std::size_t(frame) * frameSize;
        logChecksum(at, 8, bigEndian, sum);
        logChecksum(at + 24, pageSize, bigEndian, sum);
        if (std::memcmp(at + 8, bytes.data() + 16, 8) != 0 || sum[0] != bigEndianWord(at + 16) ||
            sum[1] != bigEndianWord(at + 20))
            return "its write-ahead log is damaged at frame " + std::to_string(frame + 1) + " of " + std::to_string(frames);
    }
    return std::nullopt;
}

std::optional<std::string> damageOfDatabaseFile(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) return std::string("it is not a file");
    // Before any opening: an opening would rebuild the index from what is left of the log.
    if (auto lost = lossOfWriteAheadLog(path)) return lost;
    if (st.st_size == 0) return std::nullopt; // made but never written: a new database
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    std::optional<std::string> damage;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        // One complaint is enough to know; a sound file reads "ok".
        std::string first;
        char* message = nullptr;
        rc = sqlite3_exec(
            db, "PRAGMA quick_check(1)",
            [](void* out, int columns, char** values, char**) {
                if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
                return 0;
            },
            &first, &message);
        if (isDamageCode(rc)) damage = message ? message : sqlite3_errstr(rc);
        else if (rc == SQLITE_OK && first != "ok") damage = first;
        sqlite3_free(message);
    } else if (isDamageCode(rc)) {
        damage = sqlite3_errstr(rc);
    }
    sqlite3_close(db);
    return damage;
}

namespace {

// Why a program may not use what lies where its database should be, beyond
// damage: its folder is something else than a folder, or the file refuses to
// be read. None when the file can be read (also when only read).
std::optional<std::pair<fs::path, std::string>> unusablePlace(const fs::path& path) {
    struct stat st {};
    const auto folder = path.parent_path();
    if (::lstat(folder.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        return std::pair{folder, std::string("its folder is not a folder")};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    if (errno != EACCES && errno != EPERM) return std::nullopt;
    return std::pair{path, std::string("it cannot be read: ") + std::strerror(errno)};
}

} // namespace

fnd::Result<Database> openRebuildingDamaged(const Configuration& configuration, std::optional<MovedAside>* movedAside,
                                            RebuildScope scope) {
    if (movedAside) movedAside->reset();
    std::error_code ec;
    const auto path = fs::absolute(configuration.path, ec);
    if (ec || configuration.path.empty()) return Database::open(configuration);
    const bool unusableToo = scope == RebuildScope::unusable;
    auto rebuild = [&](const std::string& reason, const fs::path& what) -> fnd::VoidResult {
        // A handle this thread holds on the old file must not serve the new one.
        detail::DatabaseImpl::dropThreadCache(path.lexically_normal().string());
        auto aside = moveAside(what);
        if (aside.isFailure()) return aside.error();
        if (movedAside) *movedAside = MovedAside{aside.value(), reason};
        return fnd::Unit{};
    };
    if (unusableToo)
        if (auto place = unusablePlace(path)) {
            if (auto moved = rebuild(place->second, place->first); moved.isFailure()) return moved.error();
            return Database::open(configuration);
        }
    if (auto damage = damageOfDatabaseFile(path)) {
        if (auto moved = rebuild(*damage, path); moved.isFailure()) return moved.error();
        return Database::open(configuration);
    }
    auto opened = Database::open(configuration);
    if (opened.isSuccess() || opened.error().domain() != errorDomain) return opened;
    const auto code = opened.error().code();
    if (code != static_cast<long>(ErrorCode::corruptFile) && !(unusableToo && code == static_cast<long>(ErrorCode::newerSchema)))
        return opened;
    if (auto moved = rebuild(opened.error().localizedDescription(), path); moved.isFailure()) return moved.error();
    return Database::open(configuration);
}

} // namespace odb
