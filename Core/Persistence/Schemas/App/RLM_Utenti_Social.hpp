/*
 * Declares a stored record made up of texts alone, which the user record keeps in its social list.
 */
#pragma once
// One linked social account of the user.
#include <cstdint>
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

class CORE_EXPORT RLM_Utenti_Social : public odb::Model<RLM_Utenti_Social> {
public:
    static constexpr const char* className = "RLM_Utenti_Social";
    // The primary key is a text here, while the user record's is an integer.
    odb::Text id{this, "id", "", odb::primaryKey};
    odb::Text provider{this, "provider"};
    odb::Text username{this, "username"};
    odb::Text picture{this, "picture"};

    // Gives null when the reader is not ok after id, username, provider and picture.
    static std::shared_ptr<RLM_Utenti_Social> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
