/*
 * Folds the filter bar's actions into one filter value and gives the sort criteria their names.
 * The folding constructor starts from the member defaults and visits the actions in order, so a
 * later action overwrites what an earlier one of the same kind set. The league type decides which
 * of the two role lists a role choice fills.
 */
#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"

#include <type_traits>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"

namespace drovo {

const char* caseName(PlayersListSortingCriteria criterion) {
    switch (criterion) {
    case PlayersListSortingCriteria::role: return "role";
    case PlayersListSortingCriteria::name: return "name";
    case PlayersListSortingCriteria::xevp: return "xevp";
    case PlayersListSortingCriteria::quotation: return "quotation";
    case PlayersListSortingCriteria::averageFantasyMark: return "averageFantasyMark";
    case PlayersListSortingCriteria::championshipTeam: return "championshipTeam";
    case PlayersListSortingCriteria::team: return "team";
    }
    // Reached only for a value outside the enumeration. The switch has no default, so compilers
    // can warn when a new criterion lacks a name.
    return "";
}

// Reads the league type once and delegates, which leaves the other constructor free of shared
// state.
PlayersListFilterModel::PlayersListFilterModel(const std::vector<PlayersListFilterAction>& actions)
    : PlayersListFilterModel(actions, LeagueInfo::shared().leagueType()) {}

PlayersListFilterModel::PlayersListFilterModel(const std::vector<PlayersListFilterAction>& actions, LeagueType leagueType) {
    using A = PlayersListFilterAction;
    for (const auto& action : actions)
        std::visit(
            [&](const auto& payload) {
                using T = std::decay_t<decltype(payload)>;
                // The branch is chosen at compile time by the payload's type, so each one touches
                // only members its payload has.
                if constexpr (std::is_same_v<T, A::Search>) searchText = payload.text;
                else if constexpr (std::is_same_v<T, A::Sort>) sorting = payload.criterion;
                else if constexpr (std::is_same_v<T, A::TeamSet>) teamsId = payload.ids;
                else if constexpr (std::is_same_v<T, A::ChampionshipSet>) championshipsId = payload.ids;
                else if constexpr (std::is_same_v<T, A::RoleSet>) {
                    // Copied from a set, the roles are sorted and free of duplicates, so the same
                    // choice gives equal models whatever the order of tapping.
                    std::vector<PlayerRole> roles(payload.roles.begin(), payload.roles.end());
                    if (leagueType == LeagueType::velandra) {
                        velandraRoles = std::move(roles);
                        // Both lists are tested when filtering, so a leftover choice from the
                        // other role system would go on removing players.
                        classicRoles.clear();
                    } else {
                        classicRoles = std::move(roles);
                        velandraRoles.clear();
                    }
                } else if constexpr (std::is_same_v<T, A::Age>) age = payload.age;
                else if constexpr (std::is_same_v<T, A::Division>) division = payload.name;
                else if constexpr (std::is_same_v<T, A::Range>) range = payload.range;
            },
            action.value);
}

} // namespace drovo
