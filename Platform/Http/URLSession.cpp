/*
 * Runs HTTP tasks: start() answers a task from the cache, fails it for want of a stored reply, or
 * hands a transfer to the engine, and each path ends in a block on the callback queue. That block
 * asks the task's finish() first; if a cancel came earlier it skips the completion, which the
 * cancel hook's own block runs with the cancelled error. Started tasks stay in tasks_, guarded by
 * mutex_, until forget() drops them. Queued blocks hold the session weakly, so a pending reply
 * does not keep it alive.
 */
#include "Platform/Http/URLSession.hpp"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>

#include "Platform/Http/Engine.hpp"
#include "Platform/Http/URLCache.hpp"
#include "Platform/Http/URLError.hpp"

namespace http {
namespace url_session_detail {

std::string lower(std::string text) {
    // The cast matters because std::tolower is undefined for the negative values that bytes above
    // 127 give where char is signed.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Reads the number after "max-age=" (8 characters), in any letter case; atof stops where the
// number ends. In "Public, Max-Age=60, immutable" the match is at 8, so reading starts at 16 and
// gives 60. Without the header or the directive the result is nullopt.
std::optional<double> maxAge(const HTTPURLResponse& response) {
    auto control = response.value("Cache-Control");
    if (!control) return std::nullopt;
    auto text = lower(*control);
    auto pos = text.find("max-age=");
    if (pos == std::string::npos) return std::nullopt;
    return std::atof(text.c_str() + pos + 8);
}

bool forbidsStore(const std::optional<std::string>& control) {
    return control && lower(*control).find("no-store") != std::string::npos;
}

// What the protocol allows to be stored: a complete successful GET reply
// that neither side marked "no-store".
bool cacheable(const URLRequest& request, const HTTPURLResponse& response) {
    return request.httpMethod() == "GET" && response.statusCode() >= 200 && response.statusCode() <= 299 &&
           !forbidsStore(request.value("Cache-Control")) && !forbidsStore(response.value("Cache-Control"));
}

std::optional<CachedURLResponse> usableCached(const URLCache& cache, const URLRequest& request) {
    switch (request.cachePolicy()) {
    // These two accept a stored reply of whatever age; they differ in start() when nothing is
    // stored.
    case CachePolicy::returnCacheDataElseLoad:
    case CachePolicy::returnCacheDataDontLoad: return cache.cachedResponse(request);
    case CachePolicy::useProtocolCachePolicy: {
        auto cached = cache.cachedResponse(request);
        if (!cached) return std::nullopt;
        auto age = maxAge(cached->response);
        // With max-age 60, a reply stored 59 seconds ago is served and one stored 60 seconds ago
        // is not. A reply without max-age is loaded again.
        if (age && fnd::Date::now().timeIntervalSince(cached->storedAt) < *age) return cached;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::filesystem::path downloadFile() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "drovo-download-XXXXXX").string();
    // mkstemp writes the chosen name over the X's in pattern and creates the file; from then on
    // only the path is needed, hence the close.
    int fd = mkstemp(pattern.data());
    if (fd >= 0) close(fd);
    return pattern;
}

} // namespace url_session_detail

std::shared_ptr<URLSession> URLSession::make(URLSessionConfiguration configuration, dispatch::QueuePtr delegateQueue) {
    return std::make_shared<URLSession>(std::move(configuration), std::move(delegateQueue));
}

URLSession::URLSession(URLSessionConfiguration configuration, dispatch::QueuePtr delegateQueue)
    : configuration_(std::move(configuration)),
      delegateQueue_(delegateQueue ? std::move(delegateQueue) : dispatch::Queue::makeSerial("http.session.callbacks")),
      engine_(std::make_shared<detail::Engine>(detail::Engine::Options{configuration_.httpMaximumConnectionsPerHost})) {}

URLSession::~URLSession() = default;

// The callback that is set decides the kind of task: without a download completion isDownload() is
// false. weak_from_this() needs a session owned by a shared_ptr, as make() gives.
std::shared_ptr<URLSessionTask> URLSession::dataTask(URLRequest request, URLSessionTask::DataCompletion completion) {
    return std::make_shared<URLSessionTask>(weak_from_this(), nextIdentifier_++, std::move(request), std::move(completion),
                                            nullptr);
}

std::shared_ptr<URLSessionTask> URLSession::downloadTask(URLRequest request, URLSessionTask::DownloadCompletion completion) {
    return std::make_shared<URLSessionTask>(weak_from_this(), nextIdentifier_++, std::move(request), nullptr,
                                            std::move(completion));
}

// An id no longer listed changes nothing, so both the cancel block and a late reply may forget the
// same task.
void URLSession::forget(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->taskIdentifier() == id; }),
                 tasks_.end());
}

