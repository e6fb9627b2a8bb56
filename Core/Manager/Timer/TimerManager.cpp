/*
 * Runs the server clock from an anchor: a server date paired with the device uptime at which it
 * was applied. A timer reaches `apply` from storage when the instance is made, or from the
 * back-end through the receiver installed here. `serverNow` adds the uptime elapsed since then,
 * and the deadlines, phases and countdowns compare against it. Deadlines combine the anchor in
 * memory with offsets read from the stored timer and the league options, so they need both the
 * database and a known server time.
 */
#include "Core/Manager/Timer/TimerManager.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Network/Services/Startup/TimerService.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo {

namespace timer_manager_detail {

// A fresh timer from the back-end sets the clock, installed when the library
// loads: before any request can bring one.
[[maybe_unused]] const bool timerReceiverInstalled = [] {
    // If this is the first use of the clock, `shared()` applies the stored timer first, and the
    // fresh one then replaces it.
    TimerService::setTimerReceiver([](const RLM_Timer& timer) {
        auto& clock = TimerManager::shared();
        clock.setRetrievedFreshDate(true);
        clock.apply(timer);
    });
    return true;
}();

} // namespace timer_manager_detail

// Rounded down so that the difference of two readings is a whole number of seconds.
double deviceUptime() { return std::floor(dispatch::Clock::uptime()); }

TimerManager& TimerManager::shared() {
    // Never destroyed: queued work and late callbacks may still reach it at exit.
    static auto* slot = new fnd::SharedInstance<TimerManager>([] {
        // The constructor is private, so `make_shared` could not call it; this lambda can, being
        // inside a member function.
        std::shared_ptr<TimerManager> made(new TimerManager());
        if (auto latest = RLM_Timer::latest()) made->apply(*latest);
        return made;
    });
    return *slot->get();
}

std::optional<fnd::Date> TimerManager::serverDate() const {
    std::lock_guard lock(mutex_);
    return serverDate_;
}
// Changes one half of the anchor. `serverNow` keeps measuring from the uptime already held, so a
// new date needs its matching uptime set as well.
void TimerManager::setServerDate(std::optional<fnd::Date> date) {
    std::lock_guard lock(mutex_);
    serverDate_ = date;
}
std::optional<double> TimerManager::serverDateRelativeUptime() const {
    std::lock_guard lock(mutex_);
    return serverDateRelativeUptime_;
}
void TimerManager::setServerDateRelativeUptime(std::optional<double> uptime) {
    std::lock_guard lock(mutex_);
    serverDateRelativeUptime_ = uptime;
}
std::int64_t TimerManager::currentDay() const {
    std::lock_guard lock(mutex_);
    return currentDay_;
}
void TimerManager::setCurrentDay(std::int64_t day) {
    std::lock_guard lock(mutex_);
    currentDay_ = day;
}
std::int64_t TimerManager::seasonId() const {
    std::lock_guard lock(mutex_);
    return seasonId_;
}
void TimerManager::setSeasonId(std::int64_t season) {
    std::lock_guard lock(mutex_);
    seasonId_ = season;
}
bool TimerManager::retrievedFreshDate() const {
    std::lock_guard lock(mutex_);
    return retrievedFreshDate_;
}
void TimerManager::setRetrievedFreshDate(bool fresh) {
    std::lock_guard lock(mutex_);
    retrievedFreshDate_ = fresh;
}

// The timer's fields and the uptime are read before the lock is taken, so readers wait only for
// the four assignments and never see a new date with an old uptime.
void TimerManager::apply(const RLM_Timer& timer) {
    auto day = timer.giornata();
    auto season = timer.id_stagione();
    auto date = fnd::Date::fromTimeIntervalSince1970(static_cast<double>(timer.t_data()));
    auto uptime = deviceUptime();
    std::lock_guard lock(mutex_);
    currentDay_ = day;
    seasonId_ = season;
    serverDate_ = date;
    serverDateRelativeUptime_ = uptime;
}

std::optional<fnd::Date> TimerManager::serverNow() const {
    std::optional<fnd::Date> date;
    std::optional<double> uptime;
    {
        // Both halves are copied under one lock; calling the two getters instead could pair the
        // date of one timer with the uptime of another.
        std::lock_guard lock(mutex_);
        date = serverDate_;
        uptime = serverDateRelativeUptime_;
    }
    if (!date || !uptime) return std::nullopt;
    // With an anchor of 1,000 seconds after 1970 taken at uptime 50, a call at uptime 80 gives
    // 1,030.
    return date->addingTimeInterval(deviceUptime() - *uptime);
}

