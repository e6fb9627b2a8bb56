/*
 * Supplies the search rules of the movements lists: typed text becomes a normalised query, names
 * are matched against it, and the outcome picks the empty view. The two search bar functions
 * switch the active relay, which MarketsPlayKindMovementsPaging observes to run its search again.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementsSearch.hpp"

#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/SearchBar.hpp"

namespace drovo {

std::optional<std::string> marketsPlayMovementsQuery(const std::optional<std::string>& text) {
    // Counts characters, not bytes. "Ma" gives no query, while "Mar" gives "mar".
    if (!text || fnd::characterCount(*text) < 3) return std::nullopt;
    return fnd::lowercased(*text);
}

bool marketsPlayNameMatches(const std::string& name, const std::string& query) {
    // Only the name is lowercased here, so the query must already be, as marketsPlayMovementsQuery
    // returns it: "art" finds "Martin", "Art" would not.
    return fnd::lowercased(name).find(query) != std::string::npos;
}

std::vector<MarketsPlayTeamsSearchCellViewModel> marketsPlayFoundTeams(const std::vector<MarketsTeam>& teams,
                                                                       const std::string& query) {
    std::vector<MarketsPlayTeamsSearchCellViewModel> found;
    for (const auto& team : teams)
        if (marketsPlayNameMatches(team.name, query)) found.push_back({team.id, team.logoURL, team.name, team.managerName});
    return found;
}

MarketsPlayEmptyViewModel marketsPlayMovementsSearchEmpty(bool isLongEnough, bool foundAny, const std::string& hint,
                                                         const std::string& noResults, const std::string& noResultsImage) {
    // Length is tested first, so a short text shows the hint whatever foundAny says. The last case
    // returns the hidden view, as rows are on screen.
    if (!isLongEnough) return {hint, "markets_placeholder_search", false};
    if (!foundAny) return {noResults, noResultsImage, false};
    return {"", "", true};
}

void marketsPlaySearchBegan(ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active) {
    active.accept(true);
    bar.setShowsCancelButton(true, true);
}

void marketsPlaySearchCancelled(ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active,
                                const std::optional<rx::PublishRelay<std::optional<std::string>>>& cleared) {
    bar.setText(std::string());
    // Clearing comes before deactivation, so the search that the active relay triggers in the
    // paging already sees the empty text and the list's own rows return.
    if (cleared) cleared->accept(std::string());
    bar.resignFirstResponder();
    active.accept(false);
    bar.setShowsCancelButton(false, true);
}

} // namespace drovo
