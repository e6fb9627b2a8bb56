#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListChannels.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindDeletionPolicy.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayKindDeletion {
public:
    // The channels are held weakly: the list's state that owns the deletion is often its channels.
    MarketsPlayKindDeletion(std::weak_ptr<MarketsPlayKindListChannels> channels, MarketsPlayKindDeletionPolicy policy);
    ~MarketsPlayKindDeletion();
    // Shows the popup; the first confirmation sends, a later one while it runs is dropped.
    void ask();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// A request's answer as its failure, if any.
template <class Result>
rx::Observable<std::optional<fnd::Error>> marketsPlayFailureOf(const rx::Observable<Result>& answers) {
    return answers.map([](const Result& answer) -> std::optional<fnd::Error> {
        if (answer.isFailure()) return answer.error();
        return std::nullopt;
    });
}

// A refused cancellation (the server answered false) says so plainly; other failures give the markets text.
CORE_EXPORT std::string marketsPlayDeletionErrorText(const fnd::Error& error);
// A failed page: "Errore generico " and the server's "code", or "-".
CORE_EXPORT std::string marketsPlayMovementsFailureText(const fnd::Error& error);

// What the movements lists share of their search: the query (three
// characters or more, lower-cased), the found teams, the empty view while
// searching, and the search bar's begin and cancel steps.

// The lower-cased text once it has three characters or more; none before.
CORE_EXPORT std::optional<std::string> marketsPlayMovementsQuery(const std::optional<std::string>& text);
// Whether the lower-cased name holds the lower-cased query.
CORE_EXPORT bool marketsPlayNameMatches(const std::string& name, const std::string& query);
// The teams whose names hold the query, in their order, as search rows.
CORE_EXPORT std::vector<MarketsPlayTeamsSearchCellViewModel> marketsPlayFoundTeams(const std::vector<MarketsTeam>& teams,
                                                                                   const std::string& query);
// While the search bar is active: `hint` before three characters, `noResults`
// over `noResultsImage` when nothing is found, else hidden.
CORE_EXPORT MarketsPlayEmptyViewModel
marketsPlayMovementsSearchEmpty(bool isLongEnough, bool foundAny, const std::string& hint, const std::string& noResults,
                                const std::string& noResultsImage = "markets_placeholder_search");

// The search bar's steps, told to the list through `active` (and, where the
// list must hear at once that the text went, `cleared`: the bar's text stream hears it after the pause).
CORE_EXPORT void marketsPlaySearchBegan(ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active);
CORE_EXPORT void marketsPlaySearchCancelled(
    ui::SearchBar& bar, const rx::BehaviorRelay<bool>& active,
    const std::optional<rx::PublishRelay<std::optional<std::string>>>& cleared = std::nullopt);

} // namespace drovo
