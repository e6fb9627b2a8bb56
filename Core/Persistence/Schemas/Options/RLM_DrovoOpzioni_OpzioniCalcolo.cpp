/*
 * Decodes the root of the calculation options and its seven linked records, all stamped with one
 * league id.
 */
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo> RLM_DrovoOpzioni_OpzioniCalcolo::decodeJson(fnd::json::Node json,
                                                                                             fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo>();
    JsonRecordReader r(json, d);
    r.req(o->id_lega, "id_lega");
    // The id has to be known good here, because it is about to be copied into every child.
    if (!r.ok()) return nullptr;
    // Every linked record takes the root's league, whatever its own object says.
    const auto league = o->id_lega();
    // A generic lambda, since the children are of different classes that share only an id_lega
    // field.
    auto own = [league](auto& child) { child.id_lega = league; };
    r.link(o->assegna_voto_sv, "assegna_voto_sv", true, own).link(o->bonus_malus, "bonus_malus", true, own);
    r.link(o->fonte, "fonte", true, own).link(o->modificatori, "modificatori", true, own);
    r.link(o->soglie, "soglie", true, own).link(o->sostituzioni, "sostituzioni", true, own);
    // The one link passed false where the six others pass true.
    r.link(o->sconfitta_tavolino, "sconfitta_tavolino", false, own);
    return r.ok() ? o : nullptr;
}

} // namespace drovo
