/*
 * Declares the league profile together with the child records it links to, and the methods that
 * decode it, find the current one and convert it for use outside the store. Its id is the key by
 * which the other league records refer to it.
 */
#pragma once
// The stored profile of one league.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/League.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Completamento.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Market.hpp"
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

class CORE_EXPORT RLM_Lega : public odb::Model<RLM_Lega> {
public:
    static constexpr const char* className = "RLM_Lega";
    // Primary key, so the store holds one profile per league; RLM_Lega_Admins looks profiles up by
    // it.
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text nome{this, "nome"};
    odb::Text anno_fondazione{this, "anno_fondazione"};
    odb::Text alias{this, "alias"};
    odb::Text presidente{this, "presidente"};
    // Only the last part of the logo address; league() puts the configured base URL in front.
    odb::Text logo{this, "logo"};
    odb::Link<RLM_Fantasquadre_Meta> logo_meta{this, "logo_meta"};
    odb::Bool parola_ordine{this, "parola_ordine"};
    odb::Text parola{this, "parola"};
    // 1 classic, 2 Velandra.
    odb::Int tipo{this, "tipo"};
    // Carries no league id from its own JSON; decodeJson sets it from this profile.
    odb::Link<RLM_Lega_Completamento> completamento{this, "completamento"};
    odb::List<RLM_Lega_Admins> admins{this, "admins"};
    odb::List<RLM_Competizioni> competizioni{this, "competizioni"};
    // Read from the JSON key "mer", not from the property's name.
    odb::List<RLM_Lega_Market> markets{this, "markets"};

    static std::shared_ptr<RLM_Lega> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // The profile of the league named in the stored login; null when the database cannot be
    // opened, nobody is logged in or that league is not stored.
    static std::shared_ptr<RLM_Lega> current(std::optional<odb::Database> realm = std::nullopt);

    League league() const;
    // Distinct divisions of the league's stored teams, sorted.
    std::vector<std::string> divisions() const;
    // Builds the whole divisions() list on each call, so keep the list instead when both are
    // needed.
    bool hasDivisions() const;
};

} // namespace drovo
