/*
 * Builds the coupon options of one competition from a JSON object with four short keys, answering
 * null when the reader does not end ok.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio_SchedinaOpzioni.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_CompetizioniDettaglio_SchedinaOpzioni> RLM_CompetizioniDettaglio_SchedinaOpzioni::decodeJson(
    fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_CompetizioniDettaglio_SchedinaOpzioni>();
    JsonRecordReader r(json, d);
    r.req(o->id_competizione, "id_c").req(o->costo, "co").req(o->montepremi, "m").req(o->modalita, "mod");
    return r.ok() ? o : nullptr;
}

} // namespace drovo
