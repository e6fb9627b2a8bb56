/*
 * Declares a record of four integers that is decoded from JSON as one unit.
 */
#pragma once
// Roster players of a fantasy team per classic role.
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

// Declares neither a primary key nor a team id, so the record itself does not tell which team its
// numbers belong to; that is known only from whatever refers to it.
class CORE_EXPORT RLM_Fantasquadre_Ruoli : public odb::Model<RLM_Fantasquadre_Ruoli> {
public:
    static constexpr const char* className = "RLM_Fantasquadre_Ruoli";
    odb::Int p{this, "p"};
    odb::Int d{this, "d"};
    odb::Int c{this, "c"};
    odb::Int a{this, "a"};

    static std::shared_ptr<RLM_Fantasquadre_Ruoli> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
