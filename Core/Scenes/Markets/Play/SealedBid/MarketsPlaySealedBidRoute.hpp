#pragma once
// The navigation vocabulary of an open sealed-bid market. Each case carries
// what the next screen needs; the offer screen reports a new envelope to its
// opener through the relay the `offer` route carries, never through a coordinator.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRecords.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class PopupViewModel;
struct MarketsPlayMovementsResponse;

using MarketsPlaySealedBidPromiseRelay = rx::BehaviorRelay<std::optional<MarketsPlayReleasablePlayer>>;

struct MarketsPlaySealedBidRoute {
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
    // addReleasePlayer.
    std::vector<MarketsPlayReleasablePlayerViewModel> releasablePlayers;
    std::optional<MarketsPlaySealedBidPromiseRelay> selectedPlayerToRelease;
    // teamDetail, playerDetail.
    std::shared_ptr<const MarketsPlayMovementsResponse> movements;
    std::optional<MarketsTeam> team;
    std::optional<MarketsPlayer> player;
    MarketsPlayMovementsListType listType = MarketsPlayMovementsListType::movements;
    // movementDetail.
    std::optional<MarketsPlaySealedBidMovementDetail> movementDetail;
    // offerPopup.
    std::optional<MarketsPlaySealedBidOfferSent> sent;
    // popup.
    std::shared_ptr<PopupViewModel> popupViewModel;
    // rosterRules, myRoster.
    std::optional<MarketsPlayRosterInfo> rosterInfo;
    std::optional<MarketsPlayRosterOptions> rosterOptions;
    std::optional<MarketsPlayRosterUnderOptions> underOptions;

    static MarketsPlaySealedBidRoute of(Kind kind) {
        MarketsPlaySealedBidRoute route;
        route.kind = kind;
        return route;
    }
    static MarketsPlaySealedBidRoute offer(MarketsPlaySealedBidOffer offer, MarketsPlaySealedBidOfferResultRelay relay) {
        auto route = of(Kind::offer);
        route.offerModel = std::move(offer);
        route.resultRelay = std::move(relay);
        return route;
    }
    static MarketsPlaySealedBidRoute addReleasePlayer(std::vector<MarketsPlayReleasablePlayerViewModel> players,
                                                      MarketsPlaySealedBidPromiseRelay selected) {
        auto route = of(Kind::addReleasePlayer);
        route.releasablePlayers = std::move(players);
        route.selectedPlayerToRelease = std::move(selected);
        return route;
    }
    static MarketsPlaySealedBidRoute teamDetail(std::shared_ptr<const MarketsPlayMovementsResponse> response,
                                                MarketsTeam team, MarketsPlayMovementsListType type) {
        auto route = of(Kind::teamDetail);
        route.movements = std::move(response);
        route.team = std::move(team);
        route.listType = type;
        return route;
    }
    static MarketsPlaySealedBidRoute playerDetail(std::shared_ptr<const MarketsPlayMovementsResponse> response,
                                                  MarketsPlayer player, MarketsPlayMovementsListType type) {
        auto route = of(Kind::playerDetail);
        route.movements = std::move(response);
        route.player = std::move(player);
        route.listType = type;
        return route;
    }
    static MarketsPlaySealedBidRoute movementDetailOf(MarketsPlaySealedBidMovementDetail detail) {
        auto route = of(Kind::movementDetail);
        route.movementDetail = std::move(detail);
        return route;
    }
    static MarketsPlaySealedBidRoute offerPopup(MarketsPlaySealedBidOfferSent sent) {
        auto route = of(Kind::offerPopup);
        route.sent = std::move(sent);
        return route;
    }
    static MarketsPlaySealedBidRoute rosterRulesOf(MarketsPlayRosterInfo info, MarketsPlayRosterOptions options) {
        auto route = of(Kind::rosterRules);
        route.rosterInfo = std::move(info);
        route.rosterOptions = std::move(options);
        return route;
    }
    static MarketsPlaySealedBidRoute myRoster(MarketsPlayRosterInfo info,
                                              std::optional<MarketsPlayRosterUnderOptions> underOptions) {
        auto route = of(Kind::myRoster);
        route.rosterInfo = std::move(info);
        route.underOptions = std::move(underOptions);
        return route;
    }
    static MarketsPlaySealedBidRoute popup(std::shared_ptr<PopupViewModel> popup) {
        auto route = of(Kind::popup);
        route.popupViewModel = std::move(popup);
        return route;
    }
    static MarketsPlaySealedBidRoute main() { return of(Kind::main); }
    static MarketsPlaySealedBidRoute rules() { return of(Kind::rules); }
    static MarketsPlaySealedBidRoute pop() { return of(Kind::pop); }
};

using MarketsPlaySealedBidRouter = ui::StrongRouter<MarketsPlaySealedBidRoute>;

} // namespace drovo
