#pragma once
// One coach of one fantasy team; keyed by league and user ("12_345").
#include <cstdint>
#include <memory>
#include <optional>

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

class CORE_EXPORT RLM_Fantasquadre_All : public odb::Model<RLM_Fantasquadre_All> {
public:
    static constexpr const char* className = "RLM_Fantasquadre_All";
    odb::Text pk{this, "pk", "", odb::primaryKey};
    odb::Int id{this, "id"};
    // 0 coach, 1 second coach.
    odb::Int tipo{this, "tipo"};
    odb::Bool nota_legale{this, "nota_legale"};
    odb::Text nome{this, "nome"};

    static std::shared_ptr<RLM_Fantasquadre_All> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // The first stored entry of that user, in the store's order, on the given
    // handle or the default one; none when it cannot be opened.
    static std::shared_ptr<RLM_Fantasquadre_All> find(std::int64_t id, std::optional<odb::Database> realm = std::nullopt);
};

} // namespace drovo
