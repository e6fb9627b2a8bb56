#pragma once
// A real football player: club, championship, roles and values of both game
// modes, season averages by vote source, personal data and photo. `ruolo`
// is the current league's custom role (not part of the JSON).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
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

class CORE_EXPORT RLM_Calciatori : public odb::Model<RLM_Calciatori> {
public:
    static constexpr const char* className = "RLM_Calciatori";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text n{this, "n"};
    odb::Text n_c{this, "n_c"};
    odb::Int id_s{this, "id_s"};
    odb::Text s{this, "s"};
    odb::Text sigla{this, "sigla"};
    odb::Text camp{this, "camp"};
    odb::Int id_camp{this, "id_camp"};
    odb::Text r_f{this, "r_f"};
    odb::Text r_ma{this, "r_ma"};
    odb::Int ci_f{this, "ci_f"};
    odb::Int ci_ma{this, "ci_ma"};
    odb::Int ca_f{this, "ca_f"};
    odb::Int ca_ma{this, "ca_ma"};
    odb::Int ced{this, "ced"};
    odb::Int g_c{this, "g_c"};
    odb::Text img{this, "img"};
    odb::Text d_n{this, "d_n"};
    odb::Text naz{this, "naz"};
    odb::Text alt{this, "alt"};
    odb::Text peso{this, "peso"};
    odb::Text magl{this, "magl"};
    odb::Text pie{this, "pie"};
    odb::Double mv{this, "mv"};
    odb::Double mvA{this, "mvA"};
    odb::Double mvI{this, "mvI"};
    odb::Double mfv{this, "mfv"};
    odb::Double mfvA{this, "mfvA"};
    odb::Double mfvI{this, "mfvI"};
    odb::Text ruolo{this, "ruolo"};
    odb::Int e{this, "e"};
    odb::Text v{this, "v"};
    odb::Int xev_f{this, "xev_f"};
    odb::Int xev_ma{this, "xev_ma"};
    odb::Int pgv{this, "pgv"};
    odb::Int pgvA{this, "pgvA"};
    odb::Int pgvI{this, "pgvI"};

    static std::shared_ptr<RLM_Calciatori> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // Sets `ruolo` in the field-update form on the given handle or a new one
    // (none can be opened: nothing).
    void setRole(const std::string& role, std::optional<odb::Database> realm = std::nullopt);
    static void encodeJson(const RLM_Calciatori& record, fnd::json::Encoder& encoder);

    std::vector<PlayerRole> roles(bool velandra) const;
    // By the current league's vote source.
    std::int64_t playedGames() const;
    double averageVote() const;
    double averageFantasyVote() const;
    // XEV scaled to the current league's budget (1000 without options), halves toward zero, at least 1.
    std::int64_t price(bool velandra) const;
    std::string imageURL() const;
    // `d_n` read in UTC, then the whole years to now on the device's calendar;
    // empty when `d_n` is not a date.
    std::string ageText() const;

    // Listed players (ced 0) by r_f descending, quotation of the mode descending, then name.
    static std::vector<std::shared_ptr<RLM_Calciatori>> activePlayers(bool velandra,
                                                                      std::optional<odb::Database> realm = std::nullopt);
    // The first of them, without reading the others; none when no player is listed.
    static std::shared_ptr<RLM_Calciatori> firstActivePlayer(bool velandra, std::optional<odb::Database> realm = std::nullopt);
    // Whether any player is listed (no sorting: cheaper than asking for the first).
    static bool hasActivePlayers(std::optional<odb::Database> realm = std::nullopt);
    static std::vector<std::shared_ptr<RLM_Calciatori>> players(const std::vector<std::int64_t>& ids,
                                                                std::optional<odb::Database> realm = std::nullopt);
    static std::set<std::int64_t> notAvailablePlayerIds(bool allTeams, std::optional<odb::Database> realm = std::nullopt);
    // The stored players of one fantasy team's roster, in the database's order;
    // empty when no team has that identifier or its roster is empty.
    static std::vector<std::shared_ptr<RLM_Calciatori>> playersOfTeam(std::int64_t teamId,
                                                                      std::optional<odb::Database> realm = std::nullopt);
    // The same for the stored login's own team; empty without a login.
    static std::vector<std::shared_ptr<RLM_Calciatori>> playersOfUserTeam(std::optional<odb::Database> realm = std::nullopt);

    // Orderings; the mode is given (the current league's game mode at the caller).
    static bool isOrderedBeforeByRole(const RLM_Calciatori& a, const RLM_Calciatori& b, bool velandra);
    static bool isOrderedBeforeByRolePosition(const RLM_Calciatori& a, const RLM_Calciatori& b,
                                              const std::map<PlayerRole, std::int64_t>& positions, bool velandra);
};

} // namespace drovo
