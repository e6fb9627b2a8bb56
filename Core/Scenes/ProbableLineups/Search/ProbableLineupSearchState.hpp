/*
 * Tells how likely a player is to play: a starter or bench player carries a percentage, an
 * unavailable one a reason instead. The factories fill the unused field with a neutral value, and
 * equality compares all three fields, the unused one included.
 */
#pragma once
#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "Core/Scenes/Shared/Players/ProbaleLineupsDetailSection.hpp"

namespace drovo {

struct ProbableLineupSearchState {
    enum class Kind { starter, fromBench, unavailable };
    Kind kind = Kind::starter;
    float percentage = 0;
    ProbaleLineupsDetailSection state = ProbaleLineupsDetailSection::banned;
    static ProbableLineupSearchState starter(float percentage) { return {Kind::starter, percentage, {}}; }
    static ProbableLineupSearchState fromBench(float percentage) { return {Kind::fromBench, percentage, {}}; }
    static ProbableLineupSearchState unavailable(ProbaleLineupsDetailSection state) { return {Kind::unavailable, 0, state}; }
    bool isUnavailable() const { return kind == Kind::unavailable; }
    bool operator==(const ProbableLineupSearchState&) const = default;
};

} // namespace drovo
