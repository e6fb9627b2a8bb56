/*
 * Resolves the ids held by a notification record to readable text for the debug screens. Each
 * lookup has its own fallback when the database or the object is missing, so that a row or header
 * can still be shown: no value for a match, a dash for a team or competition, "Lega ?" for a
 * league and an empty string for a player.
 */
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsTexts.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"

namespace drovo::debugmenu {

namespace {

// Uses the caller's database, so both teams of a match are read through the same one.
std::string debugTeamName(odb::Database& realm, std::int64_t teamId) {
    auto team = realm.object<RLM_Fantasquadre>(odb::PropertyValue(teamId));
    return team ? team->nome() : std::string("-");
}

} // namespace

std::optional<std::string> matchTeams(const std::string& matchPk) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto match = realm->object<RLM_Calendario_Incontri_Incontri>(odb::PropertyValue(matchPk));
    if (!match) return std::nullopt;
    // One unknown team does not discard the match: the text becomes "Alfa - -", or "- - -" when
    // both are unknown.
    return debugTeamName(*realm, match->id_squadra_a()) + " - " + debugTeamName(*realm, match->id_squadra_b());
}

std::string competitionName(std::int64_t competitionId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return "-";
    auto competition = realm->object<RLM_Competizioni>(odb::PropertyValue(competitionId));
    return competition ? competition->nome() : std::string("-");
}

std::string leagueName(std::int64_t leagueId) {
    auto league = RLM_Drovo::find(leagueId);
    return league ? league->nome() : std::string("Lega ?");
}

std::string topicPlayer(const std::string& topicIdentifier) {
    // The player id is what follows the last underscore: "x_y_123" gives 123. Without an
    // underscore the whole text is tried, and text that is not a number ends in an empty result.
    const auto last = topicIdentifier.rfind('_');
    auto id = parseDecimalInteger(last == std::string::npos ? topicIdentifier : topicIdentifier.substr(last + 1));
    if (!id) return {};
    auto realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto player = realm->object<RLM_Calciatori>(odb::PropertyValue(*id));
    if (!player) return {};
    return player->n() + " (" + std::to_string(player->id()) + ")";
}

} // namespace drovo::debugmenu
