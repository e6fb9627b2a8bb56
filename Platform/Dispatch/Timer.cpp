#include <atomic>
#include <cmath>
#include <mutex>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/detail/QueueImpl.hpp"

namespace dispatch {

namespace {
constexpr double minimumRepeatInterval = 0.0001;
}

struct Timer::State {
    QueuePtr queue;
    double interval = 0;
    bool repeats = false;
    std::atomic<bool> valid{true};
    std::mutex mutex;
    // Shared so a firing keeps the handler alive while it runs even if the
    // handler invalidates its own timer.
    std::shared_ptr<Handler> handler;

    std::shared_ptr<Handler> currentHandler() {
        std::lock_guard<std::mutex> lock(mutex);
        return handler;
    }
};

Timer::Timer(std::shared_ptr<State> state) : state_(std::move(state)) {}

Timer::~Timer() = default;

std::shared_ptr<Timer> Timer::scheduled(const QueuePtr& queue, double intervalSeconds, bool repeats, Handler handler) {
    auto state = std::make_shared<State>();
    state->queue = queue ? queue : Queue::main();
    double interval = std::isfinite(intervalSeconds) && intervalSeconds > 0 ? intervalSeconds : 0;
    if (repeats && interval < minimumRepeatInterval) interval = minimumRepeatInterval;
    state->interval = interval;
    state->repeats = repeats;
    if (handler) state->handler = std::make_shared<Handler>(std::move(handler));
    auto timer = std::make_shared<Timer>(state);
    if (!state->handler) {
        timer->invalidate();
        return timer;
    }
    timer->scheduleFiring(Clock::uptime() + interval);
    return timer;
}

void Timer::scheduleFiring(double deadline) {
    // The pending firing holds the timer: a scheduled timer lives until it is invalidated.
    detail::submitAt(state_->queue, deadline, [self = shared_from_this(), deadline] { self->fireScheduled(deadline); });
}

void Timer::fireScheduled(double deadline) {
    if (!state_->valid.load()) return;
    auto handler = state_->currentHandler();
    if (!handler) return;
    (*handler)(*this);
    if (!state_->repeats) {
        invalidate();
        return;
    }
    if (!state_->valid.load()) return;
    // Next slot on the original schedule; slots already past are skipped.
    double interval = state_->interval;
    double next = deadline + interval;
    double now = Clock::uptime();
    if (next <= now) next = deadline + interval * (std::floor((now - deadline) / interval) + 1);
    scheduleFiring(next);
}

void Timer::invalidate() {
    std::shared_ptr<Handler> released;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->valid.store(false);
        released.swap(state_->handler);
    }
    // The handler's captures are released here (or by a firing still running it).
}

bool Timer::isValid() const { return state_->valid.load(); }

void Timer::fire() {
    if (!state_->valid.load()) return;
    auto handler = state_->currentHandler();
    if (!handler) return;
    (*handler)(*this);
    if (!state_->repeats) invalidate();
}

double Timer::interval() const { return state_->interval; }

} // namespace dispatch
