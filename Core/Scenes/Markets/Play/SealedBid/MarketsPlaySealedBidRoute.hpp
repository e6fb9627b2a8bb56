#pragma once
// The navigation vocabulary of an open sealed-bid market. Each case carries
// what the next screen needs; the offer screen reports a new envelope to its
// opener through the relay the `offer` route carries, never through a coordinator.
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindPromiseRoute.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct MarketsPlaySealedBidRoute
    : MarketsPlayRouteCases<MarketsPlaySealedBidRoute>,
      MarketsPlayMovementRouteCases<MarketsPlaySealedBidRoute, std::shared_ptr<const MarketsPlayMovementsResponse>,
                                    MarketsPlayMovementsListType>,
      MarketsPlayKindPromiseRouteCase<MarketsPlaySealedBidRoute> {
    enum class Kind {
        offer,
        addReleasePlayer,
        teamDetail,
        playerDetail,
        movementDetail,
        offerPopup,
        rosterRules,
        myRoster,
        popup,
        main,
        rules,
        pop
    };
    Kind kind = Kind::main;
    // offer.
    std::optional<MarketsPlaySealedBidOffer> offerModel;
    std::optional<MarketsPlaySealedBidOfferResultRelay> resultRelay;
    // movementDetail.
    std::optional<MarketsPlaySealedBidMovementDetail> movementDetail;
    // offerPopup.
    std::optional<MarketsPlaySealedBidOfferSent> sent;

    static MarketsPlaySealedBidRoute offer(MarketsPlaySealedBidOffer offer, MarketsPlaySealedBidOfferResultRelay relay) {
        auto route = of(Kind::offer);
        route.offerModel = std::move(offer);
        route.resultRelay = std::move(relay);
        return route;
    }
    static MarketsPlaySealedBidRoute movementDetailOf(MarketsPlaySealedBidMovementDetail detail) {
        return with<Kind::movementDetail, &MarketsPlaySealedBidRoute::movementDetail>(std::move(detail));
    }
    static MarketsPlaySealedBidRoute offerPopup(MarketsPlaySealedBidOfferSent sent) {
        return with<Kind::offerPopup, &MarketsPlaySealedBidRoute::sent>(std::move(sent));
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::movementDetail, &MarketsPlaySealedBidRoute::movementDetail>,
                                 TaggedCase<Kind::offerPopup, &MarketsPlaySealedBidRoute::sent>>;
};

using MarketsPlaySealedBidRouter = ui::StrongRouter<MarketsPlaySealedBidRoute>;

} // namespace drovo
