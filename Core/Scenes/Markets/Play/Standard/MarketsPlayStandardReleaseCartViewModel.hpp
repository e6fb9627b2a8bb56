/*
 * Declares the state of the release cart: the chosen players, the value typed for each, and the
 * inputs that refresh the roster or confirm the release. The selection and values are relays, so
 * the screen and the cart logic work on the same live data. The division and market ids are fixed
 * for the cart's whole life.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayStandardReleaseRepository;

// The button is disabled and the summary empty until the first roster arrives.
class CORE_EXPORT MarketsPlayStandardReleaseCartViewModel
    : public MarketsPlayKindCartModel<MarketsPlayRosterPurchaseCartCellViewModel> {
public:
    MarketsPlayStandardReleaseCartViewModel(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                            rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers,
                                            std::shared_ptr<MarketsPlayStandardReleaseRepository> repository,
                                            std::string division, std::string marketId);
    ~MarketsPlayStandardReleaseCartViewModel();

    // Inputs.
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    // Starts with an entry without a value for each selected player, so an untouched field differs
    // from a typed 0.
    const rx::BehaviorRelay<MarketsPlayStandardValues> playersValue;
    // A tap only asks for the release; whether one is sent depends on the button's enabled state
    // at that moment.
    const rx::PublishRelay<rx::Void> releaseButtonTapped;
    // Each event requests the roster again and drops the answer to a request still under way.
    const rx::PublishRelay<rx::Void> refreshRosterInfo;

    // The team's rosters; the first request goes at the first subscription.
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosterInfo() const;

    const LeagueType leagueType;
    const std::string division;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayStandardReleaseRepository> repository;
    const rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers;
    const std::string marketId;

private:
    struct Roster;
    // Shared so that the roster stream can refer to it weakly and notice when it is gone.
    std::shared_ptr<Roster> roster_;
    // Comes after the roster, so it is destroyed first and its subscriptions end while the roster
    // still exists.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
