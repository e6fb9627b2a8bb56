#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Release/MarketsPlayPromiseRelay.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromiseList.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayReleasePromiseListViewModel {
public:
    using Rows = std::vector<MarketsPlayReleasePromiseListCellViewModel>;

    MarketsPlayReleasePromiseListViewModel(std::vector<MarketsPlayReleasablePlayerViewModel> players,
                                           MarketsPlayPromiseRelay selectedPlayer, bool isVelandra, MarketsType marketType);
    ~MarketsPlayReleasePromiseListViewModel();

    // "mkt_bid_free_promise" for sealed bids, else "mkt_auc_free_promise".
    const std::optional<std::string> analyticsIdentifier;
    rx::Driver<Rows> dataSource() const;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Driver<bool> isButtonEnabled() const;
    // The choice not yet confirmed; starts empty whatever the bid screen holds.
    const rx::BehaviorRelay<std::optional<MarketsPlayReleasablePlayer>> temporarySelectedPlayer;
    // The bid screen's relay, written only on confirmation.
    const MarketsPlayPromiseRelay selectedPlayer;

    // A tap on a row: the same player again clears the choice, another one replaces it.
    void toggle(const MarketsPlayReleasablePlayer& player) const;
    // Writes the choice into the bid screen's relay; false without one.
    bool confirm() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
