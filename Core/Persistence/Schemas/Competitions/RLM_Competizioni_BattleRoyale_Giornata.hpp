/*
 * Declares a day record that holds two separate day numbers and a list of team tallies.
 */
#pragma once
// One day of a battle royale with every team's tally.
#include <memory>

#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Competizioni_BattleRoyale_Giornata : public odb::Model<RLM_Competizioni_BattleRoyale_Giornata> {
public:
    static constexpr const char* className = "RLM_Competizioni_BattleRoyale_Giornata";
    // Read from "g", while serieADay comes from "ga"; neither is a primary key, so days of
    // different competitions can share the same numbers.
    odb::Int leagueDay{this, "leagueDay"};
    odb::Int serieADay{this, "serieADay"};
    odb::List<RLM_Competizioni_BattleRoyale_Giornata_Squadra> teams{this, "teams"};

    // Null when the reader fails, so a caller must check before using the day.
    static std::shared_ptr<RLM_Competizioni_BattleRoyale_Giornata> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
