#pragma once
// An append-only text file of log lines, private to the user (0600), shared by
// the program's crash-reporting and analytics stand-ins. Each line is prefixed
// with its UTC time. Safe from any thread.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/URL.hpp"
#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT LogFile {
public:
    // The program's log file: Logs/drovo.log in the data folder.
    static std::filesystem::path defaultPath();
    // Creates the folder (0700) and the file (0600) when missing; appends otherwise.
    static fnd::Result<std::shared_ptr<LogFile>> open(const std::filesystem::path& path);

    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Line breaks inside the text are written as "\n" so one call stays one line.
    void write(std::string_view text);
    const std::filesystem::path& path() const { return path_; }

    // What a log line may show of a secret (a token, a key): its first four
    // characters when it is long enough to keep most of it hidden, else none.
    static std::string masked(std::string_view secret);
    // The same for token bytes, as lower-case hexadecimal.
    static std::string masked(const fnd::Data& secret);
    // A URL without its query and fragment (links carry codes and tokens there).
    static std::string maskedURL(const fnd::URL& url);

private:
    LogFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::filesystem::path path_;
    int fd_;
    std::mutex mutex_;
};

} // namespace services
