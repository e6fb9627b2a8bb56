#pragma once
// The process-wide server clock. It is anchored on the server time of the
// last timer applied and advances with the device's uptime, which the user
// cannot change, so deadlines follow the server even when the device clock is
// wrong. It also holds the current matchday and season of that timer.
//
// Written by the timer reply's store step on a processing queue and read from
// any thread: the five values sit behind one lock, and `apply` changes the
// four it sets together.
#include <cstdint>
#include <mutex>
#include <optional>

#include "Core/Manager/Timer/MatchdayPhase.hpp"
#include "Core/Manager/Timer/TimerDate.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

class RLM_Timer;

// The device uptime in whole seconds.
CORE_EXPORT double deviceUptime();

// Dates derived from the latest stored timer and the clock.
struct ServerDates {
    // The server's "now".
    fnd::Date deviceDate;
    // Line-up deadline: the server date plus `termine_inserimento` / 1000 seconds.
    fnd::Date deployEndDate;
    // The deadline less the current league's closing minutes.
    fnd::Date deployEndDateWithClosing;
    // `data_fine_turno` read in UTC; none when it does not read as a date.
    std::optional<fnd::Date> liveEndDate;
};

class CORE_EXPORT TimerManager {
public:
    // Made on first use with no date, no uptime, matchday and season 0 and no
    // fresh date; then the latest stored timer, when there is one, is applied.
    static TimerManager& shared();

    std::optional<fnd::Date> serverDate() const;
    void setServerDate(std::optional<fnd::Date> date);
    std::optional<double> serverDateRelativeUptime() const;
    void setServerDateRelativeUptime(std::optional<double> uptime);
    std::int64_t currentDay() const;
    void setCurrentDay(std::int64_t day);
    std::int64_t seasonId() const;
    void setSeasonId(std::int64_t season);
    // True once a timer has arrived from the server in this process.
    bool retrievedFreshDate() const;
    void setRetrievedFreshDate(bool fresh);

    // Takes the timer's matchday, season and server time (`t_data` seconds
    // after 1970), and the uptime now as the moment of that time.
    void apply(const RLM_Timer& timer);

    // The server date plus the uptime elapsed since it was set; none while
    // either is unknown (callers then use the device clock).
    std::optional<fnd::Date> serverNow() const;
    // None without a stored timer or while the server time is unknown.
    std::optional<ServerDates> serverDates() const;

    // All false without server dates. A deadline equal to now has passed.
    MatchdayPhase matchdayPhase() const;
    // The same from dates already read.
    static MatchdayPhase matchdayPhase(const ServerDates& dates);
    // The live phase's end is known and not after the server's now.
    bool isLiveEnded() const;

    // The countdown from the server's now to the target; none while the
    // server time is unknown.
    std::optional<TimerDate> timerDate(fnd::Date until, double fullScaleHours, double warningHours) const;
    // To the line-up deadline less the league's closing margin, full scale
    // 36 hours; warning under 2 hours (`deadlineTimer`) or 15 minutes (the
    // line-up screen's). None without a stored timer or server date.
    std::optional<TimerDate> deadlineTimer() const;
    std::optional<TimerDate> setLineupDeadlineTimer() const;

    static constexpr double deadlineFullScaleHours = 36;
    static constexpr double deadlineWarningHours = 2;
    static constexpr double setLineupWarningHours = 0.25;

private:
    TimerManager() = default;
    std::optional<TimerDate> deadlineTimer(double warningHours) const;

    mutable std::mutex mutex_;
    std::optional<fnd::Date> serverDate_;
    std::optional<double> serverDateRelativeUptime_;
    std::int64_t currentDay_ = 0;
    std::int64_t seasonId_ = 0;
    bool retrievedFreshDate_ = false;
};

} // namespace drovo
