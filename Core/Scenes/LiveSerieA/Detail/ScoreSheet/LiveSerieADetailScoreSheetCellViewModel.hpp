/*
 * Carries the display values of one score sheet row, which the event cell copies into its views
 * without further lookups.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

// The declarations below only refer to this type, so naming it is enough here, but code that calls
// the constructor needs its full definition.
struct LiveSerieAScoreSheetEvent;

struct CORE_EXPORT LiveSerieADetailScoreSheetCellViewModel {
    std::string playerName;
    std::string eventImage;
    std::string subtitle;
    bool isPlayerInFantaHomeTeam = false;
    bool isPlayerInFantaAwayTeam = false;
    bool isSubPlayerInFantaHomeTeam = false;
    bool isSubPlayerInFantaAwayTeam = false;
    std::string time;
    // Picks the column the cell fills; the opposite column is hidden.
    bool isHome = false;
    std::optional<fnd::URL> fantaHomeTeamLogoURL;
    std::optional<fnd::URL> fantaAwayTeamLogoURL;
    bool operator==(const LiveSerieADetailScoreSheetCellViewModel&) const = default;

    LiveSerieADetailScoreSheetCellViewModel() = default;
    LiveSerieADetailScoreSheetCellViewModel(const LiveSerieAScoreSheetEvent& event,
                                            const std::optional<LiveSerieAScoreSheetEvent>& subEvent,
                                            std::optional<std::int64_t> fantaHomeTeamId,
                                            std::optional<std::int64_t> fantaAwayTeamId);
};

} // namespace drovo
