#pragma once
// What the markets screens read of the current league and of the user: read
// afresh at every call from the current-league context, the user session
// and the store; nothing is kept, nothing fails (missing data gives the
// empty value of each call).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayItem;

class MarketsLeagueRepository {
public:
    virtual ~MarketsLeagueRepository() = default;
    // The user's team's division; "A" without a login, team or division.
    virtual std::string userDivision() const = 0;
    // The league's divisions, each once, ascending.
    virtual std::vector<std::string> divisions() const = 0;
    virtual LeagueType leagueType() const = 0;
    virtual bool hasMultipleDivisions() const = 0;
    virtual bool allowsSamePlayers() const = 0;
    // By name.
    virtual std::vector<MarketsTeam> teams() const = 0;
    virtual std::vector<MarketsTeam> teams(const std::string& division) const = 0;
    // The division's teams but the user's own.
    virtual std::vector<MarketsTeam> otherTeams(const std::string& division) const = 0;
    // The stored team of that identifier, of any league.
    virtual std::optional<MarketsTeam> team(std::int64_t id) const = 0;
    virtual std::optional<MarketsTeam> userTeam() const = 0;
    virtual std::int64_t teamsCount() const = 0;
    // Players still in the championship, role (P, D, C, A), quotation of the
    // league's mode descending, name.
    virtual std::vector<MarketsPlayer> players() const = 0;
    // `players()` kept in its order when their identifier is listed.
    virtual std::vector<MarketsPlayer> players(const std::vector<std::int64_t>& ids) const = 0;
    // Players nobody of the user's division owns (only the user's own when
    // the league allows the same players in several teams), classic order.
    virtual std::vector<MarketsPlayer> freePlayers() const = 0;
    virtual std::int64_t leagueId() const = 0;
    // The under rule's age limit; none below 1 or without options.
    virtual std::optional<std::int64_t> underLimit() const = 0;
    virtual bool hasHiddenRosters() const = 0;
    virtual std::string leagueAlias() const = 0;
};

class MarketsUserRepository {
public:
    virtual ~MarketsUserRepository() = default;
    // Administrator, or else main administrator.
    virtual bool isAdmin() const = 0;
    virtual std::int64_t teamId() const = 0;
    virtual std::string userDivision() const = 0;
    virtual std::int64_t userId() const = 0;
    // An administrator looking at another division's market; never a member.
    virtual bool isOtherDivision(const MarketsPlayItem& item) const = 0;
};

class CORE_EXPORT DefaultMarketsLeagueRepository : public MarketsLeagueRepository {
public:
    std::string userDivision() const override;
    std::vector<std::string> divisions() const override;
    LeagueType leagueType() const override;
    bool hasMultipleDivisions() const override;
    bool allowsSamePlayers() const override;
    std::vector<MarketsTeam> teams() const override;
    std::vector<MarketsTeam> teams(const std::string& division) const override;
    std::vector<MarketsTeam> otherTeams(const std::string& division) const override;
    std::optional<MarketsTeam> team(std::int64_t id) const override;
    std::optional<MarketsTeam> userTeam() const override;
    std::int64_t teamsCount() const override;
    std::vector<MarketsPlayer> players() const override;
    std::vector<MarketsPlayer> players(const std::vector<std::int64_t>& ids) const override;
    std::vector<MarketsPlayer> freePlayers() const override;
    std::int64_t leagueId() const override;
    std::optional<std::int64_t> underLimit() const override;
    bool hasHiddenRosters() const override;
    std::string leagueAlias() const override;
};

class CORE_EXPORT DefaultMarketsUserRepository : public MarketsUserRepository {
public:
    bool isAdmin() const override;
    std::int64_t teamId() const override;
    std::string userDivision() const override;
    std::int64_t userId() const override;
    bool isOtherDivision(const MarketsPlayItem& item) const override;
};

} // namespace drovo
