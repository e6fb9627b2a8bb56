#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSearchPolicy.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"

namespace drovo {

// One team's page of a kind's movements, opened with the first page its list
// loaded: the kind's rows in the server's order, further pages at the bottom
// of the table (one ask at a time, while the repository names a next one),
// the empty view when there are none. Everything runs on the main thread.
struct MarketsPlayKindTeamPagePolicy {
    std::function<bool()> hasNextPage;
    std::function<bool()> isLoading;
    // Every row after the next page.
    std::function<rx::Observable<MarketsPlayKindSearchPolicy::BuildRows>()> loadNextPage;
    std::string noMovementsText;
};

class CORE_EXPORT MarketsPlayKindTeamPageViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Rows = MarketsPlayKindSearchPolicy::Rows;
    MarketsPlayKindTeamPageViewModel(MarketsPlayKindTeamPagePolicy policy, const Rows& firstPage);
    ~MarketsPlayKindTeamPageViewModel() override;

    const rx::PublishRelay<rx::Void> loadNext;

    // Replays its latest value (the first page's from the start), as the empty view and the spinner do.
    rx::Observable<Rows> rows() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
