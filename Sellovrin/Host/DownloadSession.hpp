#pragma once
// A download session named by an identifier, as the platform's background
// sessions are: download tasks write the body to a temporary file that the
// delegate may move away while it is told the download finished; a transfer
// that breaks off after some bytes ends with an error carrying resume data
// (under `resumeDataKey`), from which a new task continues with "Range" and
// "If-Range"; the delegate hears every event on the delegate queue, and
// `finishTasksAndInvalidate` / `invalidateAndCancel` end the session, which
// then tells the delegate it became invalid and lets it go. Each session has
// its own cookie store. Transfers run on threads of their own.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Sellovrin/Host/CookieStore.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class DownloadSession;
class DownloadTask;

class SELLOVRIN_EXPORT DownloadSessionDelegate {
public:
    virtual ~DownloadSessionDelegate();
    // The file exists while this runs: move it to keep it.
    virtual void didFinishDownloading(DownloadSession& session, DownloadTask& task, const std::filesystem::path& location);
    virtual void didComplete(DownloadSession& session, DownloadTask& task, const std::optional<fnd::Error>& error);
    virtual void didBecomeInvalid(DownloadSession& session, const std::optional<fnd::Error>& error);
    virtual void didResumeAtOffset(DownloadSession& session, DownloadTask& task, std::int64_t offset,
                                   std::int64_t expectedTotalBytes);
};

class SELLOVRIN_EXPORT DownloadTask : public std::enable_shared_from_this<DownloadTask> {
public:
    enum class State { running = 0, suspended = 1, canceling = 2, completed = 3 };

    std::uint64_t taskIdentifier() const { return identifier_; }
    const fnd::URL& url() const { return url_; }
    State state() const;
    // Starts a suspended task; no effect on a running or ended one.
    void resume();
    // Ends the task with the cancelled error (-999), without resume data.
    void cancel();

    struct ResumePoint {
        std::filesystem::path file;
        std::int64_t offset = 0;
        std::string validator;
    };
    DownloadTask(std::weak_ptr<DownloadSession> session, std::uint64_t identifier, fnd::URL url,
                 std::optional<ResumePoint> resumePoint);

private:
    friend class DownloadSession;
    void run(std::shared_ptr<DownloadSession> session);

    std::weak_ptr<DownloadSession> session_;
    std::uint64_t identifier_;
    fnd::URL url_;
    std::optional<ResumePoint> resumePoint_;
    mutable std::mutex mutex_;
    State state_ = State::suspended;
    std::atomic<bool> cancelled_{false};
};

class SELLOVRIN_EXPORT DownloadSession : public std::enable_shared_from_this<DownloadSession> {
public:
    static constexpr const char* resumeDataKey = "NSURLSessionDownloadTaskResumeData";

    // The session holds its delegate until it has become invalid.
    static std::shared_ptr<DownloadSession> make(std::string identifier, std::shared_ptr<DownloadSessionDelegate> delegate,
                                                 dispatch::QueuePtr delegateQueue);
    ~DownloadSession();

    const std::string& identifier() const { return identifier_; }
    // A suspended task; none once the session is invalidating.
    std::shared_ptr<DownloadTask> downloadTask(const fnd::URL& url);
    // None for data that is not resume data of a download.
    std::shared_ptr<DownloadTask> downloadTask(const fnd::Value& resumeData);
    void finishTasksAndInvalidate();
    void invalidateAndCancel();
    bool isInvalidating() const;
    CookieStore& cookieStorage() { return cookies_; }

    DownloadSession(std::string identifier, std::shared_ptr<DownloadSessionDelegate> delegate, dispatch::QueuePtr delegateQueue);

private:
    friend class DownloadTask;
    void taskStarted(const std::shared_ptr<DownloadTask>& task);
    // On the delegate queue, after the task's last delegate call.
    void taskEnded(const std::shared_ptr<DownloadTask>& task);
    void becomeInvalidIfDone();
    std::shared_ptr<DownloadSessionDelegate> currentDelegate() const;

    std::string identifier_;
    dispatch::QueuePtr delegateQueue_;
    CookieStore cookies_;
    mutable std::mutex mutex_;
    std::shared_ptr<DownloadSessionDelegate> delegate_;
    std::vector<std::shared_ptr<DownloadTask>> running_;
    std::uint64_t nextTask_ = 1;
    bool invalidating_ = false;
    bool invalidated_ = false;
};

} // namespace sellovrin::host
