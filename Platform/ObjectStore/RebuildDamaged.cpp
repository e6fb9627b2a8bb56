#include "Platform/ObjectStore/RebuildDamaged.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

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

} // namespace

std::optional<std::string> damageOfDatabaseFile(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) return std::string("it is not a file");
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
