#pragma once
// The stored login: the logged-in user and the league the user is in. At most
// one record is stored; the first one is the current login, and none means
// nobody is logged in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT RLM_Login : public odb::Model<RLM_Login> {
public:
    static constexpr const char* className = "RLM_Login";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text username{this, "username"};
    odb::Text usertoken{this, "usertoken"};
    odb::Int id_lega{this, "id_lega"};
    odb::Text legatoken{this, "legatoken"};
    odb::Text tokenJWT{this, "tokenJWT"};
    // Game mode of the current league: 1 classic, 2 Velandra.
    odb::Int tipo_lega{this, "tipo_lega"};
    odb::Int id_competizione{this, "id_competizione"};
    odb::Bool is_admin{this, "is_admin"};
    odb::Bool is_superadmin{this, "is_superadmin"};
    // Competition identifiers separated by ";".
    odb::Text ordine_comp{this, "ordine_comp"};
    odb::Int id_squadra{this, "id_squadra"};
    odb::Text sendbirdToken{this, "sendbirdToken"};

    // The current league's fields, as the chosen entry of the user's league list gives them.
    struct LeagueSelection {
        std::int64_t id = 0;              // the entry's id
        std::optional<std::int64_t> tipo; // the stored league profile's tipo; none without a profile
        std::string token;                // the entry's token
        std::string jwt;                  // the entry's jwt
        std::int64_t id_squadra = 0;
        std::string ordine_comp;
        std::int64_t competitionId = 0;
        bool isAdmin = false;
        bool isSuperadmin = false;
    };

    // The first stored login, on the given handle or a new one; none without a
    // database or a stored login.
    static std::shared_ptr<RLM_Login> current(const std::optional<odb::Database>& realm = std::nullopt);

    // Login or registration: deletes every stored login (one transaction), then
    // saves a new one with the user fields given and every league field at its
    // default (a second transaction), then clears the stored players' role
    // overrides. False when the database cannot be opened; failed writes go to
    // the database error sink.
    static bool replace(std::int64_t id, const std::string& username, const std::string& usertoken,
                        const std::string& sendbirdToken);
    // Profile refresh: overwrites the current login's user fields; creates
    // nothing when nobody is logged in. False when the database cannot be opened.
    static bool updateUser(const std::string& username, const std::string& usertoken, const std::string& sendbirdToken);

    // Sets the league fields; runs inside a write transaction its caller opens
    // and commits. `tipo_lega` is 1 when no league profile is stored. The user
    // fields stay as they are.
    void setCurrentLeague(const LeagueSelection& league);
};

} // namespace drovo
