#pragma once
// One coach of one fantasy team; keyed by league and user ("12_345").
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json { class Decoder; class Encoder; class Node; }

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
};

} // namespace drovo
