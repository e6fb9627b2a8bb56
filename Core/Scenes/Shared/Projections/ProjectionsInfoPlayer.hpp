#pragma once
// A line-up player as the what-if simulation edits him, and whether and how
// his grade may change: `notAvailable` (a final grade, not editable),
// `enabled` (plays with the grade set, none yet when absent) or `disabled`
// (marked as not playing, bonus total 0). `grade` keeps the grade he came
// with; a grade the user sets travels in `enabled`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drovo {

enum class LiveSerieAPlayerEventType;

struct ProjectionsInfoPlayerState {
    enum class Kind { notAvailable, enabled, disabled };
    Kind kind = Kind::disabled;
    // `notAvailable`: always set; `enabled`: the grade set, if any; `disabled`: none.
    std::optional<double> grade;

    static ProjectionsInfoPlayerState notAvailable(double grade) { return {Kind::notAvailable, grade}; }
    static ProjectionsInfoPlayerState enabled(std::optional<double> grade = std::nullopt) { return {Kind::enabled, grade}; }
    static ProjectionsInfoPlayerState disabled() { return {Kind::disabled, std::nullopt}; }

    bool isNotAvailable() const { return kind == Kind::notAvailable; }
    bool isEnabled() const { return kind == Kind::enabled; }
    bool isDisabled() const { return kind == Kind::disabled; }

    bool operator==(const ProjectionsInfoPlayerState&) const = default;
};

struct ProjectionsInfoPlayer {
    ProjectionsInfoPlayerState state;
    std::string name;
    std::int64_t id = 0;
    std::vector<LiveSerieAPlayerEventType> events;
    double grade = 0;
    double totalBonus = 0;

    bool operator==(const ProjectionsInfoPlayer&) const = default;
};

} // namespace drovo
