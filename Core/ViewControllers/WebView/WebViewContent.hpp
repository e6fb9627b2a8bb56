#pragma once
// The league pages of the web site, by the page code the site expects.
#include <cstdint>
#include <optional>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

enum class WebViewContent {
    rules,
    participants,
    competitions,
    markets,
    editCompetition,
    competitionCalendar,
    competitionDay,
    rosters,
    lineups,
    credits,
    extraPoints,
    marketMovements,
    honourList,
    divisions,
};

// The page code ("1" ... "18").
CORE_EXPORT std::string toRaw(WebViewContent content);
CORE_EXPORT std::optional<WebViewContent> webViewContentFromRaw(const std::string& code);
// The case's name ("editCompetition"), which names its subtitle text.
CORE_EXPORT std::string caseName(WebViewContent content);
// "&id=" and the competition, for the competition pages.
CORE_EXPORT std::string competitionSuffix(std::int64_t competitionId);

} // namespace drovo