namespace {

// The current league's closing margin in minutes: 0 without a login, an
// options record or its line-up group.
std::int64_t timerClosingMinutes(const odb::Database& realm) {
    if (auto options = RLM_DrovoOpzioni::current(realm))
        if (auto lineUp = options->opzioni_formazioni()) return lineUp->chiusura();
    return 0;
}

// The line-up deadline less the closing margin.
fnd::Date timerDeadlineWithClosing(fnd::Date serverDate, const RLM_Timer& timer, std::int64_t closingMinutes) {
    // `termine_inserimento` is divided as milliseconds: 7,200,000 with a margin of 5 minutes gives
    // the server date plus 7,200 - 300 = 6,900 seconds.
    return serverDate.addingTimeInterval(timer.termine_inserimento() / 1000.0)
        .addingTimeInterval(-60.0 * static_cast<double>(closingMinutes));
}

std::optional<fnd::Date> timerLiveEnd(const RLM_Timer& timer) {
    // Asked every second by the clock's readers, while the text changes once a
    // matchday: the last reading is kept per thread.
    struct Kept {
        std::optional<std::string> text;
        std::optional<fnd::Date> date;
    };
    thread_local Kept kept;
    auto text = timer.data_fine_turno();
    // Parses only when the text differs from the one kept. A text that does not read as a date is
    // kept too, with no date, so it is not parsed again each second.
    if (kept.text != text) {
        kept.date = toDate(text, "yyyy-MM-dd'T'HH:mm:ss", fnd::TimeZone::utc());
        // Moved only after the parse above has used it.
        kept.text = std::move(text);
    }
    return kept.date;
}

} // namespace

std::optional<ServerDates> TimerManager::serverDates() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto timer = RLM_Timer::latest(realm);
    if (!timer) return std::nullopt;
    // Deadlines are counted from the fixed anchor, not from `now`; counted from `now` they would
    // move forward with the clock and never be reached.
    auto date = serverDate();
    auto now = serverNow();
    if (!date || !now) return std::nullopt;
    ServerDates dates;
    dates.deviceDate = *now;
    dates.deployEndDate = date->addingTimeInterval(timer->termine_inserimento() / 1000.0);
    dates.deployEndDateWithClosing = timerDeadlineWithClosing(*date, *timer, timerClosingMinutes(*realm));
    dates.liveEndDate = timerLiveEnd(*timer);
    return dates;
}

MatchdayPhase TimerManager::matchdayPhase() const {
    auto dates = serverDates();
    return dates ? matchdayPhase(*dates) : MatchdayPhase{};
}

// With a deadline at 20:45 and a margin of 5 minutes, at 20:42 `deployClosed` is true while
// `deployEnded` is still false.
MatchdayPhase TimerManager::matchdayPhase(const ServerDates& dates) {
    MatchdayPhase phase;
    phase.deployEnded = dates.deployEndDate - dates.deviceDate <= 0;
    phase.deployClosed = dates.deployEndDateWithClosing - dates.deviceDate <= 0;
    // An unknown end counts as not ended.
    phase.liveEnded = dates.liveEndDate && *dates.liveEndDate - dates.deviceDate <= 0;
    return phase;
}

// Agrees with `liveEnded` of the phase: an end equal to now has passed, an unknown one has not.
bool TimerManager::isLiveEnded() const {
    auto dates = serverDates();
    return dates && dates->liveEndDate && !(*dates->liveEndDate > dates->deviceDate);
}

std::optional<TimerDate> TimerManager::timerDate(fnd::Date until, double fullScaleHours, double warningHours) const {
    auto now = serverNow();
    if (!now) return std::nullopt;
    const double remaining = until - *now;
    // Infinity or NaN cannot be split into days and hours: NaN would pass both range limits in
    // `TimerDate::make` and reach its integer cast.
    if (!std::isfinite(remaining)) return std::nullopt;
    return TimerDate::make(remaining, fullScaleHours, warningHours);
}

// Leaves out the live end, which a countdown to the deadline does not need. `timerDate` does the
// last check, that the server's now is known.
std::optional<TimerDate> TimerManager::deadlineTimer(double warningHours) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto timer = RLM_Timer::latest(realm);
    if (!timer) return std::nullopt;
    auto date = serverDate();
    if (!date) return std::nullopt;
    return timerDate(timerDeadlineWithClosing(*date, *timer, timerClosingMinutes(*realm)), deadlineFullScaleHours, warningHours);
}

// The two countdowns differ only in when they warn: with one hour left both rings stand at 10
// degrees, but this one has the warning colour and the line-up screen's does not.
std::optional<TimerDate> TimerManager::deadlineTimer() const { return deadlineTimer(deadlineWarningHours); }
std::optional<TimerDate> TimerManager::setLineupDeadlineTimer() const { return deadlineTimer(setLineupWarningHours); }

} // namespace drovo
