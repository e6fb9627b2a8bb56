/*
 * Decodes the tally of one team from five short keys, with null for a failed read.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Competizioni_BattleRoyale_Giornata_Squadra> RLM_Competizioni_BattleRoyale_Giornata_Squadra::decodeJson(
    fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Competizioni_BattleRoyale_Giornata_Squadra>();
    JsonRecordReader r(json, d);
    // "p" holds the losses and "pc" the points; both are integers, so swapped keys would still
    // decode.
    r.req(o->id, "id").req(o->wins, "v").req(o->draws, "n").req(o->losses, "p").req(o->points, "pc");
    return r.ok() ? o : nullptr;
}

} // namespace drovo
