/*
 * Decodes a league's line-up rules in two stages: a strict one, where a failure rejects the whole
 * record, and a lenient one for the switch kind, which can only leave its field untouched.
 */
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_DrovoOpzioni_OpzioniFormazioni> RLM_DrovoOpzioni_OpzioniFormazioni::decodeJson(fnd::json::Node json,
                                                                                                   fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_DrovoOpzioni_OpzioniFormazioni>();
    JsonRecordReader r(json, d);
    r.req(o->id_lega, "id_lega").req(o->chiusura, "chiusura").values(o->moduli, "moduli");
    r.req(o->formazioniInvisibili, "formazioniInvisibili").req(o->recuperaFormazioni, "recuperaFormazioni");
    r.req(o->max_panchinari, "max_panchinari").req(o->totalePanchinari, "totalePanchinari").req(o->fissa, "fissa");
    r.values(o->panchinari, "panchinari").req(o->ordinePanchina, "ordinePanchina");
    r.req(o->sequenzaPanchina, "sequenzaPanchina");
    if (!r.ok()) return nullptr;
    // The switch kind is tolerant: absent, null or unreadable means none.
    if (const auto v = r.find("tipoSwitch")) {
        // A decoder of its own keeps an unreadable value from marking the shared decoder as
        // failed, which would spoil the surrounding decode.
        fnd::json::Decoder scratch;
        std::int64_t raw = 0;
        // Any integer is kept as it is, even one outside 2 and 3.
        if (fnd::json::Coder<std::int64_t>::decode(*v, raw, scratch)) o->switchTypeRaw = raw;
    }
    return o;
}

} // namespace drovo
