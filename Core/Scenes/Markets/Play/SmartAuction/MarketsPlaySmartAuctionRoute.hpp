#pragma once
// The navigation vocabulary of an open smart-auction market and of its bid
// flow. Each case carries what the next screen needs; results go back to
// the opener through the relays the routes carry, never through a coordinator.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class PopupViewModel;
struct MarketsPlaySmartAuctionMovementsResponse;

// The auction just opened: on whom, with which opening bid.
struct MarketsPlaySmartAuctionCreated {
    MarketsPlayGenericFreeAgent freeAgent;
    std::int64_t bid = 0;
    bool operator==(const MarketsPlaySmartAuctionCreated&) const = default;
};

using MarketsPlaySmartAuctionCreateResultRelay = rx::PublishRelay<fnd::Result<MarketsPlaySmartAuctionCreated>>;
using MarketsPlaySmartAuctionRaiseCompletionRelay = rx::PublishRelay<MarketsPlaySmartAuctionRaiseCompleteReason>;
using MarketsPlaySelectedReleaseRelay = rx::BehaviorRelay<std::optional<MarketsPlayReleasablePlayer>>;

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

struct MarketsPlaySmartAuctionRoute {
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
    // teamDetail, playerDetail.
    std::shared_ptr<const MarketsPlaySmartAuctionMovementsResponse> movements;
    std::optional<MarketsTeam> team;
    std::optional<MarketsPlayer> player;
    MarketsPlaySmartAuctionMovementsListType listType = MarketsPlaySmartAuctionMovementsListType::auctions;
    std::optional<MarketsPlaySmartAuctionClosedDetail> closedDetail;
    // createPopup.
    std::optional<MarketsPlaySmartAuctionCreated> created;
    std::shared_ptr<PopupViewModel> popupViewModel;
    // rosterRules, myRoster.
    std::optional<MarketsPlayRosterInfo> rosterInfo;
    std::optional<MarketsPlayRosterOptions> rosterOptions;
    std::optional<MarketsPlayRosterUnderOptions> underOptions;

    static MarketsPlaySmartAuctionRoute of(Kind kind) {
        MarketsPlaySmartAuctionRoute route;
        route.kind = kind;
        return route;
    }
    static MarketsPlaySmartAuctionRoute createAuction(MarketsPlaySmartAuctionCreatePayload payload) {
        auto route = of(Kind::createAuction);
        route.create = std::move(payload);
        return route;
    }
    static MarketsPlaySmartAuctionRoute raise(MarketsPlaySmartAuctionRaisePayload payload) {
        auto route = of(Kind::raise);
        route.raising = std::move(payload);
        return route;
    }
    static MarketsPlaySmartAuctionRoute teamDetail(std::shared_ptr<const MarketsPlaySmartAuctionMovementsResponse> response,
                                                   MarketsTeam team, MarketsPlaySmartAuctionMovementsListType type) {
        auto route = of(Kind::teamDetail);
        route.movements = std::move(response);
        route.team = std::move(team);
        route.listType = type;
        return route;
    }
    static MarketsPlaySmartAuctionRoute playerDetail(
        std::shared_ptr<const MarketsPlaySmartAuctionMovementsResponse> response, MarketsPlayer player,
        MarketsPlaySmartAuctionMovementsListType type) {
        auto route = of(Kind::playerDetail);
        route.movements = std::move(response);
        route.player = std::move(player);
        route.listType = type;
        return route;
    }
    static MarketsPlaySmartAuctionRoute auctionDetail(MarketsPlaySmartAuctionClosedDetail detail) {
        auto route = of(Kind::auctionDetail);
        route.closedDetail = std::move(detail);
        return route;
    }
    static MarketsPlaySmartAuctionRoute createPopup(MarketsPlaySmartAuctionCreated created) {
        auto route = of(Kind::createPopup);
        route.created = std::move(created);
        return route;
    }
    static MarketsPlaySmartAuctionRoute popup(std::shared_ptr<PopupViewModel> popup) {
        auto route = of(Kind::popup);
        route.popupViewModel = std::move(popup);
        return route;
    }
    static MarketsPlaySmartAuctionRoute rosterRules(MarketsPlayRosterInfo info, MarketsPlayRosterOptions options) {
        auto route = of(Kind::rosterRules);
        route.rosterInfo = std::move(info);
        route.rosterOptions = std::move(options);
        return route;
    }
    static MarketsPlaySmartAuctionRoute myRoster(MarketsPlayRosterInfo info,
                                                 std::optional<MarketsPlayRosterUnderOptions> underOptions) {
        auto route = of(Kind::myRoster);
        route.rosterInfo = std::move(info);
        route.underOptions = std::move(underOptions);
        return route;
    }
    static MarketsPlaySmartAuctionRoute main() { return of(Kind::main); }
    static MarketsPlaySmartAuctionRoute rules() { return of(Kind::rules); }
    static MarketsPlaySmartAuctionRoute dismiss() { return of(Kind::dismiss); }
    static MarketsPlaySmartAuctionRoute pop() { return of(Kind::pop); }
};

// The bid flow's routes: the create or raise screen as the flow's only
// screen, the release-promise picker over it, and closing the flow.
struct MarketsPlaySmartAuctionBidRoute {
    enum class Kind { create, raise, addReleasePlayer, dismiss };
    Kind kind = Kind::dismiss;
    std::optional<MarketsPlaySmartAuctionCreatePayload> create;
    std::optional<MarketsPlaySmartAuctionRaisePayload> raising;
    std::vector<MarketsPlayReleasablePlayerViewModel> releasablePlayers;
    std::optional<MarketsPlaySelectedReleaseRelay> selectedPlayerToRelease;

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
    static MarketsPlaySmartAuctionBidRoute addReleasePlayer(std::vector<MarketsPlayReleasablePlayerViewModel> players,
                                                            MarketsPlaySelectedReleaseRelay selected) {
        auto route = of(Kind::addReleasePlayer);
        route.releasablePlayers = std::move(players);
        route.selectedPlayerToRelease = std::move(selected);
        return route;
    }
    static MarketsPlaySmartAuctionBidRoute dismiss() { return of(Kind::dismiss); }
};

// The bid screens hold their flow weakly.
using MarketsPlaySmartAuctionBidRouter = ui::WeakRouter<MarketsPlaySmartAuctionBidRoute>;

} // namespace drovo
