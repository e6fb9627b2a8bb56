#pragma once
// One path of a loopback server answered only when the test says what it
// holds: each request of the path waits for the next answer given, so what a
// screen does while its read is under way is seen step by step, with no
// timed wait. Requests still held when it goes are answered 503.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/LoopbackServer.hpp"

namespace drovo::test {

class HeldRoute {
public:
    HeldRoute(LoopbackServer& server, std::string path) : server_(server), path_(std::move(path)) {
        server_.unroute(path_);
        server_.setFallback([this](const RecordedRequest& request) -> std::optional<Route> {
            if (request.path != path_) return std::nullopt;
            std::unique_lock lock(mutex_);
            ++arrived_;
            ++inside_;
            changed_.notify_all();
            changed_.wait(lock, [&] { return !answers_.empty() || always_; });
            Route answer;
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.erase(answers_.begin());
            } else {
                answer = *always_;
            }
            --inside_;
            changed_.notify_all();
            return answer;
        });
    }
    ~HeldRoute() {
        server_.setFallback(nullptr);
        std::unique_lock lock(mutex_);
        // A read still held is let go before the answers go.
        answers_.assign(static_cast<std::size_t>(inside_), Route(503, {}, "gone"));
        changed_.notify_all();
        changed_.wait(lock, [&] { return inside_ == 0; });
    }
    HeldRoute(const HeldRoute&) = delete;
    HeldRoute& operator=(const HeldRoute&) = delete;

    // How many requests of the path came so far.
    int arrived() const {
        std::lock_guard lock(mutex_);
        return arrived_;
    }
    // The answer of the oldest request held, or of the next one to come.
    void answer(Route route) {
        {
            std::lock_guard lock(mutex_);
            answers_.push_back(std::move(route));
        }
        changed_.notify_all();
    }

    // Every request from now on, held or to come, once the answers given are spent.
    void answerAll(Route route) {
        {
            std::lock_guard lock(mutex_);
            always_ = std::move(route);
        }
        changed_.notify_all();
    }

private:
    LoopbackServer& server_;
    const std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0, inside_ = 0;
    std::vector<Route> answers_;
    std::optional<Route> always_;
};

} // namespace drovo::test
