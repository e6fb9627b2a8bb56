#pragma once
// One match of a calendar day; keyed by competition, match and both sides
// ("7_15_101_-1"). Side identifiers: -1 rests, -2 ghost opponent, 0 no team.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Model/Lineup/MatchTeamState.hpp"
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

class RLM_Calendario_Incontri; // complete where a match is constructed

class CORE_EXPORT RLM_Calendario_Incontri_Incontri : public odb::Model<RLM_Calendario_Incontri_Incontri> {
public:
    static constexpr const char* className = "RLM_Calendario_Incontri_Incontri";
    odb::Text pk{this, "pk", "", odb::primaryKey};
    odb::Int id{this, "id"};
    odb::Int id_competizione{this, "id_competizione"};
    odb::Int id_squadra_a{this, "id_squadra_a"};
    odb::Int id_squadra_b{this, "id_squadra_b"};
    odb::Bool riposo_a{this, "riposo_a"};
    odb::Bool riposo_b{this, "riposo_b"};
    // "2-1", home first.
    odb::Text risultato{this, "risultato"};
    odb::Text segno{this, "segno"};
    odb::Text gruppo{this, "gruppo"};
    odb::Double punti_a{this, "punti_a"};
    odb::Double punti_b{this, "punti_b"};
    // Extra time or penalties: "1-0|S" or "4-3|R"; empty otherwise.
    odb::Text risultato_SR{this, "risultato_SR"};
    odb::Int punti_cla_a{this, "punti_cla_a"};
    odb::Int punti_cla_b{this, "punti_cla_b"};
    odb::Inverse<RLM_Calendario_Incontri> calendarLinkingObject{this, "calendarLinkingObject", "incontri"};

    struct ResultTexts {
        std::string main;
        std::optional<std::string> supplementary;
    };

    static std::shared_ptr<RLM_Calendario_Incontri_Incontri> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);

    std::pair<MatchTeamState, MatchTeamState> placeholderSides() const;
    // The deciding score: after extra time, or the shoot-out score.
    std::pair<std::int64_t, std::int64_t> score() const;
    ResultTexts resultTexts() const;
    // Only on stored matches (follows the inverse links up to the competition).
    bool isWithinHighlanderCut() const;
};

} // namespace drovo

// The records the inverse links above point to, complete wherever this one is.
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
