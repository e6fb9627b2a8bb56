/*
 * Copies a stored match and its calendar day into a plain value that no longer depends on the
 * stored objects.
 */
#include "Core/Scenes/MatchDetail/Match.hpp"

#include "Core/Persistence/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri_Incontri.hpp"

namespace drovo {

Match Match::make(const RLM_Calendario_Incontri_Incontri& stored, const RLM_Calendario_Incontri* day) {
    Match out;
    out.primaryIdentifier = stored.pk();
    out.id = stored.id();
    out.firstTeamId = stored.id_squadra_a();
    out.secondTeamId = stored.id_squadra_b();
    out.competitionId = stored.id_competizione();
    // The day may be null; the struct's initial values then stay in place.
    if (day) {
        out.leagueDay = day->giornata_lega();
        out.championshipDay = day->giornata_serie_a();
    }
    return out;
}

} // namespace drovo
