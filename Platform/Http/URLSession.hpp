#pragma once
// A session of data and download tasks with its own connection limit per host
// and URL cache. Task completions run on the session's serial callback queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "HttpExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Http/URLSessionConfiguration.hpp"
#include "Platform/Http/URLSessionTask.hpp"

namespace http {

namespace detail {
class Engine;
}

class HTTP_EXPORT URLSession : public std::enable_shared_from_this<URLSession> {
public:
    // A serial callback queue of the session's own unless one is given.
    static std::shared_ptr<URLSession> make(URLSessionConfiguration configuration, dispatch::QueuePtr delegateQueue = nullptr);
    ~URLSession();

    std::shared_ptr<URLSessionTask> dataTask(URLRequest request, URLSessionTask::DataCompletion completion);
    std::shared_ptr<URLSessionTask> downloadTask(URLRequest request, URLSessionTask::DownloadCompletion completion);
    // The tasks that have not ended, on the callback queue.
    void getAllTasks(std::function<void(std::vector<std::shared_ptr<URLSessionTask>>)> completion);
    void invalidateAndCancel();

    const URLSessionConfiguration& configuration() const { return configuration_; }
    const dispatch::QueuePtr& delegateQueue() const { return delegateQueue_; }

    // Used by tasks.
    void start(const std::shared_ptr<URLSessionTask>& task);

    URLSession(URLSessionConfiguration configuration, dispatch::QueuePtr delegateQueue);

private:
    void forget(std::uint64_t id);
    std::function<void()> cancelHook(const std::shared_ptr<URLSessionTask>& task, const std::shared_ptr<detail::Engine>& engine,
                                     std::uint64_t transferId, std::optional<std::filesystem::path> file);

    URLSessionConfiguration configuration_;
    dispatch::QueuePtr delegateQueue_;
    std::shared_ptr<detail::Engine> engine_;
    std::atomic<std::uint64_t> nextIdentifier_{1};
    std::mutex mutex_;
    std::vector<std::shared_ptr<URLSessionTask>> tasks_;
};

} // namespace http
