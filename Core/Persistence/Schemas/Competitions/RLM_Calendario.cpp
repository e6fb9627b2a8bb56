/*
 * Reads a calendar from JSON and finds the stored calendar of a competition by going through that
 * competition's detail record.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"

namespace drovo {

std::shared_ptr<RLM_Calendario> RLM_Calendario::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Calendario>();
    JsonRecordReader r(json, d);
    // The days arrive under the short key "cinc", not under the name of the stored property.
    r.req(o->id, "id").list(o->calendario_incontri, "cinc");
    return r.ok() ? o : nullptr;
}

std::shared_ptr<RLM_Calendario> RLM_Calendario::forCompetition(std::int64_t id) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    // The id belongs to the competition, not to the calendar, hence the query on the detail class.
    auto found = realm->objects<RLM_CompetizioniDettaglio>().filter("id = %@", {id});
    if (found.isFailure() || !found.value().first()) return nullptr;
    return found.value().first()->calendario();
}

} // namespace drovo
