/*
 * Declares the tally record of one team, five plain integers that decodeJson fills.
 */
#pragma once
// One team's tally for one battle-royale day.
#include <memory>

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

class CORE_EXPORT RLM_Competizioni_BattleRoyale_Giornata_Squadra
    : public odb::Model<RLM_Competizioni_BattleRoyale_Giornata_Squadra> {
public:
    static constexpr const char* className = "RLM_Competizioni_BattleRoyale_Giornata_Squadra";
    // Not a primary key: the same team appears again on other days, and a key would make those
    // rows collide.
    odb::Int id{this, "id"};
    odb::Int wins{this, "wins"};
    odb::Int draws{this, "draws"};
    odb::Int losses{this, "losses"};
    odb::Int points{this, "points"};

    // The record is new and not yet in a database; null stands for a failed decode.
    static std::shared_ptr<RLM_Competizioni_BattleRoyale_Giornata_Squadra> decodeJson(fnd::json::Node json,
                                                                                      fnd::json::Decoder& decoder);
};

} // namespace drovo
