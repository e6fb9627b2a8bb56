/*
 * A route is one struct with a tag and the payloads of all its cases. The factories set the tag
 * and the matching payload together, a screen sends the result through its weak router, and the
 * coordinator's prepareTransition reads the payload the tag selects.
 */
#pragma once
// The bid flow's routes: the create or raise screen as the flow's only
// screen, the release-promise picker over it, and closing the flow.
#include <optional>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionBidRoute {
    enum class Kind { create, raise, addReleasePlayer, dismiss };
    // Dismiss is the default because it needs no payload, so a route built without a factory never
    // points at an empty one.
    Kind kind = Kind::dismiss;
    std::optional<MarketsPlaySmartAuctionCreatePayload> create;
    // Not named after its case, because the static function raise already takes that name; for
    // create it is the factory that has the longer name.
    std::optional<MarketsPlaySmartAuctionRaisePayload> raising;
    std::vector<MarketsPlayReleasablePlayerViewModel> releasablePlayers;
    // Left empty, the coordinator answers the picker route with no transition.
    std::optional<MarketsPlaySelectedReleaseRelay> selectedPlayerToRelease;

    // Sets the tag alone. That is complete for dismiss; the other kinds need their own factory to
    // add the payload.
    static MarketsPlaySmartAuctionBidRoute of(Kind kind) {
        MarketsPlaySmartAuctionBidRoute route;
        route.kind = kind;
        return route;
    }
    static MarketsPlaySmartAuctionBidRoute createBid(MarketsPlaySmartAuctionCreatePayload payload) {
        auto route = of(Kind::create);
        route.create = std::move(payload);
        return route;
    }
    static MarketsPlaySmartAuctionBidRoute raise(MarketsPlaySmartAuctionRaisePayload payload) {
        auto route = of(Kind::raise);
        route.raising = std::move(payload);
        return route;
    }
    // For two players and a relay the route holds kind addReleasePlayer, both players in the given
    // order and the relay, while create and raising stay empty.
    static MarketsPlaySmartAuctionBidRoute addReleasePlayer(std::vector<MarketsPlayReleasablePlayerViewModel> players,
                                                            MarketsPlaySelectedReleaseRelay selected) {
        auto route = of(Kind::addReleasePlayer);
        route.releasablePlayers = std::move(players);
        route.selectedPlayerToRelease = std::move(selected);
        return route;
    }
    static MarketsPlaySmartAuctionBidRoute dismiss() { return of(Kind::dismiss); }
};

using MarketsPlaySmartAuctionBidRouter = ui::WeakRouter<MarketsPlaySmartAuctionBidRoute>;

} // namespace drovo
