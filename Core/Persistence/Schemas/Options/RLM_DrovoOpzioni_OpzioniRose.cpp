/*
 * Decodes a league's roster rules together with the linked record of players per role, which
 * receives its key from this parent.
 */
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_DrovoOpzioni_OpzioniRose> RLM_DrovoOpzioni_OpzioniRose::decodeJson(fnd::json::Node json,
                                                                                       fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_DrovoOpzioni_OpzioniRose>();
    JsonRecordReader r(json, d);
    r.req(o->id_lega, "id_lega").req(o->crediti, "crediti").req(o->calciatori_uguali, "calciatori_uguali");
    r.req(o->rose_invisibili, "rose_invisibili");
    // Stops before the link, because the league number copied into the child must have been read
    // properly.
    if (!r.ok()) return nullptr;
    const auto league = o->id_lega();
    // The lambda captures the number by value; for league 42 the child also gets id_lega 42.
    r.link(o->calciatori_ruolo, "calciatori_ruolo", false,
           [league](RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo& c) { c.id_lega = league; });
    r.req(o->min_rosa, "min_rosa").req(o->max_rosa, "max_rosa").req(o->fonte_ruoli, "fonte_ruoli");
    r.req(o->under_a, "under_a").req(o->under_v, "under_v");
    return r.ok() ? o : nullptr;
}

} // namespace drovo
