/*
 * Builds the body of a line-up save from the editor's input. An explicit league day wins;
 * otherwise the stored timer and calendar supply one. If neither gives a day, make returns an
 * error instead of a request.
 */
#include "Core/Scenes/SetLineup/Services/SaveFormationRequest.hpp"

#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp" // the calendar's inverse link

namespace drovo {

// With a current day of 4 and stored days whose giornata_serie_a is 3, 5, 6 and giornata_lega is
// 1, 2, 3, the second entry matches first and the result is 2.
std::optional<std::int64_t> SaveFormationRequest::defaultLeagueDay(std::int64_t competitionId) {
    std::int64_t currentSerieADay = 1;
    if (auto timer = RLM_Timer::latest()) currentSerieADay = timer->giornata();
    auto calendar = RLM_Calendario::forCompetition(competitionId);
    if (!calendar) return std::nullopt;
    for (const auto& day : calendar->calendario_incontri()) {
        // Null entries are skipped. The first match wins, so the result depends on the calendar's
        // stored order.
        if (day && day->giornata_serie_a() >= currentSerieADay) return day->giornata_lega();
    }
    return std::nullopt;
}

fnd::Result<SaveFormationRequest> SaveFormationRequest::make(const Input& input) {
    SaveFormationRequest out;
    out.competitionIdentifier = input.competitionId;
    out.teamIdentifier = input.teamId;
    // Tests presence, not value: a supplied 0 is kept and the calendar is not consulted.
    if (input.leagueDay) {
        out.leagueDay = *input.leagueDay;
    } else if (auto day = defaultLeagueDay(input.competitionId)) {
        out.leagueDay = *day;
    } else {
        // Saving to a guessed matchday would overwrite another day's line-up.
        return fnd::Error(unknownLeagueDayMessage, 0);
    }
    out.module = input.module;
    out.playingPlayers = input.playingPlayers;
    out.benchPlayers = input.benchPlayers;
    // Captain first, then vice-captain; with just one chosen the list stays empty, so a lone entry
    // can't be misread.
    if (input.captain && input.viceCaptain)
        out.captains = {std::to_string(input.captain->id), std::to_string(input.viceCaptain->id)};
    out.allCompetitions = input.allCompetitions;
    out.isVisible = input.isVisible;
    out.isInserted = input.isInserted;
    // Each side is resolved separately, so one identifier can be 0 while the other is set.
    out.switchA = input.switchFieldPlayer ? input.switchFieldPlayer->id : 0;
    out.switchB = input.switchBenchPlayer ? input.switchBenchPlayer->id : 0;
    out.switchFormation = input.switchFormation.value_or(std::string());
    return out;
}

} // namespace drovo
