#pragma once
// The free-agents filter engine a purchase screen model owns: every free
// agent of the market, the active restrictions, the sorting and the search
// text, and the filtered, sorted list the purchase list shows. It notifies
// nobody; the owner reads after each update or batch.
//
// Not thread-safe beyond `currentFilters`: every call of one engine
// (`update`, `apply`, `searchedPlayers`) runs on its owner's one serial queue;
// rows reach the main thread as copies.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterAction.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsChampionship;
struct MarketsChampionshipTeam;

class CORE_EXPORT MarketsPlayFreeAgentsFilter {
public:
    MarketsPlayFreeAgentsFilter(LeagueType leagueType, MarketsPlayFreeAgentsSortingCriteria defaultSorting);
    ~MarketsPlayFreeAgentsFilter();
    MarketsPlayFreeAgentsFilter(const MarketsPlayFreeAgentsFilter&) = delete;
    MarketsPlayFreeAgentsFilter& operator=(const MarketsPlayFreeAgentsFilter&) = delete;

    // Replaces every free agent and filters them with what is in force.
    void update(std::vector<MarketsPlayGenericFreeAgent> players);
    // Applies the actions in order, then filters once.
    void apply(const std::vector<MarketsPlayFreeAgentsFilterAction>& actions);

    LeagueType leagueType() const { return leagueType_; }
    MarketsPlayFreeAgentsSortingCriteria defaultSorting() const { return defaultSorting_; }
    MarketsPlayFreeAgentsSortingCriteria currentSorting() const { return currentSorting_; }
    const std::optional<std::string>& searchText() const { return searchText_; }
    // A copy taken under the lock, in case order.
    std::vector<MarketsPlayFreeAgentsFilterCriteria> currentFilters() const;

    const std::vector<MarketsPlayGenericFreeAgent>& allPlayers() const { return allPlayers_; }
    // The players passing every restriction: the sorting's value descending,
    // then the first role further down the role order (none last), then the
    // name by code points after composition.
    const std::vector<MarketsPlayGenericFreeAgent>& filteredPlayers() const { return filteredPlayers_; }
    // `filteredPlayers` whose lower-cased name holds the lower-cased search
    // text (no trimming, no accent folding); all of them without a text.
    std::vector<MarketsPlayGenericFreeAgent> searchedPlayers() const;
    std::vector<MarketsPlayGenericFreeAgent> filterBySearchText(const std::optional<std::string>& text) const;

private:
    void recompute();

    struct FilterSet;
    LeagueType leagueType_;
    std::vector<MarketsPlayGenericFreeAgent> allPlayers_;
    std::vector<MarketsPlayGenericFreeAgent> filteredPlayers_;
    MarketsPlayFreeAgentsSortingCriteria defaultSorting_;
    MarketsPlayFreeAgentsSortingCriteria currentSorting_;
    std::unique_ptr<FilterSet> currentFilters_;
    std::optional<std::string> searchText_;
    // Per player of `allPlayers_`: the name composed, and lower-cased.
    std::vector<std::string> composedNames_;
    std::vector<std::string> lowercasedNames_;
    // Per player of `filteredPlayers_`: its place in `allPlayers_`.
    std::vector<std::size_t> filteredIndices_;
};

// The bounds, clubs and championships the filter bar offers.
class CORE_EXPORT MarketsPlayFreeAgentsFilterRepository {
public:
    virtual ~MarketsPlayFreeAgentsFilterRepository() = default;
    virtual PlayersListFilterRange xevpBounds() const = 0;
    virtual PlayersListFilterRange quotationBounds() const = 0;
    virtual std::vector<MarketsChampionshipTeam> championshipTeams() const = 0;
    virtual std::vector<MarketsChampionship> championships() const = 0;
};

// Over the stored players, clubs and championships; holds nothing.
class CORE_EXPORT RealmMarketsPlayFreeAgentsFilterRepository : public MarketsPlayFreeAgentsFilterRepository {
public:
    // Smallest and largest XEV value of the listed players (values of the
    // current league); 1 to 1000 without players.
    PlayersListFilterRange xevpBounds() const override;
    // The same over the current quotation; 1 to 100 without players.
    PlayersListFilterRange quotationBounds() const override;
    // In the database's order; empty when it cannot be opened.
    std::vector<MarketsChampionshipTeam> championshipTeams() const override;
    // Named by abbreviation.
    std::vector<MarketsChampionship> championships() const override;
};

} // namespace drovo
