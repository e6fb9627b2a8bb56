/*
 * Turns the JSON of one competition into a record and answers questions about it. decodeJson maps
 * the short reply keys to fields and gives null unless the reader ends ok, so a half-read record
 * is not handed out. find fetches a stored record by id, and the two const methods interpret the
 * raw type number and the comma-separated text that decoding left in the fields.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

namespace drovo {

std::shared_ptr<RLM_CompetizioniDettaglio> RLM_CompetizioniDettaglio::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_CompetizioniDettaglio>();
    JsonRecordReader r(json, d);
    // `state` is not among the keys read here, so a decoded record carries no stamp until it is
    // set separately.
    r.req(o->id, "id").req(o->id_lega, "idl").req(o->nome, "n").req(o->eliminata, "el").req(o->tipo, "t");
    r.req(o->gironi, "g").req(o->numero_gruppi, "ngr").req(o->giornata_inizio, "gi").req(o->giornata_fine, "gf");
    r.req(o->vincitore, "v").req(o->ordinamento_classifica, "oc").req(o->ordine_passaggio_turno, "opt");
    r.values(o->punti_vps, "vnp").req(o->partecipanti, "p").req(o->playoff, "po").req(o->fine_campionato, "fca");
    r.req(o->passaggio_turno, "pt").req(o->turno_progressivo, "tp").req(o->fattore_campo, "fc");
    r.req(o->fattore_campo_finale, "fcf").req(o->a_fattore_campo_dispari, "fcd").req(o->inverti_ritorno, "ir");
    r.link(o->calendario, "cale", true).req(o->numero_giornate, "ng").req(o->tipo_calendario, "tc");
    r.req(o->ghost, "gh").req(o->min_ghost, "mingh").req(o->max_ghost, "maxgh");
    return r.ok() ? o : nullptr;
}

std::shared_ptr<RLM_CompetizioniDettaglio> RLM_CompetizioniDettaglio::find(std::int64_t id, std::optional<odb::Database> realm) {
    if (id == 0) {
        // Without a login the id stays 0 and the query below runs with 0.
        if (auto login = RLM_Login::current(RealmManager::shared().realm())) id = login->id_competizione();
    }
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto found = realm->objects<RLM_CompetizioniDettaglio>().filter("id = %@", {id});
    return found.isSuccess() ? found.value().first() : nullptr;
}

bool RLM_CompetizioniDettaglio::hasHeadToHeadMatches() const {
    auto type = competitionTypeFromRaw(tipo());
    // A raw value that maps to no known type counts as head-to-head, like the types not named in
    // the switch.
    if (!type) return true;
    switch (*type) {
    case CompetitionType::oneVersusAll:
    case CompetitionType::formulaOne:
    case CompetitionType::battleRoyale:
    case CompetitionType::highlander: return false;
    default: return true;
    }
}

std::vector<std::int64_t> RLM_CompetizioniDettaglio::advancingCountsByDay() const {
    // A text of "4,2" gives 4 for the first day and 2 for the second.
    return integerList(ordine_passaggio_turno(), ',');
}

} // namespace drovo
