/*
 * Keeps one task's state under a mutex, so that a reply, through finish(), and a cancel() compete
 * for the end and just one wins. The session and the hook are called after the lock is released.
 */
#include "Platform/Http/URLSessionTask.hpp"

#include "Platform/Http/URLSession.hpp"

namespace http {

URLSessionTask::URLSessionTask(std::weak_ptr<URLSession> session, std::uint64_t identifier, URLRequest request,
                               DataCompletion dataCompletion, DownloadCompletion downloadCompletion)
    : dataCompletion_(std::move(dataCompletion)),
      downloadCompletion_(std::move(downloadCompletion)),
      session_(std::move(session)),
      identifier_(identifier),
      request_(std::move(request)) {}

URLSessionTask::~URLSessionTask() = default;

URLSessionTask::State URLSessionTask::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void URLSessionTask::resume() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::suspended) return;
        state_ = State::running;
    }
    // Outside the lock, because start() calls setCancelHook(), which takes the same non-recursive
    // mutex.
    if (auto session = session_.lock()) session->start(shared_from_this());
}

bool URLSessionTask::finish() {
    std::lock_guard lock(mutex_);
    if (state_ == State::completed || state_ == State::canceling) return false;
    state_ = State::completed;
    return true;
}

// A cancel() that came before the hook was set found nothing to run, so the hook is run here
// instead of being stored.
void URLSessionTask::setCancelHook(std::function<void()> hook) {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::canceling) {
            cancelHook_ = std::move(hook);
            return;
        }
    }
    hook(); // cancelled while starting
}

void URLSessionTask::cancel() {
    std::function<void()> hook;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::completed || state_ == State::canceling) return;
        state_ = State::canceling;
        // Moved out under the lock and run after it; the state test above lets no second cancel()
        // get this far.
        hook = std::move(cancelHook_);
    }
    if (hook) hook();
}

} // namespace http
