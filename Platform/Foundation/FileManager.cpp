/*
 * Keeps one process-wide root folder behind a mutex and does file work under it or at any given
 * path through POSIX calls. Folder getters go through subfolder, which reads the root afresh, so a
 * later setDataFolder changes what they return but not paths already handed out. Failures travel
 * as errno values to readCode or writeCode, which choose the error code, and fileError builds the
 * Error around it. Writing goes through a temporary file and a rename.
 */
#include "Platform/Foundation/FileManager.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "Platform/Foundation/SecureRandom.hpp"

namespace fnd {

namespace fs = std::filesystem;

namespace {

std::mutex& rootMutex() {
    static std::mutex m;
    return m;
}
// Hands out a reference to shared state, so callers hold rootMutex while they use it. The default
// is worked out once, on the first call; a variable set to an empty text counts as unset.
fs::path& rootPath() {
    static fs::path root = [] {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "drovo";
        if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/drovo";
        // With neither variable set, the user id in the name keeps users who share the temporary
        // folder apart.
        return fs::temp_directory_path() / ("drovo-" + std::to_string(::getuid()));
    }();
    return root;
}

Error fileError(long code, const fs::path& path, const std::string& what, int err = 0) {
    Error::UserInfo info{{Error::localizedDescriptionKey,
                          what + " \u201c" + path.string() + "\u201d" + (err ? std::string(": ") + std::strerror(err) : "")},
                         {"NSFilePath", path.string()}};
    // With err 0 no system call failed: the text then ends after the quoted path and the map has
    // no underlying error.
    if (err) info["NSUnderlyingError"] = Value(static_cast<long>(err));
    return Error(FileManager::errorDomain, code, std::move(info));
}

long readCode(int err) {
    if (err == ENOENT || err == ENOTDIR) return FileManager::readNoSuchFile;
    if (err == EACCES || err == EPERM) return FileManager::readNoPermission;
    return FileManager::readUnknown;
}
// Any other cause, such as a full disk (ENOSPC), becomes writeUnknown; the exact errno survives
// under NSUnderlyingError.
long writeCode(int err) {
    if (err == EACCES || err == EPERM || err == EROFS) return FileManager::writeNoPermission;
    return FileManager::writeUnknown;
}

// mkdir -p with 0700 for every folder it makes.
int makeDirectories(const fs::path& path, bool intermediate) {
    if (path.empty()) return 0;
    struct stat st;
    // stat follows links, so a link to a folder passes as a folder, while a plain file in the way
    // gives EEXIST.
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : EEXIST;
    // Parents come first: for /a/b/c with only /a present, the recursion stops at /a, then makes
    // b, then c. The parent of "/" is "/" itself, hence the last test, which ends the recursion
    // there.
    if (intermediate && path.has_parent_path() && path.parent_path() != path) {
        if (int err = makeDirectories(path.parent_path(), true)) return err;
    }
    // EEXIST is accepted here because the folder can appear after the stat above, made by another
    // process or, for a path ending in a slash, by the recursive call.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    return 0;
}

} // namespace

FileManager::FileManager() = default;

FileManager& FileManager::defaultManager() {
    static FileManager manager;
    return manager;
}

VoidResult FileManager::setDataFolder(const fs::path& root) {
    // Stored absolute, so a later change of working directory does not move the data.
    fs::path absolute = root.is_absolute() ? root : fs::absolute(root);
    if (int err = makeDirectories(absolute, true))
        return fileError(writeCode(err), absolute, "The data folder could not be created", err);
    // mkdir leaves the mode of an existing folder alone, so it is tightened separately. The new
    // root is stored only after both steps succeed; on failure the former one stays in force.
    if (::chmod(absolute.c_str(), 0700) != 0)
        return fileError(writeCode(errno), absolute, "The data folder could not be made private", errno);
    std::lock_guard lock(rootMutex());
    rootPath() = absolute;
    return Unit{};
}

fs::path FileManager::dataFolder() const {
    std::lock_guard lock(rootMutex());
    return rootPath();
}

// The path comes back even when a folder could not be made; the failure then shows when the caller
// uses it.
fs::path FileManager::subfolder(const char* relative) const {
    fs::path root = dataFolder();
    if (makeDirectories(root, true) == 0) ::chmod(root.c_str(), 0700);
    fs::path p = root / relative;
    makeDirectories(p, true);
    return p;
}

fs::path FileManager::documentsDirectory() const { return subfolder("Documents"); }
fs::path FileManager::cachesDirectory() const { return subfolder("Library/Caches"); }
fs::path FileManager::preferencesDirectory() const { return subfolder("Library/Preferences"); }
fs::path FileManager::temporaryDirectory() const { return subfolder("tmp"); }

// False also covers a link whose target is gone and a path that may not be searched; isDirectory
// is left untouched then.
bool FileManager::fileExists(const fs::path& path, bool* isDirectory) const {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    if (isDirectory) *isDirectory = S_ISDIR(st.st_mode);
    return true;
}

VoidResult FileManager::createDirectory(const fs::path& path, bool withIntermediateDirectories) const {
    if (int err = makeDirectories(path, withIntermediateDirectories)) {
        if (err == EEXIST) return fileError(fileAlreadyExists, path, "A file already exists at");
        // ENOENT arises when the parent is missing and intermediate folders were not asked for.
        return fileError(err == ENOENT ? noSuchFile : writeCode(err), path, "The folder could not be created", err);
    }
    return Unit{};
}

VoidResult FileManager::removeItem(const fs::path& path) const {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link can be removed too; remove_all
    // likewise deletes a link and not its target.
    if (!fs::exists(fs::symlink_status(path, ec))) return fileError(noSuchFile, path, "There is no file at");
    fs::remove_all(path, ec);
    if (ec) return fileError(writeCode(ec.value()), path, "The item could not be removed", ec.value());
    return Unit{};
}

Result<Data> FileManager::contents(const fs::path& path) const {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        return fileError(readCode(err), path, "The file could not be opened", err);
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so folders have to be turned away here. As st starts
    // zeroed, a failed fstat does not look like a folder and its errno is reported.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return fileError(readUnknown, path, "The file could not be read", err);
    }
    Data data;
    // The size is only a hint for the reservation. Reading runs until read returns 0, so a file
    // that reports size 0 but has content, as under /proc, or one that grows meanwhile is still
    // read to its end.
    data.reserve(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0));
    std::uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal interrupted the call before any byte was read; simply try again.
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return fileError(readUnknown, path, "The file could not be read", err);
        }
        if (n == 0) break;
        data.insert(data.end(), buf, buf + n);
    }
    ::close(fd);
    return data;
}

