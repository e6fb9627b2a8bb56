#pragma once
// The sealed-bid market's requests: the item, the free agents of a round and
// the team's envelope on a player, sending and deleting an envelope, the
// envelopes of the round, and releasing players. Every request runs on a
// utility queue and answers on the main queue; each subscription sends its
// own. An offer, deletion or release the server answers `false` is a failure
// ("general.error", 0): only `true` succeeds.
//
// The closed envelopes of a sealed-bid market: the two paged repositories and
// the list's use cases (grouping by round, finding a movement, building the
// envelope detail).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/DefaultMarketsPlaySealedBidListNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/DefaultMarketsPlaySealedBidOfferRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidReleasePlayersRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoundGroup.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsReleasesNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/NetworkMarketsPlaySealedBidPurchaseRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/NetworkMarketsPlaySealedBidRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchaseRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayMovementDetailService;
struct MarketsPlaySealedBidExistingOfferDTO;
struct MarketsPlaySealedBidMovementDTO;
struct MarketsPlaySealedBidOfferRequest;

} // namespace drovo
