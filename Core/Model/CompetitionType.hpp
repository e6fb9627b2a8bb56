/*
 * Gives the competition formats fixed integer codes and converts both ways, checking the range
 * only when a code is read.
 */
#pragma once
// The competition formats, by the server's integer code.
#include <cstdint>
#include <optional>

#include "CoreExport.hpp"

namespace drovo {

enum class CompetitionType {
    none = 0,
    calendar = 1,
    oneVersusAll = 2,
    formulaOne = 3,
    groups = 4,
    roundTripGroups = 5,
    roundTripGroupsWithDecisiveFinal = 6,
    directClash = 7,
    roundTripDirectClash = 8,
    roundTripDirectClashWithDecisiveFinal = 9,
    battleRoyale = 10,
    highlander = 11,
};

inline std::int64_t toRaw(CompetitionType t) { return static_cast<std::int64_t>(t); }
// None outside 0...11.
inline std::optional<CompetitionType> competitionTypeFromRaw(std::int64_t raw) {
    // One range test is enough because the codes run from 0 to 11 without a gap: 11 gives
    // highlander, 12 none. A format added at the end must raise this limit.
    if (raw < 0 || raw > 11) return std::nullopt;
    return static_cast<CompetitionType>(raw);
}

} // namespace drovo
