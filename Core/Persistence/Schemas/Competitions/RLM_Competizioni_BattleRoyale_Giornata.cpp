/*
 * Decodes one battle-royale day, its two day numbers and the team list under "t", and answers null
 * when the reader does not end ok.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Competizioni_BattleRoyale_Giornata> RLM_Competizioni_BattleRoyale_Giornata::decodeJson(
    fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Competizioni_BattleRoyale_Giornata>();
    JsonRecordReader r(json, d);
    r.req(o->leagueDay, "g").req(o->serieADay, "ga").list(o->teams, "t");
    return r.ok() ? o : nullptr;
}

} // namespace drovo
