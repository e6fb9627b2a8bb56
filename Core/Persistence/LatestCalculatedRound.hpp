#pragma once
// The latest calculated day of a competition's calendar: of the stored
// competition detail, the day with `calcolata` true and the highest Serie A
// day. The identifiers default to the stored login's league and competition.
#include <cstdint>
#include <memory>
#include <optional>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Calendario_Incontri;

CORE_EXPORT std::shared_ptr<RLM_Calendario_Incontri> latestCalculated(std::optional<std::int64_t> leagueId = std::nullopt,
                                                                      std::optional<std::int64_t> competitionId = std::nullopt);

} // namespace drovo
