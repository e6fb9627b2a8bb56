#include "Core/Persistence/LatestCalculatedRound.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"

namespace drovo {

std::shared_ptr<RLM_Calendario_Incontri> latestCalculated(std::optional<std::int64_t> leagueId,
                                                          std::optional<std::int64_t> competitionId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    if (!leagueId || !competitionId) {
        auto login = RLM_Login::current(realm);
        if (!login) return nullptr;
        if (!leagueId) leagueId = login->id_lega();
        if (!competitionId) competitionId = login->id_competizione();
    }
    auto found = realm->objects<RLM_CompetizioniDettaglio>().filter("id_lega = %@ AND id = %@", {*leagueId, *competitionId});
    if (found.isFailure()) return nullptr;
    auto detail = found.value().first();
    if (!detail) return nullptr;
    auto calendar = detail->calendario();
    if (!calendar) return nullptr;
    std::shared_ptr<RLM_Calendario_Incontri> latest;
    for (const auto& day : calendar->calendario_incontri())
        if (day && day->calcolata() && (!latest || day->giornata_serie_a() > latest->giornata_serie_a())) latest = day;
    return latest;
}

} // namespace drovo