VoidResult FileManager::writeAtomically(const fs::path& path, const Data& data, unsigned mode) const {
    return writeAtomically(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), mode);
}

VoidResult FileManager::writeAtomically(const fs::path& path, std::string_view bytes, unsigned mode) const {
    fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (int err = makeDirectories(parent, true))
        return fileError(writeCode(err), path, "The folder of the file could not be created", err);
    // For /d/a.json this gives /d/.a.json.<random hex>.tmp. It must lie in the target's folder
    // because rename cannot cross file systems, and the random part keeps simultaneous writers of
    // one file apart.
    fs::path temp = parent / ("." + path.filename().string() + "." + hexString(SecureRandom::bytes(6)) + ".tmp");
    // O_EXCL makes the open fail if the name is already taken, so an existing file or link is
    // never written through.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 07777);
    if (fd < 0) {
        int err = errno;
        // A folder that exists but answers "no such file" to a new one is a
        // system folder (/proc, /sys) whose entries the kernel makes: say that.
        struct stat st {};
        if (err == ENOENT && ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            Error refused = fileError(writeCode(err), path, "The file could not be written", err);
            // Only the description is replaced; code, path and underlying error stay as fileError
            // set them.
            refused.userInfo()[Error::localizedDescriptionKey] =
                Value("The file could not be written \u201c" + path.string() + "\u201d: the folder \u201c" + parent.string() +
                      "\u201d belongs to the system, which makes its entries itself: no file can be " +
                      "written there; choose a file in a folder of your own");
            return refused;
        }
        return fileError(writeCode(err), path, "The file could not be written", err);
    }
    ::fchmod(fd, mode & 07777); // the umask must not widen or narrow what was asked
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    int err = 0;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        // write may accept fewer bytes than offered: of 10 bytes with 4 taken, the next round
        // offers the remaining 6. Empty content skips the loop and yields an empty file.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on incomplete data. From here each step runs its check only while err is 0, so the first
    // failure is the one reported; close runs regardless.
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    // The target still has its former content here, since the rename is the last step that can
    // fail; only the temporary file is cleared away.
    if (err) {
        ::unlink(temp.c_str());
        return fileError(writeCode(err), path, "The file could not be written", err);
    }
    // Make the rename itself durable.
    int dirfd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the new file is already in place, so a folder that cannot be opened or flushed
    // does not turn the write into a failure.
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    return Unit{};
}

} // namespace fnd
