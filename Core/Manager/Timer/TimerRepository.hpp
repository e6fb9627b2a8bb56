#pragma once
// What the match-detail use cases read of the server clock.
#include <cstdint>
#include <optional>

#include "Core/Manager/Timer/MatchdayPhase.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"

namespace drovo {

class TimerRepository {
public:
    virtual ~TimerRepository() = default;
    virtual MatchdayPhase matchdayPhase() const = 0;
    virtual std::optional<ServerDates> serverDates() const = 0;
    // The current Serie A matchday, 0 until a timer is applied.
    virtual std::int64_t currentDay() const = 0;
};

} // namespace drovo
