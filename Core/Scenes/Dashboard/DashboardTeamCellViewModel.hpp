#pragma once
// The result texts of a match row, chosen by the current competition's format.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

struct CORE_EXPORT DashboardTeamCellViewModel {
    // Main text and optional second text. In a battle royale, unless
    // `asMatch`, the points of `teamId` (the current team when none) on the
    // match's day from the stored battle-royale record; empty when missing.
    static std::pair<std::string, std::optional<std::string>> resultTexts(const RLM_Calendario_Incontri_Incontri& match,
                                                                          bool asMatch,
                                                                          std::optional<std::int64_t> teamId);
};

} // namespace drovo
