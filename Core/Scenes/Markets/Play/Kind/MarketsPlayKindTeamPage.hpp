#pragma once
// One team's page of a kind's movements, opened with the first page its list
// loaded: the kind's rows in the server's order, further pages at the bottom
// of the table (one ask at a time, while the repository names a next one),
// the empty view when there are none. Everything runs on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MarketsPlayKindTeamPagePolicy {
    std::function<bool()> hasNextPage;
    std::function<bool()> isLoading;
    // Every row after the next page.
    std::function<rx::Observable<MarketsPlayKindSearchPolicy::BuildRows>()> loadNextPage;
    std::string noMovementsText;
};

class CORE_EXPORT MarketsPlayKindTeamPageViewModel {
public:
    using Rows = MarketsPlayKindSearchPolicy::Rows;
    MarketsPlayKindTeamPageViewModel(MarketsPlayKindTeamPagePolicy policy, const Rows& firstPage);
    virtual ~MarketsPlayKindTeamPageViewModel();
    MarketsPlayKindTeamPageViewModel(const MarketsPlayKindTeamPageViewModel&) = delete;
    MarketsPlayKindTeamPageViewModel& operator=(const MarketsPlayKindTeamPageViewModel&) = delete;

    const rx::PublishRelay<rx::Void> loadNext;

    // Each replays its latest value (the first page's from the start).
    rx::Observable<Rows> rows() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> showActivityIndicator() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
