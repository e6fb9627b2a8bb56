#pragma once
// The calendar of one competition.
#include <cstdint>
#include <memory>

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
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

class RLM_CompetizioniDettaglio; // complete where a calendar is constructed

class CORE_EXPORT RLM_Calendario : public odb::Model<RLM_Calendario> {
public:
    static constexpr const char* className = "RLM_Calendario";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::List<RLM_Calendario_Incontri> calendario_incontri{this, "calendario_incontri"};
    odb::Inverse<RLM_CompetizioniDettaglio> competitionLinkingObject{this, "competitionLinkingObject", "calendario"};

    static std::shared_ptr<RLM_Calendario> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    static std::shared_ptr<RLM_Calendario> forCompetition(std::int64_t id);
};

} // namespace drovo

// The records the inverse links above point to, complete wherever this one is.
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
