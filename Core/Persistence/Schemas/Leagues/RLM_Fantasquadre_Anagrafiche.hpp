#pragma once
// A user's first name and surname (part of the schema; nothing fills it yet).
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

class CORE_EXPORT RLM_Fantasquadre_Anagrafiche : public odb::Model<RLM_Fantasquadre_Anagrafiche> {
public:
    static constexpr const char* className = "RLM_Fantasquadre_Anagrafiche";
    odb::Int id_utente{this, "id_utente", 0, odb::primaryKey};
    odb::Text nome{this, "nome"};
    odb::Text cognome{this, "cognome"};

    static std::shared_ptr<RLM_Fantasquadre_Anagrafiche> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
