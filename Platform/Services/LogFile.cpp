/*
 * Keeps one append-only descriptor and turns each write() call into one timestamped line in it.
 * open() prepares the folder and hands out the object by shared pointer, and the destructor closes
 * the descriptor. The masking helpers are static and touch no file: callers apply them while
 * composing the text, because write() itself masks nothing.
 */
#include "Platform/Services/LogFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>

#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace services {

namespace {
std::string timestamp() {
    double seconds = fnd::Date::now().timeIntervalSince1970();
    // Floor, not truncation, keeps the fraction from going negative before 1970: -0.25 s becomes
    // second -1 plus 750 ms.
    std::time_t whole = static_cast<std::time_t>(std::floor(seconds));
    int millis = static_cast<int>((seconds - std::floor(seconds)) * 1000);
    std::tm parts{};
    gmtime_r(&whole, &parts);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, millis);
    return buffer;
}
} // namespace

std::filesystem::path LogFile::defaultPath() { return fnd::FileManager::defaultManager().dataFolder() / "Logs" / "drovo.log"; }

fnd::Result<std::shared_ptr<LogFile>> LogFile::open(const std::filesystem::path& path) {
    auto& files = fnd::FileManager::defaultManager();
    if (path.has_parent_path()) {
        auto made = files.createDirectory(path.parent_path());
        if (made.isFailure()) return made.error();
    }
    // The mode counts just when the file is created, so fchmod follows to narrow one that already
    // exists.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Copied first, since building the error text may overwrite errno.
        int code = errno;
        return fnd::Error(fnd::FileManager::errorDomain,
                          code == EACCES ? fnd::FileManager::writeNoPermission : fnd::FileManager::writeUnknown,
                          {{fnd::Error::localizedDescriptionKey,
                            "The log file " + path.string() + " cannot be opened: " + std::strerror(code)}});
    }
    ::fchmod(fd, 0600);
    return std::shared_ptr<LogFile>(new LogFile(path, fd));
}

LogFile::~LogFile() { ::close(fd_); }

std::string LogFile::masked(std::string_view secret) {
    if (secret.empty()) return "(empty)";
    // Eleven characters give "****"; twelve give the first four and then "****". The fixed run of
    // stars does not show the length.
    std::string out = secret.size() >= 12 ? std::string(secret.substr(0, 4)) : std::string();
    out += "****";
    return out;
}

std::string LogFile::masked(const fnd::Data& secret) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(secret.size() * 2);
    for (auto byte : secret) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0f];
    }
    // Six bytes make twelve digits, so the first two bytes show; five make ten digits and show
    // none.
    return masked(hex);
}

std::string LogFile::maskedURL(const fnd::URL& url) {
    std::string text = url.absoluteString();
    // The earlier mark wins: "p?a=1#b" becomes "p?****".
    auto cut = text.find_first_of("?#");
    if (cut == std::string::npos) return text;
    return text.substr(0, cut) + (text[cut] == '?' ? "?****" : "#****");
}

void LogFile::write(std::string_view text) {
    std::string line = timestamp();
    line += ' ';
    for (char c : text) {
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else line += c;
    }
    line += '\n';
    // Held over the whole loop, so a line that takes several partial writes is not mixed with
    // another thread's.
    std::lock_guard lock(mutex_);
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return; // a log line that cannot be written is dropped: logging never fails its caller
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

} // namespace services
