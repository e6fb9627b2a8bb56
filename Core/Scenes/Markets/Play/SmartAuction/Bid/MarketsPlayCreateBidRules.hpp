#pragma once
// The rules behind the outputs of the screen that opens a smart auction or
// raises a bid: which amounts block confirming, how the round's end is
// written, and how a failed request that means "the round changed" is recognised.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/DefaultMarketsPlayCreateBidRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidError.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRoundModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlaySmartAuctionRaiseCompleteReason.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlaySmartAuctionRaiseUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/NetworkMarketsPlaySmartAuctionRaiseRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreateRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRaiseRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayCreateBidRules {
public:
    MarketsPlayCreateBidRules() = delete;

    // The error code of a failed request that tells the round has changed.
    static constexpr const char* roundChangedCode = "AB033";

    // Under the minimum or over the budget.
    static bool isBlocking(MarketsPlayBidError error);
    // "dd/MM/yyyy - HH:mm" in the device's zone; "" after a stream error.
    static std::string endDateText(const MarketsPlayCreateBidRoundModel& round);
    static rx::Observable<std::string> endDate(const rx::Observable<MarketsPlayCreateBidRoundModel>& round);
    // The user information's "code", else its "responseWrapperErrorIdentifier", else the numeric code.
    static std::string errorCodeText(const fnd::Error& error);
    static bool meansRoundChanged(const fnd::Error& error) { return errorCodeText(error) == roundChangedCode; }
};

// The data side of bidding on a smart auction: opening an auction on a free
// player (the round it runs in, the opening request) and raising a running
// one, with the players the user may promise for release. Requests run on a
// utility queue and answer on the main queue, one value per subscription.
class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySmartAuctionRepository;
template <MarketsCreateKeyText Key>
struct MarketsPlaySmartAuctionBidRequest;

} // namespace drovo
