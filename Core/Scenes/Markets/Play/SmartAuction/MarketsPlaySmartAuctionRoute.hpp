#pragma once
// The navigation vocabulary of an open smart-auction market and of its bid
// flow. Each case carries what the next screen needs; results go back to
// the opener through the relays the routes carry, never through a coordinator.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindPromiseRoute.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRules.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// The auction just opened: on whom, with which opening bid.
struct MarketsPlaySmartAuctionCreated {
    MarketsPlayGenericFreeAgent freeAgent;
    std::int64_t bid = 0;
    bool operator==(const MarketsPlaySmartAuctionCreated&) const = default;
};

using MarketsPlaySmartAuctionCreateResultRelay = rx::PublishRelay<fnd::Result<MarketsPlaySmartAuctionCreated>>;
using MarketsPlaySmartAuctionRaiseCompletionRelay = rx::PublishRelay<MarketsPlaySmartAuctionRaiseCompleteReason>;

// Opening an auction: the player, the bid model, the round he falls in and the relay of the outcome.
struct MarketsPlaySmartAuctionCreatePayload {
    MarketsPlayGenericFreeAgent freeAgent;
    MarketsPlayCreateBidModel bidModel;
    MarketsPlayCreateBidRoundModel roundModel;
    MarketsPlaySmartAuctionCreateResultRelay resultRelay;
};

// Raising: the running auction, the user's roster when the opener has it, the relay of how it ended.
struct MarketsPlaySmartAuctionRaisePayload {
    MarketsPlaySmartAuctionDetail auction;
    std::optional<MarketsPlayRosterInfo> rosterInfo;
    MarketsPlaySmartAuctionRaiseCompletionRelay completionRelay;
};

struct MarketsPlaySmartAuctionRoute
    : MarketsPlayRouteCases<MarketsPlaySmartAuctionRoute>,
      MarketsPlayMovementRouteCases<MarketsPlaySmartAuctionRoute, std::shared_ptr<const MarketsPlayMovementsResponse>,
                                    MarketsPlayMovementsListType> {
    enum class Kind {
        createAuction,
        raise,
        teamDetail,
        playerDetail,
        auctionDetail,
        createPopup,
        popup,
        rosterRules,
        myRoster,
        main,
        rules,
        dismiss,
        pop
    };
    Kind kind = Kind::main;
    std::optional<MarketsPlaySmartAuctionCreatePayload> create;
    std::optional<MarketsPlaySmartAuctionRaisePayload> raising;
    std::optional<MarketsPlaySmartAuctionClosedDetail> closedDetail;
    // createPopup.
    std::optional<MarketsPlaySmartAuctionCreated> created;

    static MarketsPlaySmartAuctionRoute createAuction(MarketsPlaySmartAuctionCreatePayload payload) {
        return with<Kind::createAuction, &MarketsPlaySmartAuctionRoute::create>(std::move(payload));
    }
    static MarketsPlaySmartAuctionRoute raise(MarketsPlaySmartAuctionRaisePayload payload) {
        return with<Kind::raise, &MarketsPlaySmartAuctionRoute::raising>(std::move(payload));
    }
    static MarketsPlaySmartAuctionRoute auctionDetail(MarketsPlaySmartAuctionClosedDetail detail) {
        return with<Kind::auctionDetail, &MarketsPlaySmartAuctionRoute::closedDetail>(std::move(detail));
    }
    static MarketsPlaySmartAuctionRoute createPopup(MarketsPlaySmartAuctionCreated created) {
        return with<Kind::createPopup, &MarketsPlaySmartAuctionRoute::created>(std::move(created));
    }
    static MarketsPlaySmartAuctionRoute dismiss() { return of(Kind::dismiss); }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::createAuction, &MarketsPlaySmartAuctionRoute::create>,
                                 TaggedCase<Kind::raise, &MarketsPlaySmartAuctionRoute::raising>,
                                 TaggedCase<Kind::auctionDetail, &MarketsPlaySmartAuctionRoute::closedDetail>,
                                 TaggedCase<Kind::createPopup, &MarketsPlaySmartAuctionRoute::created>>;
};

// The bid flow's routes: the create or raise screen as the flow's only
// screen, the release-promise picker over it, and closing the flow.
struct MarketsPlaySmartAuctionBidRoute : TaggedCases<MarketsPlaySmartAuctionBidRoute>,
                                         MarketsPlayKindPromiseRouteCase<MarketsPlaySmartAuctionBidRoute> {
    enum class Kind { create, raise, addReleasePlayer, dismiss };
    Kind kind = Kind::dismiss;
    std::optional<MarketsPlaySmartAuctionCreatePayload> create;
    std::optional<MarketsPlaySmartAuctionRaisePayload> raising;

    static MarketsPlaySmartAuctionBidRoute createBid(MarketsPlaySmartAuctionCreatePayload payload) {
        return with<Kind::create, &MarketsPlaySmartAuctionBidRoute::create>(std::move(payload));
    }
    static MarketsPlaySmartAuctionBidRoute raise(MarketsPlaySmartAuctionRaisePayload payload) {
        return with<Kind::raise, &MarketsPlaySmartAuctionBidRoute::raising>(std::move(payload));
    }
    static MarketsPlaySmartAuctionBidRoute dismiss() { return of(Kind::dismiss); }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::create, &MarketsPlaySmartAuctionBidRoute::create>,
                                 TaggedCase<Kind::raise, &MarketsPlaySmartAuctionBidRoute::raising>>;
};

// The bid screens hold their flow weakly.
using MarketsPlaySmartAuctionBidRouter = ui::WeakRouter<MarketsPlaySmartAuctionBidRoute>;

} // namespace drovo
