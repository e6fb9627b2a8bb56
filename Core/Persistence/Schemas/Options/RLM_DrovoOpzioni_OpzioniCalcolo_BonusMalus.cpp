/*
 * Decodes the per-event scoring lists from JSON and holds the helpers that read them. position
 * turns a role into an index, valueAt reads an event list at that index, and isActive judges a
 * list as a whole. decodeJson leaves id_lega at 0.
 */
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus> RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus::decodeJson(
    fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus>();
    JsonRecordReader r(json, d);
    r.values(o->gol_segnato, "gol_segnato").values(o->gol_subito, "gol_subito");
    r.values(o->rigore_segnato, "rigore_segnato").values(o->rigore_sbagliato, "rigore_sbagliato");
    r.values(o->rigore_parato, "rigore_parato").values(o->ammonizione, "ammonizione");
    // The keys assist_soft, assist_gold, assist_inv and man_of_the_match differ from the stored
    // property names, so the keys are spelled out one by one.
    r.values(o->espulsione, "espulsione").values(o->assist, "assist").values(o->assistSoft, "assist_soft");
    r.values(o->assistGold, "assist_gold").values(o->assistInvoluntary, "assist_inv").values(o->autogol, "autogol");
    r.values(o->gol_decisivo_pareggio, "gol_decisivo_pareggio").values(o->gol_decisivo_vittoria, "gol_decisivo_vittoria");
    r.values(o->manOfTheMatch, "man_of_the_match").req(o->portiere_imbattuto, "portiere_imbattuto");
    return r.ok() ? o : nullptr;
}

// A short or empty list acts as if padded with zeros: {3, 3} at position 3 gives 0.
double RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus::valueAt(const std::vector<double>& list, std::size_t position) {
    return position < list.size() ? list[position] : 0.0;
}

bool RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus::isActive(const std::vector<double>& list) {
    // Negative elements count against positive ones: {1, -1} sums to 0 and is not active.
    double sum = 0;
    for (double x : list) sum += x;
    return sum > 0;
}

std::size_t RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus::position(PlayerRole role, std::int64_t roleSource) {
    // Goalkeepers must be settled before the role source is looked at, or source 2 would put them
    // at 1.
    if (role == PlayerRole::P || role == PlayerRole::Por) return 0;
    if (roleSource == 2) return 1;
    switch (role) {
    case PlayerRole::D: return 1;
    case PlayerRole::C: return 2;
    case PlayerRole::A: return 3;
    default: return 0;
    }
}

} // namespace drovo
