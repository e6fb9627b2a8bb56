#pragma once
// The records the administrator's calculation passes around: a league day as
// the server lists it (with its local wait before a new calculation), a
// postponed Serie A match of a day, an extra bonus or malus of one team, and
// the choices made for one opened day.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct CORE_EXPORT CalculusDayResentMatch {
    std::int64_t firstTeamIdentifier = 0;
    std::int64_t secondTeamIdentifier = 0;
    std::string firstTeamName;
    std::string secondTeamName;
    std::string firstTeamLogo;
    std::string secondTeamLogo;

    // "ALP - BRA": the first three characters of each name, upper-cased.
    std::string matchText() const;
    bool operator==(const CalculusDayResentMatch&) const = default;
};

// Shared by the list of days and the detail of one day, so a wait started in
// the detail goes on while the administrator leaves it and comes back.
class CORE_EXPORT CalculusDay : public std::enable_shared_from_this<CalculusDay> {
public:
    static constexpr double waitLimit = 5.0;
    static constexpr double waitStep = 0.5;

    CalculusDay(std::int64_t leagueDayIndex, std::int64_t seriesDayIndex, bool isCalculated,
                std::optional<std::vector<CalculusDayResentMatch>> resentMatchs = std::nullopt);

    std::int64_t leagueDayIndex = 0;
    std::int64_t seriesDayIndex = 0;
    bool isCalculated = false;
    std::optional<std::vector<CalculusDayResentMatch>> resentMatchs;
    bool shouldWaitToRecalc = false;
    // Runs when the wait ends by itself.
    std::function<void()> elapsingCompletion;

    double elapsedTime() const { return elapsedTime_; }
    // Every assignment runs the check: above 5 s the wait ends; otherwise a
    // value other than 0 schedules the next half-second step on the main
    // queue (the step holds the day). A newer assignment drops a step still
    // pending, so one wait never runs two countdowns.
    void setElapsedTime(double seconds);
    void incrementElapsedTime();

private:
    void elapsedTimeDidChange();
    double elapsedTime_ = 0;
    std::uint64_t generation_ = 0;
};

struct CORE_EXPORT BonusMalus {
    std::int64_t teamIdentifier = 0;
    std::string module;
    double bonus = 0;
    double malus = 0;
    bool operator==(const BonusMalus&) const = default;
};

// The state of one opening of a day's detail; the bonus and default-grade
// screens write their choices back into it.
class CORE_EXPORT CalculationDetailDataModel {
public:
    CalculationDetailDataModel(std::int64_t competitionId, std::shared_ptr<CalculusDay> calculationDay);
    ~CalculationDetailDataModel();

    const std::int64_t competitionId;
    const std::int64_t competitionDay;
    rx::BehaviorRelay<std::shared_ptr<CalculusDay>> calculationDayRelay() const;
    rx::BehaviorRelay<std::vector<BonusMalus>> assignedBonuses() const;
    rx::BehaviorRelay<std::vector<CalculusDayResentMatch>> selectedDefaultGradeMatches() const;
    const std::shared_ptr<CalculusDay> calculationDay;

    // Sets both flags, starts (0.5) or stops (0) the day's wait, then
    // publishes the day again. Main thread.
    void update(bool isCalculated, bool shouldWaitToRecalc);

private:
    struct Relays;
    std::shared_ptr<Relays> relays_;
};

} // namespace drovo
