#pragma once
// The day-by-day results of a battle-royale competition, built from the
// battle-royale reply (no JSON form of its own).
#include <memory>

#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Competizioni_BattleRoyale : public odb::Model<RLM_Competizioni_BattleRoyale> {
public:
    static constexpr const char* className = "RLM_Competizioni_BattleRoyale";
    odb::Int competitionId{this, "competitionId", 0, odb::primaryKey};
    odb::Double state{this, "state"};
    odb::List<RLM_Competizioni_BattleRoyale_Giornata> days{this, "days"};
};

} // namespace drovo
