/*
 * Reads and writes a file's backup mark and time stamps, and moves files to a free destination.
 * The mark is an extended attribute or, where that cannot be set, an empty hidden file beside the
 * path, so reading and clearing look at both. The time setters share one helper that changes one
 * stamp and leaves the other.
 */
#include "Sellovrin/Host/FileAttributes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Error.hpp"

namespace sellovrin::host {
namespace {

constexpr const char* backupAttributeName = "user.excluded-from-backup";

timespec fileAttributesTimespec(double seconds) {
    timespec t{};
    // Rounds down, not towards zero, because tv_nsec may not be negative: -1.25 becomes -2 seconds
    // and 750000000 nanoseconds.
    double whole = std::floor(seconds);
    t.tv_sec = static_cast<time_t>(whole);
    t.tv_nsec = static_cast<long>((seconds - whole) * 1e9);
    return t;
}

bool fileAttributesSetTimes(const std::filesystem::path& path, std::optional<double> access, std::optional<double> modification) {
    timespec times[2];
    // UTIME_OMIT tells utimensat to leave that stamp as it is; a plain zero would set it to 1970.
    times[0] = access ? fileAttributesTimespec(*access) : timespec{0, UTIME_OMIT};
    times[1] = modification ? fileAttributesTimespec(*modification) : timespec{0, UTIME_OMIT};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

} // namespace

std::filesystem::path FileAttributes::backupMarkerFile(const std::filesystem::path& directory) {
    auto clean = directory;
    // A trailing slash leaves the file name empty: "/a/Cache/" is first cut to "/a/Cache", and the
    // marker becomes "/a/.Cache.excluded-from-backup".
    if (clean.filename().empty()) clean = clean.parent_path();
    // Appended piece by piece: g++ 12 takes `"." + std::string` for an overlapping copy (-Wrestrict).
    std::string name = ".";
    name += clean.filename().string();
    name += ".excluded-from-backup";
    return clean.parent_path() / name;
}

bool FileAttributes::isExcludedFromBackup(const std::filesystem::path& path) {
    char value[4] = {};
    // A readable attribute decides alone; the marker file counts only when there is none, or when
    // its value does not fit the 4 bytes.
    if (getxattr(path.c_str(), backupAttributeName, value, sizeof value) > 0) return value[0] == '1';
    std::error_code ec;
    return std::filesystem::exists(backupMarkerFile(path), ec);
}

bool FileAttributes::setExcludedFromBackup(const std::filesystem::path& path, bool excluded) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    auto marker = backupMarkerFile(path);
    if (!excluded) {
        // Clears both forms, as the mark may have been set in either.
        removexattr(path.c_str(), backupAttributeName);
        std::filesystem::remove(marker, ec);
        return true;
    }
    // Flags of 0 create the attribute or replace it, so marking twice succeeds.
    if (setxattr(path.c_str(), backupAttributeName, "1", 1, 0) == 0) return true;
    // No user attributes on this file system: the marker beside the directory.
    std::FILE* f = std::fopen(marker.c_str(), "wb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

std::optional<double> FileAttributes::contentAccessDate(const std::filesystem::path& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<double>(st.st_atim.tv_sec) + static_cast<double>(st.st_atim.tv_nsec) / 1e9;
}

bool FileAttributes::setContentAccessDate(const std::filesystem::path& path, double secondsSince1970) {
    return fileAttributesSetTimes(path, secondsSince1970, std::nullopt);
}

void FileAttributes::stampAccess(const std::filesystem::path& path) {
    // The result is dropped: a stamp that cannot be written does not disturb the caller.
    fileAttributesSetTimes(path, dispatch::Clock::now(), std::nullopt);
}

bool FileAttributes::setModificationDate(const std::filesystem::path& path, double secondsSince1970) {
    return fileAttributesSetTimes(path, std::nullopt, secondsSince1970);
}

fnd::VoidResult FileAttributes::moveItem(const std::filesystem::path& from, const std::filesystem::path& to) {
    // A hard link refuses an occupied destination atomically; a file system
    // without hard links falls back to checking first.
    if (link(from.c_str(), to.c_str()) == 0) {
        // Until this call both names lead to the same file, so its content is reachable at every
        // moment.
        unlink(from.c_str());
        return fnd::Unit{};
    }
    // Saved at once, since later calls may overwrite errno.
    int err = errno;
    if (err == EEXIST)
        return fnd::Error("NSCocoaErrorDomain", fileWriteFileExistsError,
                          {{fnd::Error::localizedDescriptionKey, "The destination already exists."}});
    // Directories come this way too, as Linux refuses hard links to them with EPERM.
    if (err == EPERM || err == EXDEV || err == EMLINK || err == ENOTSUP) {
        std::error_code ec;
        // Needed because rename would silently replace an existing file.
        if (std::filesystem::exists(to, ec))
            return fnd::Error("NSCocoaErrorDomain", fileWriteFileExistsError,
                              {{fnd::Error::localizedDescriptionKey, "The destination already exists."}});
        std::filesystem::rename(from, to, ec);
        if (!ec) return fnd::Unit{};
        if (ec == std::errc::cross_device_link) {
            // Rename cannot cross file systems, so the file is copied. Without options copy_file
            // refuses an existing destination, and the source is removed only after a complete
            // copy.
            std::filesystem::copy_file(from, to, ec);
            if (!ec) {
                std::filesystem::remove(from, ec);
                return fnd::Unit{};
            }
        }
    }
    return fnd::Error("NSCocoaErrorDomain", fileWriteUnknownError,
                      {{fnd::Error::localizedDescriptionKey, "The file could not be moved."}});
}

} // namespace sellovrin::host
