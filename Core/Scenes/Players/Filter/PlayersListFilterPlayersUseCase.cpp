/*
 * Filters a player list by the model's tests, then sorts the kept copies by a chain of
 * comparators. execute picks the source list and reads the league type; filterPlayers does the
 * work from its arguments alone. The chain starts with the chosen criterion and goes on with role
 * and name to break ties. The inputs are never changed.
 */
#include "Core/Scenes/Players/Filter/PlayersListFilterPlayersUseCase.hpp"

#include <algorithm>
#include <functional>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

namespace {

using FilterComparator = std::function<bool(const PlayersListPlayer&, const PlayersListPlayer&)>;

// The sort chains are not strict weak orders (an undefined mark ties with
// everything, unranked roles tie with each other), so the sort must stay
// well defined for any predicate: a merge sort that takes from the right run
// only when its element comes strictly before, which also keeps it stable.
void filterPlayersMergeSort(std::vector<PlayersListPlayer>& items, const FilterComparator& before) {
    // One buffer of full size serves every pass, so the elements must be default constructible and
    // movable.
    std::vector<PlayersListPlayer> buffer(items.size());
    for (std::size_t width = 1; width < items.size(); width *= 2) {
        for (std::size_t lo = 0; lo < items.size(); lo += 2 * width) {
            // Both bounds are clamped for a short tail: with 5 items and width 2, the run at 4
            // gets mid and hi 5 and is carried over alone.
            const std::size_t mid = std::min(lo + width, items.size());
            const std::size_t hi = std::min(lo + 2 * width, items.size());
            std::size_t left = lo, right = mid, out = lo;
            // The right element is tested against the left one, so on a tie the left, earlier
            // element goes first.
            while (left < mid && right < hi)
                buffer[out++] = before(items[right], items[left]) ? std::move(items[right++]) : std::move(items[left++]);
            while (left < mid) buffer[out++] = std::move(items[left++]);
            while (right < hi) buffer[out++] = std::move(items[right++]);
        }
        // After the swap items holds the merged runs and the buffer only moved-from elements,
        // which the next pass overwrites.
        items.swap(buffer);
    }
}

// One common role is enough. A player without roles never matches, so a role filter removes him.
bool filterPlayersSharesRole(const std::vector<PlayerRole>& wanted, const std::vector<PlayerRole>& roles) {
    for (auto role : roles)
        if (std::find(wanted.begin(), wanted.end(), role) != wanted.end()) return true;
    return false;
}

FilterComparator filterPlayersRoleOrder(LeagueType leagueType) {
    if (leagueType == LeagueType::velandra) {
        // The comparator keeps a reference to this table, which must therefore outlive it.
        const auto& order = velandraOrder();
        auto rank = [&order](const PlayersListPlayer& p) -> int {
            // Only the first role counts for the order; -1 marks a player without roles or with a
            // role the table lacks.
            if (p.velandraRoles.empty()) return -1;
            auto found = order.find(p.velandraRoles.front());
            return found == order.end() ? -1 : found->second;
        };
        return [rank](const PlayersListPlayer& a, const PlayersListPlayer& b) {
            const int ra = rank(a), rb = rank(b);
            // Ranked players come first, by ascending rank. Two unranked ones give false both
            // ways, which passes the decision to the next comparator.
            return ra >= 0 && (rb < 0 || ra < rb);
        };
    }
    return [](const PlayersListPlayer& a, const PlayersListPlayer& b) {
        const auto ca = toRaw(a.classicRoles.empty() ? PlayerRole::P : a.classicRoles.front());
        const auto cb = toRaw(b.classicRoles.empty() ? PlayerRole::P : b.classicRoles.front());
        // The operands are swapped on purpose: the higher raw role value comes first. A player
        // without classic roles sorts as P.
        return cb < ca;
    };
}

// Each comparator answers "strictly before"; false in both directions means a tie. The order in
// the returned list is the order of precedence.
std::vector<FilterComparator> filterPlayersChain(const PlayersListFilterModel& filter, LeagueType leagueType) {
    const FilterComparator byName = [](const PlayersListPlayer& a, const PlayersListPlayer& b) { return a.name < b.name; };
    const FilterComparator byRole = filterPlayersRoleOrder(leagueType);
    switch (filter.sorting) {
    case PlayersListSortingCriteria::role: return {byRole, byName};
    case PlayersListSortingCriteria::name: return {byName, byRole};
    case PlayersListSortingCriteria::xevp:
        // Marks and both quotations sort from high to low, names and teams from low to high.
        return {[](const PlayersListPlayer& a, const PlayersListPlayer& b) { return a.xevQuotation > b.xevQuotation; }, byRole,
                byName};
    case PlayersListSortingCriteria::quotation:
        return {[](const PlayersListPlayer& a, const PlayersListPlayer& b) { return a.currentQuotation > b.currentQuotation; },
                byRole, byName};
    case PlayersListSortingCriteria::averageFantasyMark:
        return {
            [](const PlayersListPlayer& a, const PlayersListPlayer& b) { return a.averageFantasyMark > b.averageFantasyMark; },
            byRole, byName};
    case PlayersListSortingCriteria::championshipTeam:
        return {[](const PlayersListPlayer& a, const PlayersListPlayer& b) { return a.teamName < b.teamName; }, byRole, byName};
    case PlayersListSortingCriteria::team: {
        const std::string division = filter.division;
        // Gives a pointer into the player's own map, valid only during the comparison. An empty
        // team name counts as no owner.
        auto owner = [division](const PlayersListPlayer& p) -> const std::string* {
            auto found = p.fantaTeamName.find(division);
            return found == p.fantaTeamName.end() || found->second.empty() ? nullptr : &found->second;
        };
        return {[owner](const PlayersListPlayer& a, const PlayersListPlayer& b) {
                    const auto* x = owner(a);
                    const auto* y = owner(b);
                    // Owned players come before unowned ones, then by team name: "Alfa", "Beta",
                    // none. Two players without an owner tie.
                    return x && (!y || *x < *y);
                },
                byRole, byName};
    }
    }
    return {byRole, byName};
}

} // namespace

