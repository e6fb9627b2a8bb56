#pragma once
// Where the live file's envelopes come from: the latest one that decoded and
// a relay of every published one. `LiveNetworkDataSource` polls the file of
// one matchday: the first request at once, the next 10 s after a success;
// after failures 1 s, then twice as long each time up to 10 s, until a
// success. Its waits hold it weakly, so releasing it ends the polling.
// Publishing happens on the main queue.
#include <cstdint>
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/Http/CachePolicy.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

template <class T>
struct ResponseWrapper;
struct LiveResponse;

using LiveEnvelope = ResponseWrapper<LiveResponse>;

class CORE_EXPORT LiveDataSource {
public:
    virtual ~LiveDataSource() = default;
    // The latest envelope that decoded; none before the first.
    virtual std::optional<LiveEnvelope> currentResponse() const = 0;
    // Starts with an envelope without payload.
    virtual rx::BehaviorRelay<LiveEnvelope> liveRelay() const = 0;
};

class CORE_EXPORT LiveNetworkDataSource : public LiveDataSource, public std::enable_shared_from_this<LiveNetworkDataSource> {
public:
    // Creates the source and sends its first request.
    static std::shared_ptr<LiveNetworkDataSource> make(std::int64_t day, std::int64_t season, http::CachePolicy cachePolicy,
                                                       double timeoutInterval);
    // For the matchday and season of the latest stored server timer (0 and 19
    // without one), reloading while revalidating cached data, 2 s time-out.
    static std::shared_ptr<LiveNetworkDataSource> makeForCurrentMatchday();
    ~LiveNetworkDataSource() override;

    std::optional<LiveEnvelope> currentResponse() const override;
    rx::BehaviorRelay<LiveEnvelope> liveRelay() const override;

    // The envelope the relay starts with and that failures before any
    // success publish: no payload, state 0, success true, update false.
    static LiveEnvelope emptyEnvelope();

    static constexpr double successDelay = 10;
    static constexpr double firstFailureDelay = 1;
    static constexpr double longestFailureDelay = 10;

    struct State;

private:
    explicit LiveNetworkDataSource(std::unique_ptr<State> state);
    static void fetch(const std::weak_ptr<LiveNetworkDataSource>& weak);
    static void scheduleFetch(const std::weak_ptr<LiveNetworkDataSource>& weak, double delay);

    std::unique_ptr<State> state_;
};

} // namespace drovo
