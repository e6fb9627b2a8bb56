#pragma once
// The settings of the shirt or logo editor (shape, pattern, symbol, colours, badge, sponsor).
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

class CORE_EXPORT RLM_Fantasquadre_Meta : public odb::Model<RLM_Fantasquadre_Meta> {
public:
    static constexpr const char* className = "RLM_Fantasquadre_Meta";
    odb::Text forma{this, "forma"};
    odb::Text motivo{this, "motivo"};
    odb::Text simbolo{this, "simbolo"};
    odb::Text sponsor{this, "sponsor"};
    // RLM_Sponsor key; 0 or less: no sponsor.
    odb::Int sponsor_id{this, "sponsor_id"};
    odb::Int versione{this, "versione"};
    odb::ValueList<std::string> colori{this, "colori"};
    odb::ValueList<std::string> badge{this, "badge"};

    static std::shared_ptr<RLM_Fantasquadre_Meta> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // The form the shirt and logo editors send back.
    static void encodeJson(const RLM_Fantasquadre_Meta& record, fnd::json::Encoder& encoder);
};

} // namespace drovo
