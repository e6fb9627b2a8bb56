#pragma once
// A real football club.
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

struct TeamDTO;
enum class ChampionshipType;

class CORE_EXPORT RLM_Squadre : public odb::Model<RLM_Squadre> {
public:
    static constexpr const char* className = "RLM_Squadre";
    odb::Int id_s{this, "id_s", 0, odb::primaryKey};
    odb::Text s{this, "s"};
    odb::Text img{this, "img"};
    odb::Text darkImg{this, "darkImg"};
    odb::Text sigla{this, "sigla"};
    odb::Text camp{this, "camp"};
    odb::Int id_camp{this, "id_camp"};
    odb::Int id_opta{this, "id_opta"};
    odb::Text st{this, "st"};
    odb::Text all{this, "all"};

    std::string title() const { return s(); }
    std::string identifier() const { return std::to_string(id_s()); }

    static std::shared_ptr<RLM_Squadre> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    static std::shared_ptr<RLM_Squadre> fromDTO(const TeamDTO& dto);
    // The first stored club with that abbreviation, on a handle of its own.
    static std::shared_ptr<RLM_Squadre> club(const std::string& abbreviation);
    // The stored clubs of one championship (matched on `camp`), in the database's
    // order; empty without a database.
    static std::vector<std::shared_ptr<RLM_Squadre>> teams(ChampionshipType championship,
                                                           std::optional<odb::Database> realm = std::nullopt);
};

} // namespace drovo
