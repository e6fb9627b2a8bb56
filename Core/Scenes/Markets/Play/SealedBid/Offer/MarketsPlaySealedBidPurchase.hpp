#pragma once
// The "Crea" tab of a sealed-bid market: the free players of the round in
// progress whose roles the round allows, an envelope icon on the players the
// team already has an envelope on; a tap asks the team's envelope on the
// player (the newest tap wins), then opens the offer; a new envelope shows
// its popup and reloads the list. Loads only while a round runs and the tab
// is on screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOffer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

class MarketsPlaySealedBidPurchaseRepository;
struct MarketsPlaySealedBidExistingOfferDTO;

class CORE_EXPORT MarketsPlaySealedBidPurchaseUseCase {
public:
    // The free agents, in order, with a role the item's current round allows
    // (none without a current round); in a Velandra league a player counts as
    // Por or, otherwise, MOV.
    static std::vector<MarketsPlaySealedBidFreeAgent> filterForCurrentRound(
        const std::vector<MarketsPlaySealedBidFreeAgent>& freeAgents, const MarketsPlaySealedBidItem& item, bool isVelandra);
    // The team's envelope on the player in the current round; without one
    // the failure "No current round available" (0, "code" "AB033") 200 ms later.
    rx::Observable<fnd::Result<MarketsPlaySealedBidExistingOfferDTO>> existingOffer(const MarketsPlaySealedBidItem& item,
                                                                                    std::int64_t playerId) const;
    // A change of the record's envelope (1 credit without a cost), else a new one.
    MarketsPlaySealedBidOffer offer(const MarketsPlaySealedBidExistingOfferDTO& existingOffer,
                                    const MarketsPlayGenericFreeAgent& player, const MarketsCreateSealedBidRound& round,
                                    std::int64_t startingCredits) const;

    const std::shared_ptr<MarketsPlaySealedBidPurchaseRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
};

// The empty view of a state: why no envelope can be made, no results, or hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlaySealedBidPurchaseEmptyViewModel(MarketsPlaySealedBidState state,
                                                                                 bool isOtherDivision, bool isListEmpty);

class CORE_EXPORT MarketsPlaySealedBidPurchaseViewModel
    : public MarketsPlayBidPurchaseModelOf<MarketsPlaySealedBidItem, MarketsPlaySealedBidPurchaseUseCase,
                                           MarketsPlaySealedBidState, MarketsPlaySealedBidOfferResultRelay> {
public:
    MarketsPlaySealedBidPurchaseViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay,
                                          std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                          std::shared_ptr<MarketsUserRepository> userRepository,
                                          std::shared_ptr<MarketsPlaySealedBidPurchaseUseCase> useCase,
                                          std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                          std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                          MarketsPlaySealedBidRouter router);

private:
    struct State;
};

} // namespace drovo
