#pragma once
// One fantasy team of a league: name, logo, shirt, roster, credits, division, coaches.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Model/League/Team.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Ruoli.hpp"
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

class RLM_Login;

class CORE_EXPORT RLM_Fantasquadre : public odb::Model<RLM_Fantasquadre> {
public:
    static constexpr const char* className = "RLM_Fantasquadre";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Int id_utente{this, "id_utente"};
    // Not in the payload: the league the team list was requested for.
    odb::Int id_lega{this, "id_lega"};
    odb::Text nome{this, "nome"};
    odb::Text nome_utente{this, "nome_utente"};
    odb::Text logo{this, "logo"};
    odb::Link<RLM_Fantasquadre_Meta> logo_meta{this, "logo_meta"};
    odb::Text maglia{this, "maglia"};
    odb::Text maglia_sponsor{this, "maglia_sponsor"};
    odb::Link<RLM_Fantasquadre_Meta> maglia_meta{this, "maglia_meta"};
    // Player identifiers separated by ";".
    odb::Text calciatori{this, "calciatori"};
    // Prices paid, position by position with calciatori.
    odb::Text costi{this, "costi"};
    odb::Bool rosa_completa{this, "rosa_completa"};
    odb::Link<RLM_Fantasquadre_Ruoli> ruoli{this, "ruoli"};
    odb::Text completamento{this, "completamento"};
    odb::Int crediti{this, "crediti"};
    odb::Text divisione{this, "divisione"};
    odb::List<RLM_Fantasquadre_All> all{this, "all"};

    struct SponsorShirtWarning {
        enum class Kind { none, shirtNotCompleted, warning };
        Kind kind = Kind::none;
        std::string text;
        bool operator==(const SponsorShirtWarning&) const = default;
    };

    // A team of the list requested for leagueId: the league comes with the
    // request, so lists of different leagues decoding at once never mix.
    static std::shared_ptr<RLM_Fantasquadre> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder, std::int64_t leagueId);
    static fnd::Result<std::vector<std::shared_ptr<RLM_Fantasquadre>>> decodeList(fnd::json::Node json, std::int64_t leagueId);

    static std::shared_ptr<RLM_Fantasquadre> find(std::int64_t id, std::optional<odb::Database> realm = std::nullopt);
    // The user's own team: the one of the stored login's `id_squadra`; none
    // without a database, a login or that team.
    static std::shared_ptr<RLM_Fantasquadre> current(std::optional<odb::Database> realm = std::nullopt);
    // The league's teams sorted by name (the member `all` holds the coaches, hence the name).
    static std::vector<std::shared_ptr<RLM_Fantasquadre>> allInLeague(std::int64_t leagueId,
                                                                      std::optional<odb::Database> realm = std::nullopt);
    // The league's teams of one division, sorted by name.
    static std::vector<std::shared_ptr<RLM_Fantasquadre>> allInLeague(std::int64_t leagueId, const std::string& division,
                                                                      std::optional<odb::Database> realm = std::nullopt);

    // Every player held by one of the user's teams: the teams of the visible
    // entries of the stored user's league list. Empty without a database, a
    // login or a user record; an entry whose team is not stored adds nothing.
    static std::set<std::int64_t> ownedPlayerIdsOfUser(std::optional<odb::Database> realm = std::nullopt);
    // The team of the list that is the login's own (`id_squadra`); none when absent.
    static std::shared_ptr<RLM_Fantasquadre> teamOfLogin(const RLM_Login& login,
                                                         const std::vector<std::shared_ptr<RLM_Fantasquadre>>& teams);
    // The teams of the list, in list order, in the division of the login's own
    // team of that list; empty when the list does not hold it.
    static std::vector<std::shared_ptr<RLM_Fantasquadre>> sameDivisionTeams(
        const RLM_Login& login, const std::vector<std::shared_ptr<RLM_Fantasquadre>>& teams);

    Team team() const;
    std::string logoURL() const;
    std::string shirtURL() const;
    std::string coachName() const;
    std::string secondCoachName() const;
    std::string coachNames() const;
    std::set<std::int64_t> playerIds() const;
    std::optional<std::int64_t> cost(std::int64_t playerId) const;
    SponsorShirtWarning sponsorShirtWarning() const;

    // Drop-down item.
    std::string title() const { return nome(); }
    std::string identifier() const { return std::to_string(id()); }
};

} // namespace drovo
