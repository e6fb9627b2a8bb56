/*
 * Finds the competition's stored calendar, picks the day with the wanted Serie A number and
 * converts its matches one by one.
 */
#include "Core/Scenes/MatchDetail/New/Repositories/MatchRepository.hpp"

#include "Core/Model/Competition/Competition.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"

namespace drovo {

std::vector<Match> MatchRealmRepository::matches(const Competition& competition, std::int64_t championshipDay) const {
    auto calendar = RLM_Calendario::forCompetition(competition.id);
    if (!calendar) return {};
    std::vector<Match> out;
    for (const auto& day : calendar->calendario_incontri()) {
        // Null days are skipped, and the first day with the number ends the search, even when all
        // its matches are left out.
        if (!day || day->giornata_serie_a() != championshipDay) continue;
        for (const auto& stored : day->incontri()) {
            if (!stored || stored->id_squadra_a() == -1 || stored->id_squadra_b() == -1) continue;
            out.push_back(Match::make(*stored, day.get()));
        }
        break;
    }
    return out;
}

} // namespace drovo
