#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RLM_Calendario.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Calendar/Model/CalendarTeamCellViewModel.hpp"
#include "Platform/Foundation/StringFormat.hpp"

namespace drovo {

namespace {

std::string dashboardBattleRoyalePoints(const RLM_Calendario_Incontri_Incontri& match, std::int64_t teamId) {
    auto days = match.calendarLinkingObject();
    if (days.empty() || !days.front()) return {};
    const auto leagueDay = days.front()->giornata_lega();
    auto realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto record = realm->object<RLM_Competizioni_BattleRoyale>(
        odb::PropertyValue(LeagueInfo::shared().competitionIdentifier()));
    if (!record) return {};
    for (const auto& day : record->days()) {
        if (!day || day->leagueDay() != leagueDay) continue;
        for (const auto& team : day->teams())
            if (team && team->id() == teamId) return std::to_string(team->points());
        return {};
    }
    return {};
}

} // namespace

std::pair<std::string, std::optional<std::string>>
DashboardTeamCellViewModel::resultTexts(const RLM_Calendario_Incontri_Incontri& match, bool asMatch,
                                        std::optional<std::int64_t> teamId) {
    switch (LeagueInfo::shared().competitionType()) {
    case CompetitionType::oneVersusAll: return {fnd::StringFormat::format("%g", {match.punti_a()}), std::nullopt};
    case CompetitionType::formulaOne: return {std::to_string(match.punti_cla_a()), std::nullopt};
    case CompetitionType::highlander: return {calendarPointsText(match.punti_a()), std::nullopt};
    case CompetitionType::battleRoyale:
        if (!asMatch)
            return {dashboardBattleRoyalePoints(match, teamId.value_or(LeagueInfo::shared().teamIdentifier())),
                    std::nullopt};
        break;
    default: break;
    }
    auto texts = match.resultTexts();
    return {texts.main, texts.supplementary};
}

} // namespace drovo
