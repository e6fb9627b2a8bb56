#pragma once
// One competition of a league in summary form, with its standings.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Competition/CompetitionStatus.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"
#include "Platform/ObjectStore/Results.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Competizioni : public odb::Model<RLM_Competizioni> {
public:
    static constexpr const char* className = "RLM_Competizioni";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Int id_lega{this, "id_lega"};
    odb::Int giornata_fine{this, "giornata_fine"};
    odb::Text vincitore{this, "vincitore"};
    // CompetitionType raw value.
    odb::Int tipo{this, "tipo"};
    odb::Bool eliminata{this, "eliminata"};
    odb::Text nome{this, "nome"};
    odb::Int giornata_inizio{this, "giornata_inizio"};
    // Version stamp of the detail and battle-royale data.
    odb::Double state{this, "state"};
    odb::List<RLM_Competizioni_Squadre> squadre{this, "squadre"};

    std::string title() const { return nome(); }
    std::string identifier() const { return std::to_string(id()); }

    static std::shared_ptr<RLM_Competizioni> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // 0 stands for the current login's league or competition; a deleted competition gives none.
    static std::shared_ptr<RLM_Competizioni> find(std::int64_t leagueId, std::int64_t competitionId,
                                                  std::optional<odb::Database> realm = std::nullopt);
    // The league's competitions that are not deleted: those the user's order
    // names first, in that order, then the rest by name.
    static std::vector<std::shared_ptr<RLM_Competizioni>> ordered(std::int64_t leagueId,
                                                                  std::optional<odb::Database> realm = std::nullopt);
    // The current login's league's competitions in one status list at the
    // server's current matchday, sorted, as live results (they follow later
    // changes of those competitions). None without a database, a login, a
    // timer or the league's profile.
    static std::optional<odb::TypedResults<RLM_Competizioni>> competitions(CompetitionStatus status,
                                                                           std::optional<odb::Database> realm = std::nullopt);
};

} // namespace drovo
