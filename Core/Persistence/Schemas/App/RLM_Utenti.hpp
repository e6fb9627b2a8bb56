#pragma once
// The stored profile of the logged-in user, with social accounts and league list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Persistence/Schemas/App/RLM_Utenti_Social.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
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

class CORE_EXPORT RLM_Utenti : public odb::Model<RLM_Utenti> {
public:
    static constexpr const char* className = "RLM_Utenti";
    odb::List<RLM_Utenti_Social> social{this, "social"};
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text username{this, "username"};
    odb::Text email{this, "email"};
    odb::Int confermato{this, "confermato"};
    odb::Text utente_token{this, "utente_token"};
    // Name of the favourite Serie A club.
    odb::Text squadra{this, "squadra"};
    odb::Text provincia{this, "provincia"};
    odb::Text nascita{this, "nascita"};
    odb::Text data_c{this, "data_c"};
    odb::Text data_m{this, "data_m"};
    odb::Int marketing{this, "marketing"};
    // Filled by the profile response, not by the user object itself.
    odb::Text sendbirdToken{this, "sendbirdToken"};
    odb::List<RLM_Drovo> drovo{this, "drovo"};

    static std::shared_ptr<RLM_Utenti> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    static std::shared_ptr<RLM_Utenti> current(std::optional<odb::Database> realm = std::nullopt);
    // The current user's league entries in list order; only the visible ones unless includeHidden.
    static std::vector<std::shared_ptr<RLM_Drovo>> currentUserLeagues(bool includeHidden,
                                                                      std::optional<odb::Database> realm = std::nullopt);
};

} // namespace drovo
