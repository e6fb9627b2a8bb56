/*
 * Reads one calendar day from JSON, words its title and finds its matches. The two static lookups
 * share roundWhere, which goes from the competition's detail to its calendar and scans the days;
 * they differ only in the day number they compare.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"

namespace drovo {

std::shared_ptr<RLM_Calendario_Incontri> RLM_Calendario_Incontri::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Calendario_Incontri>();
    JsonRecordReader r(json, d);
    // These short JSON keys differ from the stored property names apart from "id"; a rename on one
    // side must leave the other alone.
    r.req(o->id, "id").req(o->giornata_lega, "gl").req(o->giornata_serie_a, "ga").req(o->calcolata, "cal");
    r.list(o->incontri, "inc");
    return r.ok() ? o : nullptr;
}

// League day 3 played on Serie A matchday 5 gives "3ª di Lega - 5ª di Serie A".
std::string RLM_Calendario_Incontri::title() const {
    return std::to_string(giornata_lega()) + "ª di Lega - " + std::to_string(giornata_serie_a()) + "ª di Serie A";
}

// The team may be on either side. The first match in list order wins, and null means that the team
// has none on this day.
std::shared_ptr<RLM_Calendario_Incontri_Incontri> RLM_Calendario_Incontri::match(std::int64_t teamId) const {
    for (const auto& m : incontri())
        if (m && (m->id_squadra_a() == teamId || m->id_squadra_b() == teamId)) return m;
    return nullptr;
}

namespace {
// The day number to compare comes in as a callable, so both public lookups keep the same defaults
// and the same null results.
template <typename DayField>
std::shared_ptr<RLM_Calendario_Incontri> roundWhere(std::int64_t day, std::int64_t leagueId, std::int64_t competitionId,
                                                    DayField field) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    // A missing login matters only for an id passed as 0: that id then stays 0 and the query runs
    // with it, while two explicit ids work without any login.
    if (leagueId == 0) leagueId = login ? login->id_lega() : 0;
    if (competitionId == 0) competitionId = login ? login->id_competizione() : 0;
    // Both ids must fit the same detail, so a competition paired with another league's id gives
    // null.
    auto found = realm->objects<RLM_CompetizioniDettaglio>().filter("id_lega = %@ AND id = %@", {leagueId, competitionId});
    if (found.isFailure()) return nullptr;
    auto detail = found.value().first();
    if (!detail) return nullptr;
    auto calendar = detail->calendario();
    if (!calendar) return nullptr;
    for (const auto& d : calendar->calendario_incontri())
        if (d && field(*d) == day) return d;
    return nullptr;
}
} // namespace

std::shared_ptr<RLM_Calendario_Incontri> RLM_Calendario_Incontri::round(std::int64_t leagueDay, std::int64_t leagueId,
                                                                        std::int64_t competitionId) {
    return roundWhere(leagueDay, leagueId, competitionId, [](const RLM_Calendario_Incontri& d) { return d.giornata_lega(); });
}

std::shared_ptr<RLM_Calendario_Incontri> RLM_Calendario_Incontri::roundOfSerieADay(std::int64_t serieADay, std::int64_t leagueId,
                                                                                   std::int64_t competitionId) {
    return roundWhere(serieADay, leagueId, competitionId, [](const RLM_Calendario_Incontri& d) { return d.giornata_serie_a(); });
}

} // namespace drovo
