#pragma once
// The sort and layout step of the standings: every section's rows re-ordered
// by the sort model (stable: equal keys keep the builders' order; printed
// positions are not changed), then each section's row and header layouts
// derived from compact mode and the current competition format.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Core/Scenes/Ranking/RankingStandings.hpp"

namespace drovo {

// `currentType` is the current league context's competition format: a
// one-versus-all competition sorts by totals when no column is chosen, and a
// battle royale lays out its rows and headers as such.
CORE_EXPORT std::vector<RankingSection> rankingSortedSections(std::vector<RankingSection> sections, bool compact,
                                                              const RankingSortModel& sort, CompetitionType currentType);

// Row texts read back as keys, C locale: the whole text or 0 (leading blanks,
// trailing characters).
CORE_EXPORT double rankingSortNumber(std::string_view text);
CORE_EXPORT std::int64_t rankingSortInteger(std::string_view text);

} // namespace drovo
