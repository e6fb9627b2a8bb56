#pragma once
// The view model of the hub every market kind opens, over the kind's policy:
// the shared sections of each item its relay holds (the kind's own rows while
// the market runs in the user's division), the reloads at every appearance
// but the first, and the shared cells' actions as the kind's routes (the
// market's rules and leaving at once, the roster rules and the user's roster
// once the team's roster has loaded; a newer action replaces one still
// loading, a failed load drops it).
#include <functional>
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

// What a kind brings to its hub's view model (the templates of
// MarketsPlayKindHubPolicy.hpp build it from the kind's relay and router).
struct MarketsPlayKindHubPolicy {
    // Every item the kind's relay holds, as the base type.
    rx::Observable<std::shared_ptr<const MarketsPlayItem>> items;
    // Binds the item's reloads to the appearances handed to it.
    std::function<rx::Disposable(const rx::PublishRelay<rx::Void>&)> reloads;
    // The kind's own sections of an item of the kind.
    std::function<std::vector<MarketsPlayHubSection>(const MarketsPlayItem&)> kindSections;
    // The kind's own state card (from the market's state and whether it is
    // another division's); the shared card without it.
    std::function<MarketsPlayHubCellType(const MarketsPlayItem&, const MarketsPlayHubSectionsContext&, MarketsPlayGenericState, bool)>
        stateRow;
    // Opens a route on the kind's coordinator.
    std::function<void(const MarketsPlayHubRoute&)> open;
};

class CORE_EXPORT MarketsPlayKindHubViewModel {
public:
    MarketsPlayKindHubViewModel(MarketsPlayKindHubPolicy policy, std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                std::shared_ptr<MarketsUserRepository> userRepository,
                                std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase);
    virtual ~MarketsPlayKindHubViewModel();
    MarketsPlayKindHubViewModel(const MarketsPlayKindHubViewModel&) = delete;
    MarketsPlayKindHubViewModel& operator=(const MarketsPlayKindHubViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // The sections of every item of the relay; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;
    std::vector<MarketsPlayHubSection> sections(const MarketsPlayItem& item) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;

protected:
    rx::DisposeBag disposeBag_;

private:
    MarketsPlayKindHubPolicy policy_;
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
};

} // namespace drovo