// Builds what cancel() runs. The task stores this hook, so holding the task strongly would form a
// cycle; engine and session are weak too, so a hook does not prolong their lives. The queue is
// held strongly, so the completion can be delivered after the session is gone. With a null engine
// there is no transfer to stop and the id goes unused.
std::function<void()> URLSession::cancelHook(const std::shared_ptr<URLSessionTask>& task,
                                             const std::shared_ptr<detail::Engine>& transferEngine, std::uint64_t transferId,
                                             std::optional<std::filesystem::path> file) {
    std::weak_ptr<detail::Engine> engine = transferEngine;
    std::weak_ptr<URLSessionTask> weakTask = task;
    std::weak_ptr<URLSession> weakSession = weak_from_this();
    auto queue = delegateQueue_;
    // Handed to the transport (not answered from the cache): the server may have it all the same.
    const bool sent = transferEngine != nullptr;
    return [engine, transferId, queue, weakTask, weakSession, file, sent] {
        if (auto e = engine.lock()) e->cancel(transferId);
        auto t = weakTask.lock();
        if (!t) return;
        // No finish() here: the task is already canceling when the hook runs, which makes finish()
        // false for the reply's block, so the completion runs once.
        queue->async([t, weakSession, file, sent] {
            auto error = URLError::make(URLError::cancelled);
            if (sent) error.userInfo()[URLError::requestSentKey] = fnd::Value(true);
            if (t->isDownload()) {
                t->downloadCompletion_(std::nullopt, std::nullopt, error);
            } else {
                t->dataCompletion_(std::nullopt, std::nullopt, error);
            }
            if (file) {
                std::error_code ec;
                std::filesystem::remove(*file, ec);
            }
            if (auto s = weakSession.lock()) s->forget(t->taskIdentifier());
        });
    };
}

void URLSession::start(const std::shared_ptr<URLSessionTask>& task) {
    using namespace url_session_detail;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(task);
    }
    std::weak_ptr<URLSession> weakSession = weak_from_this();
    auto queue = delegateQueue_;
    auto cache = configuration_.urlCache;
    const URLRequest& request = task->originalRequest();

    if (cache && !task->isDownload()) {
        if (auto cached = usableCached(*cache, request)) {
            task->setCancelHook(cancelHook(task, nullptr, 0, std::nullopt));
            // Queued although the answer is at hand, so the completion does not run inside
            // resume(). A cancel() before the block runs makes finish() false.
            queue->async([task, cached, weakSession] {
                if (task->finish()) task->dataCompletion_(cached->data, cached->response, std::nullopt);
                if (auto s = weakSession.lock()) s->forget(task->taskIdentifier());
            });
            return;
        }
    }
    // "Don't load" never touches the network: with nothing stored (downloads
    // are never answered from the cache) the task fails.
    if (request.cachePolicy() == CachePolicy::returnCacheDataDontLoad) {
        task->setCancelHook(cancelHook(task, nullptr, 0, std::nullopt));
        queue->async([task, weakSession] {
            if (task->finish()) {
                auto error = URLError::make(URLError::resourceUnavailable);
                if (task->isDownload()) {
                    task->downloadCompletion_(std::nullopt, std::nullopt, error);
                } else {
                    task->dataCompletion_(std::nullopt, std::nullopt, error);
                }
            }
            if (auto s = weakSession.lock()) s->forget(task->taskIdentifier());
        });
        return;
    }

    detail::TransferOrder order;
    order.request = request;
    std::optional<std::filesystem::path> file;
    if (task->isDownload()) {
        file = downloadFile();
        order.downloadTo = *file;
    }
    order.completion = [task, queue, cache, weakSession, file](detail::TransferOutcome outcome) {
        queue->async([task, cache, weakSession, file, outcome = std::move(outcome)]() mutable {
            detail::readHeaderLines(outcome);
            if (task->finish()) {
                if (task->isDownload()) {
                    task->downloadCompletion_(outcome.file, outcome.response, outcome.error);
                } else {
                    // Being inside the finish() branch, this stores nothing for a cancelled task.
                    if (cache && !outcome.error && outcome.response && outcome.data &&
                        cacheable(task->originalRequest(), *outcome.response))
                        cache->storeCachedResponse(CachedURLResponse{*outcome.response, *outcome.data, fnd::Date::now()},
                                                   task->originalRequest());
                    task->dataCompletion_(outcome.data, outcome.response, outcome.error);
                }
            }
            // Done for cancelled tasks too. If the completion moved the file away there is nothing
            // to remove, and ec takes an error in place of an exception.
            if (file) {
                std::error_code ec;
                std::filesystem::remove(*file, ec);
            }
            if (auto s = weakSession.lock()) s->forget(task->taskIdentifier());
        });
    };
    auto id = engine_->start(std::move(order));
    // The hook needs the transfer id, so it can only be set once the transfer has started. A
    // cancel() in between finds no hook, and setCancelHook() then runs it at once. If the reply
    // finished first, the hook is stored but cancel() no longer uses it.
    task->setCancelHook(cancelHook(task, engine_, id, file));
}

void URLSession::getAllTasks(std::function<void(std::vector<std::shared_ptr<URLSessionTask>>)> completion) {
    std::vector<std::shared_ptr<URLSessionTask>> snapshot;
    {
        std::lock_guard lock(mutex_);
        snapshot = tasks_;
    }
    delegateQueue_->async([snapshot = std::move(snapshot), completion = std::move(completion)] { completion(snapshot); });
}

void URLSession::invalidateAndCancel() {
    std::vector<std::shared_ptr<URLSessionTask>> snapshot;
    {
        std::lock_guard lock(mutex_);
        snapshot = tasks_;
    }
    // Cancelled from a copy, outside the lock: the hooks lead to forget(), which takes mutex_
    // itself.
    for (auto& t : snapshot) t->cancel();
}

} // namespace http
