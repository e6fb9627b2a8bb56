#pragma once
// One calendar day: league day, Serie A matchday, calculated flag, matches.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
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

class RLM_Calendario; // complete where a day is constructed

class CORE_EXPORT RLM_Calendario_Incontri : public odb::Model<RLM_Calendario_Incontri> {
public:
    static constexpr const char* className = "RLM_Calendario_Incontri";
    odb::Text id{this, "id", "", odb::primaryKey};
    odb::Int giornata_lega{this, "giornata_lega"};
    odb::Int giornata_serie_a{this, "giornata_serie_a"};
    odb::Bool calcolata{this, "calcolata"};
    odb::List<RLM_Calendario_Incontri_Incontri> incontri{this, "incontri"};
    odb::Inverse<RLM_Calendario> calendarContainerLinkingObject{this, "calendarContainerLinkingObject", "calendario_incontri"};

    static std::shared_ptr<RLM_Calendario_Incontri> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);

    std::string title() const;
    std::shared_ptr<RLM_Calendario_Incontri_Incontri> match(std::int64_t teamId) const;
    // 0 stands for the current login's league or competition.
    static std::shared_ptr<RLM_Calendario_Incontri> round(std::int64_t leagueDay, std::int64_t leagueId,
                                                          std::int64_t competitionId);
    static std::shared_ptr<RLM_Calendario_Incontri> roundOfSerieADay(std::int64_t serieADay, std::int64_t leagueId,
                                                                     std::int64_t competitionId);
};

} // namespace drovo

// The records the inverse links above point to, complete wherever this one is.
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
