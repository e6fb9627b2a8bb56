#pragma once
// One entry of the user's league list, with the tokens of that league.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueKind.hpp"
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

class CORE_EXPORT RLM_Drovo : public odb::Model<RLM_Drovo> {
public:
    static constexpr const char* className = "RLM_Drovo";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text nome{this, "nome"};
    odb::Text alias{this, "alias"};
    odb::Int ordine{this, "ordine"};
    // Competition identifiers separated by ";".
    odb::Text ordine_comp{this, "ordine_comp"};
    odb::Bool visibile{this, "visibile"};
    odb::Text link{this, "link"};
    odb::Text logo{this, "logo"};
    odb::Text token{this, "token"};
    odb::Int id_squadra{this, "id_squadra"};
    odb::Text jwt{this, "jwt"};
    // LeagueKind raw value.
    odb::Int kind{this, "kind"};

    LeagueKind leagueKind() const { return leagueKindFromRaw(kind()).value_or(LeagueKind::standard); }

    static std::shared_ptr<RLM_Drovo> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    static std::shared_ptr<RLM_Drovo> find(std::int64_t id, std::optional<odb::Database> realm = std::nullopt);
    // The entry of the current login's league.
    static std::shared_ptr<RLM_Drovo> current(std::optional<odb::Database> realm = std::nullopt);
};

} // namespace drovo
