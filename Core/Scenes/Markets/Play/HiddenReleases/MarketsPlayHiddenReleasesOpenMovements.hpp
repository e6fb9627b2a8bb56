#pragma once
// The pending releases ("In svincolo"): the market's end, the user's pending
// releases page by page with the credits each gives back, and their
// withdrawal after a confirmation while the market is not closed. Every
// appearance reloads the first page.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayHiddenReleasesOpenMovementsUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsPlayRepository> playRepository;
    ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router;
};

// The kinds' list of its own rows (never searched): the paging, the overlay,
// the footer's spinner, the empty view and the toasts are the shared list's.
class CORE_EXPORT MarketsPlayHiddenReleasesOpenMovementsViewModel : public MarketsPlayKindTeamSearchListViewModel {
public:
    using Rows = std::vector<MarketsPlayMovementCellViewModel>;

    MarketsPlayHiddenReleasesOpenMovementsViewModel(rx::Observable<MarketsPlayHiddenReleasesItem> item,
                                                    std::shared_ptr<MarketsPlayMovementsListNetworkRepository> networkRepository,
                                                    MarketsPlayHiddenReleasesOpenMovementsUseCases useCases, bool isVelandra);
    ~MarketsPlayHiddenReleasesOpenMovementsViewModel() override;

    // Outputs (the inputs are the shared list's `refreshData` and `loadNext`).
    rx::Driver<Rows> dataSource() const;
    // "dd/MM - HH:mm" in the device's zone.
    rx::Driver<std::string> endDate;

private:
    struct State;
    MarketsPlayHiddenReleasesOpenMovementsViewModel(std::shared_ptr<State> state,
                                                    rx::Observable<MarketsPlayHiddenReleasesItem> item);
    static MarketsPlayKindSearchPolicy policy(const std::shared_ptr<const State>& state);
    std::shared_ptr<State> state_;
};

} // namespace drovo
