/*
 * Polls the live service for as long as somebody holds the data source, publishing answers through
 * a relay. Creating a source starts the first fetch, and each completed request schedules the next
 * one, after a fixed wait on success or a growing one on failure. The request callbacks and timers
 * hold only weak pointers, so dropping the last owner ends the chain.
 */
#include "Core/Scenes/Shared/Live/LiveDataSource.hpp"

#include <algorithm>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Scenes/Shared/Live/LiveService.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

namespace {
const char* const liveDataSourceFileTag = "Core/Scenes/MatchDetail/New/DataSources/LiveDataSource";
} // namespace

struct LiveNetworkDataSource::State {
    LiveService service;
    // Starts with the empty envelope, so a subscriber has a value before the first answer arrives.
    rx::BehaviorRelay<LiveEnvelope> relay{LiveNetworkDataSource::emptyEnvelope()};
    // Stays empty until a request succeeds, which is how the failure path tells that no real
    // answer has been published yet.
    std::optional<LiveEnvelope> current;
    // The wait before the next request after a failure; back to the first
    // one after a success.
    double failureDelay = LiveNetworkDataSource::firstFailureDelay;
};

LiveEnvelope LiveNetworkDataSource::emptyEnvelope() {
    LiveEnvelope out;
    out.state = 0;
    out.success = true;
    out.update = false;
    return out;
}

LiveNetworkDataSource::LiveNetworkDataSource(std::unique_ptr<State> state) : state_(std::move(state)) {}

LiveNetworkDataSource::~LiveNetworkDataSource() { Logger::log("LiveNetworkDataSource disposed", liveDataSourceFileTag); }

// The first fetch comes after the shared pointer exists, because it needs a weak pointer to the
// source.
std::shared_ptr<LiveNetworkDataSource> LiveNetworkDataSource::make(std::int64_t day, std::int64_t season,
                                                                   http::CachePolicy cachePolicy, double timeoutInterval) {
    auto state = std::make_unique<State>();
    state->service.day = day;
    state->service.season = season;
    state->service.policy = cachePolicy;
    state->service.timeout = timeoutInterval;
    std::shared_ptr<LiveNetworkDataSource> source(new LiveNetworkDataSource(std::move(state)));
    fetch(source);
    return source;
}

// When no timer is stored, the request goes out with day 0 and season 19.
std::shared_ptr<LiveNetworkDataSource> LiveNetworkDataSource::makeForCurrentMatchday() {
    std::int64_t day = 0;
    std::int64_t season = 19;
    if (auto timer = RLM_Timer::latest()) {
        day = timer->giornata();
        season = timer->id_stagione();
    }
    return make(day, season, http::CachePolicy::reloadRevalidatingCacheData, 2);
}

std::optional<LiveEnvelope> LiveNetworkDataSource::currentResponse() const { return state_->current; }

rx::BehaviorRelay<LiveEnvelope> LiveNetworkDataSource::liveRelay() const { return state_->relay; }

void LiveNetworkDataSource::fetch(const std::weak_ptr<LiveNetworkDataSource>& weak) {
    auto self = weak.lock();
    if (!self) return;
    const LiveService service = self->state_->service;
    // The service was copied out so that the strong reference can be given up here; a request
    // under way then does not keep the source alive.
    self.reset();
    service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                    [weak](fnd::Result<LiveEnvelope> result) {
                        auto self = weak.lock();
                        if (result.isSuccess()) {
                            if (!self) return;
                            auto& state = *self->state_;
                            // The relay gets its value before the result is moved into `current`;
                            // the other way round it would publish a moved-from envelope.
                            state.relay.accept(result.value());
                            state.current = std::move(result).value();
                            state.failureDelay = firstFailureDelay;
                            scheduleFetch(weak, successDelay);
                            return;
                        }
                        const fnd::Error& failure = result.error();
                        // The logged error is named after the code alone, with the full
                        // description kept in the attached fields. Logging happens even when the
                        // source is gone, with an empty path.
                        fnd::Error error("Live Error " + std::to_string(failure.code()), failure.code());
                        Logger::logError(error, fnd::Value::Object{
                                                    {"full-error", fnd::Value(errorDescription(failure))},
                                                    {"path", fnd::Value(self ? self->state_->service.url() : "")},
                                                });
                        if (!self) return;
                        auto& state = *self->state_;
                        // After a first success, failures leave the last good answer in the relay.
                        if (!state.current) state.relay.accept(emptyEnvelope());
                        // Read before doubling, so the first failure waits the first delay d, then
                        // 2d and 4d, up to `longestFailureDelay`.
                        const double delay = state.failureDelay;
                        state.failureDelay = std::min(delay * 2, longestFailureDelay);
                        scheduleFetch(weak, delay);
                    });
}

// The source may still go away during the wait, so `fetch` locks the pointer again when the timer
// fires.
void LiveNetworkDataSource::scheduleFetch(const std::weak_ptr<LiveNetworkDataSource>& weak, double delay) {
    if (weak.expired()) return;
    dispatch::Queue::global(dispatch::QoS::utility)->asyncAfter(delay, [weak] { fetch(weak); });
}

} // namespace drovo
