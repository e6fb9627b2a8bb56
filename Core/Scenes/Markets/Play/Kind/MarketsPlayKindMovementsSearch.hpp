#pragma once
// What the movements lists share of their search: the query (three
// characters or more, lower-cased), the found teams, the empty view while
// searching, and the search bar's begin and cancel steps.
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class SearchBar;
} // namespace ui

namespace drovo {

// The lower-cased text once it has three characters or more; none before.
CORE_EXPORT std::optional<std::string> marketsPlayMovementsQuery(const std::optional<std::string>& text);
// Whether the lower-cased name holds the lower-cased query.
CORE_EXPORT bool marketsPlayNameMatches(const std::string& name, const std::string& query);
// The teams whose names hold the query, in their order, as search rows.
CORE_EXPORT std::vector<MarketsPlayTeamsSearchCellViewModel> marketsPlayFoundTeams(const std::vector<MarketsTeam>& teams,
                                                                                   const std::string& query);
// While the search bar is active: `hint` before three characters, `noResults`
// over `noResultsImage` when nothing is found, else hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlayMovementsSearchEmpty(bool isLongEnough, bool foundAny, const std::string& hint,
                                                                     const std::string& noResults,
                                                                     const std::string& noResultsImage = "markets_placeholder_search");

// The search bar's steps, told to the list through `active` (and, where the
// list must hear that the text went, `cleared`: setting it from the program tells nobody).
CORE_EXPORT void marketsPlaySearchBegan(ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active);
CORE_EXPORT void marketsPlaySearchCancelled(ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active,
                                            const std::optional<rx::PublishRelay<std::optional<std::string>>>& cleared = std::nullopt);

} // namespace drovo
