#pragma once
// The players list's filter as one immutable value, the actions the filter
// bar folds into it, the value range, the sort criteria and the list kinds.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterValues.hpp"
#include "CoreExport.hpp"

namespace drovo {

// `released` lists the players no team of a division owns, `all` every player.
enum class PlayersListType { released, all };

// The filter sections the bar may offer, in display order.
enum class PlayersListFilters { division, teams, championships, classicRoles, velandraRoles, range, age };

enum class PlayersListSortingCriteria { role, name, xevp, quotation, averageFantasyMark, championshipTeam, team };

inline constexpr std::array<PlayersListSortingCriteria, 7> allPlayersListSortingCriteria = {
    PlayersListSortingCriteria::role,
    PlayersListSortingCriteria::name,
    PlayersListSortingCriteria::xevp,
    PlayersListSortingCriteria::quotation,
    PlayersListSortingCriteria::averageFantasyMark,
    PlayersListSortingCriteria::championshipTeam,
    PlayersListSortingCriteria::team};

// The case name as declared ("averageFantasyMark").
CORE_EXPORT const char* caseName(PlayersListSortingCriteria criterion);

// One choice of the bar; the payload says which field it sets.
struct PlayersListFilterAction {
    struct Search {
        std::optional<std::string> text;
        bool operator==(const Search&) const = default;
    };
    struct Sort {
        PlayersListSortingCriteria criterion;
        bool operator==(const Sort&) const = default;
    };
    struct TeamSet {
        std::set<std::int64_t> ids;
        bool operator==(const TeamSet&) const = default;
    };
    struct ChampionshipSet {
        std::set<std::int64_t> ids;
        bool operator==(const ChampionshipSet&) const = default;
    };
    struct RoleSet {
        std::set<PlayerRole> roles;
        bool operator==(const RoleSet&) const = default;
    };
    struct Age {
        std::int64_t age;
        bool operator==(const Age&) const = default;
    };
    struct Division {
        std::string name;
        bool operator==(const Division&) const = default;
    };
    struct Range {
        PlayersListFilterRange range;
        bool operator==(const Range&) const = default;
    };
    struct Reset {
        bool operator==(const Reset&) const = default;
    };

    std::variant<Search, Sort, TeamSet, ChampionshipSet, RoleSet, Age, Division, Range, Reset> value;
    bool operator==(const PlayersListFilterAction&) const = default;

    static PlayersListFilterAction search(std::optional<std::string> text) { return {Search{std::move(text)}}; }
    static PlayersListFilterAction sort(PlayersListSortingCriteria c) { return {Sort{c}}; }
    static PlayersListFilterAction team(std::set<std::int64_t> ids) { return {TeamSet{std::move(ids)}}; }
    static PlayersListFilterAction championship(std::set<std::int64_t> ids) { return {ChampionshipSet{std::move(ids)}}; }
    static PlayersListFilterAction role(std::set<PlayerRole> roles) { return {RoleSet{std::move(roles)}}; }
    static PlayersListFilterAction age(std::int64_t value) { return {Age{value}}; }
    static PlayersListFilterAction division(std::string name) { return {Division{std::move(name)}}; }
    static PlayersListFilterAction range(PlayersListFilterRange r) { return {Range{r}}; }
    static PlayersListFilterAction reset() { return {Reset{}}; }
};

struct CORE_EXPORT PlayersListFilterModel {
    PlayersListSortingCriteria sorting = PlayersListSortingCriteria::role;
    std::set<std::int64_t> teamsId;
    std::set<std::int64_t> championshipsId;
    std::vector<PlayerRole> classicRoles;
    std::vector<PlayerRole> velandraRoles;
    std::int64_t age = playersListAnyAge;
    PlayersListFilterRange range{1, 1000};
    std::string division = "A";
    // Absent and empty both mean no search, yet they are different models.
    std::optional<std::string> searchText;

    PlayersListFilterModel() = default;
    // The defaults, then each action in order (the last of a kind wins); a
    // role set goes to the role list of the current league's role system
    // (read from `LeagueInfo` once) and empties the other.
    explicit PlayersListFilterModel(const std::vector<PlayersListFilterAction>& actions);
    PlayersListFilterModel(const std::vector<PlayersListFilterAction>& actions, LeagueType leagueType);

    bool operator==(const PlayersListFilterModel&) const = default;
};

} // namespace drovo