PlayersListFilterPlayersUseCase::PlayersListFilterPlayersUseCase(std::shared_ptr<LeagueRepository> leagueRepository)
    : leagueRepository(std::move(leagueRepository)) {}

std::vector<PlayersListPlayer> PlayersListFilterPlayersUseCase::execute(
    const std::vector<PlayersListPlayer>& players, const std::map<std::string, std::vector<PlayersListPlayer>>& releasedPlayers,
    const PlayersListFilterModel& filterModel, PlayersListType type) const {
    const auto leagueType = LeagueInfo::shared().leagueType();
    // The full list ignores the released map; the model's division then matters only to the sort
    // by team.
    if (type == PlayersListType::all) return filterPlayers(players, filterModel, leagueType);
    auto found = releasedPlayers.find(filterModel.division);
    // A division without an entry gives an empty list, not the full one.
    if (found == releasedPlayers.end()) return {};
    return filterPlayers(found->second, filterModel, leagueType);
}

std::vector<PlayersListPlayer> PlayersListFilterPlayersUseCase::filterPlayers(const std::vector<PlayersListPlayer>& source,
                                                                              const PlayersListFilterModel& filter,
                                                                              LeagueType leagueType) {
    const bool searching = filter.searchText && !filter.searchText->empty();
    // The query is folded once before the loop; names are folded the same way below, so both sides
    // compare in the same form.
    const std::string query = searching ? fnd::foldedForSearch(*filter.searchText) : std::string();
    const bool byQuotation = filter.sorting == PlayersListSortingCriteria::quotation;
    std::vector<PlayersListPlayer> kept;
    for (const auto& player : source) {
        // An empty set means no restriction, here and in the next three tests.
        if (!filter.teamsId.empty() && !filter.teamsId.contains(player.teamId)) continue;
        if (!filter.championshipsId.empty() && !filter.championshipsId.contains(player.championshipId)) continue;
        if (!filter.classicRoles.empty() && !filterPlayersSharesRole(filter.classicRoles, player.classicRoles)) continue;
        if (!filter.velandraRoles.empty() && !filterPlayersSharesRole(filter.velandraRoles, player.velandraRoles)) continue;
        // The age is an upper limit that includes itself: 23 keeps a player of 23 and drops one of
        // 24. playersListAnyAge turns the test off.
        if (filter.age != playersListAnyAge && player.age > filter.age) continue;
        // The range applies to the quotation being sorted by, and to xevQuotation under every
        // other criterion. Changing the criterion can therefore change which players are kept, not
        // just their order.
        const auto value = byQuotation ? player.currentQuotation : player.xevQuotation;
        // Both ends are included. With the model's default of 1 to 1000, a value of 0 is dropped.
        if (value < filter.range.min || value > filter.range.max) continue;
        // A match in either the player's name or the team's name is enough. This costly test comes
        // last, so it runs only for players who passed the others.
        if (searching && fnd::foldedForSearch(player.name).find(query) == std::string::npos &&
            fnd::foldedForSearch(player.teamName).find(query) == std::string::npos)
            continue;
        kept.push_back(player);
    }
    const auto chain = filterPlayersChain(filter, leagueType);
    // The first comparator that tells the two apart decides. By quotation, 20 goes before 15 at
    // once; at 20 against 20 the role decides, then the name.
    filterPlayersMergeSort(kept, [&chain](const PlayersListPlayer& a, const PlayersListPlayer& b) {
        for (const auto& comparator : chain) {
            if (comparator(a, b)) return true;
            if (comparator(b, a)) return false;
        }
        // A full tie reports "not before", so such players keep their source order.
        return false;
    });
    return kept;
}

} // namespace drovo
