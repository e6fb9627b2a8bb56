/*
 * Writes a match's result in the form the current competition's type calls for. Some formats read
 * a single figure from the match, the battle royale goes through the match's league day to the
 * team's stored row, and the remaining ones use the match's own result texts.
 */
#include "Core/Scenes/Shared/Competitions/MatchResultTexts.hpp"

#include <charconv>
#include <cmath>
#include <memory>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Platform/Foundation/StringFormat.hpp"

namespace drovo {

namespace match_result_texts_detail {

// Follows the link back from the match to the calendar day that holds it and takes the first one;
// a match without such a day has no league day.
std::optional<std::int64_t> teamCardLeagueDay(const RLM_Calendario_Incontri_Incontri& match) {
    auto days = match.calendarLinkingObject();
    if (days.empty() || !days.front()) return std::nullopt;
    return days.front()->giornata_lega();
}

} // namespace match_result_texts_detail

std::shared_ptr<const RLM_Competizioni_BattleRoyale_Giornata_Squadra> battleRoyaleTeamRow(std::int64_t leagueDay,
                                                                                          std::int64_t teamId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto record = realm->object<RLM_Competizioni_BattleRoyale>(odb::PropertyValue(LeagueInfo::shared().competitionIdentifier()));
    if (!record) return nullptr;
    for (const auto& day : record->days()) {
        if (!day || day->leagueDay() != leagueDay) continue;
        for (const auto& team : day->teams())
            if (team && team->id() == teamId) return team;
        // The day was found but the team is not in it, so the search ends without trying later
        // entries.
        return nullptr;
    }
    return nullptr;
}

std::pair<std::string, std::optional<std::string>> matchResultTexts(const RLM_Calendario_Incontri_Incontri& match,
                                                                    bool skipBattleRoyale, std::optional<std::int64_t> teamId,
                                                                    bool useCurrentTeam) {
    switch (LeagueInfo::shared().competitionType()) {
    // "%g" drops trailing zeros and keeps six significant digits: 72.5 gives "72.5" and 70.0 gives
    // "70".
    case CompetitionType::oneVersusAll: return {fnd::StringFormat::format("%g", {match.punti_a()}), std::nullopt};
    case CompetitionType::formulaOne: return {std::to_string(match.punti_cla_a()), std::nullopt};
    case CompetitionType::highlander: return {calendarPointsText(match.punti_a()), std::nullopt};
    case CompetitionType::battleRoyale:
        if (!skipBattleRoyale) {
            // The current team also stands in when no identifier was passed, so the optional is
            // never read while empty.
            const auto team = useCurrentTeam || !teamId ? LeagueInfo::shared().teamIdentifier() : *teamId;
            auto leagueDay = match_result_texts_detail::teamCardLeagueDay(match);
            auto row = leagueDay ? battleRoyaleTeamRow(*leagueDay, team) : nullptr;
            return {row ? std::to_string(row->points()) : std::string(), std::nullopt};
        }
        // A skipped battle royale is written like an ordinary match, by the code after the switch.
        break;
    default: break;
    }
    auto texts = match.resultTexts();
    return {texts.main, texts.supplementary};
}

// Without an identifier the last argument is true, which selects the current team; with one, that
// team is used.
std::pair<std::string, std::optional<std::string>> calendarResultTexts(const RLM_Calendario_Incontri_Incontri& match,
                                                                       bool asMatch, std::optional<std::int64_t> teamId) {
    return matchResultTexts(match, asMatch, teamId, !teamId);
}

std::string calendarPointsText(double points) {
    // The finite check matters for NaN, which differs from its own floor and would otherwise count
    // as a fraction.
    if (std::isfinite(points) && points != std::floor(points)) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, points);
        if (ec == std::errc()) return std::string(buffer, end);
    }
    // Whole numbers avoid the shortest form because it may turn to an exponent: 100000 would come
    // out as "1e+05". This is also the fallback if the conversion above fails.
    return fnd::StringFormat::format("%.0f", {points});
}

} // namespace drovo
