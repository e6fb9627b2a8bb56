// The markets' screens that show once something happened in them, with every
// tab of each kind: the smart auction and the sealed bids with their purchase
// lists' summaries open and release promises on, their promise pickers, the
// popups of a new auction and of a new envelope, an auction closed on the
// clock and its detail, an envelope and its round closed and the envelope's
// detail, the movements searched by team; the trades' team chooser searched,
// a proposal sent and its popup, the proposals lists and a team's accepted
// trades; a token purchase and a team's purchases; the hidden releases' tabs.
#include <string>

#include "Looks/MarketsWalk.hpp"

namespace drovo::tour {
namespace {

constexpr std::int64_t minute = 60000;

class MarketsAuctionsWalk : public MarketsWalk {
protected:
    // Closes what a bid sheet left on screen (its result's popup, the sheet).
    void closeSheet(const std::string& closeButton) {
        for (int i = 0; i < 3; ++i) {
            const Screen now = run("dump");
            if (now.shows("Chiudi")) program().run("tap Chiudi");
            else if (!now.identifiers(closeButton).empty()) program().run("tap " + closeButton);
            else break;
            run("wait 1");
        }
    }
    // The release promise's picker of a bid sheet, one player chosen.
    void promisePicker(const std::string& step) {
        if (!visit("MarketsPlayReleasePromiseView.buttonContainer", step + "-promises",
                   "MarketsPlayReleasePromiseListController"))
            return;
        // A player chosen (a row tapped by its name), the choice confirmed.
        const std::string promised = firstText("MarketsPlayReleasePromiseListCell.playerNameLabel");
        if (!promised.empty() && go(promised, 1)) check(step + "-promised");
        go("MarketsPlayReleasePromiseListController.button", 1);
    }
    // The market's movements searched by the user's team and its detail.
    void searchedTeam(const std::string& step, const std::string& field, const std::string& detail) {
        program().run("type " + field + " Dem");
        run("wait 1");
        if (!at(step + "-search", field)) return;
        if (visit("Demo FC", step + "-team", detail)) backToHub();
        program().run("clear " + field);
    }

    // The purchase list's summary opened by its button over the list, then closed.
    void summary(const std::string& step, const std::string& screen) {
        if (!go(screen + ".summaryButton", 1)) return;
        at(step, "MarketsPlaySummaryView.creditsContainer");
        go(screen + ".summaryButton", 1);
    }

    void smartAuction() {
        if (!openMarket("Asta smart")) return;
        walkTabs("smart");
        if (!go("Apri", 2)) return;
        summary("smart-summary", "MarketsPlaySmartAuctionPurchaseController");
        const std::string player = firstText("MarketsPlayGenericPurchaseCell.nameLabel");
        if (player.empty() || !visit(player, "smart-create", "MarketsPlayCreateBidController")) return;
        promisePicker("smart-create");
        if (visit("Crea asta", "smart-created", "MarketsPlaySmartAuctionCreatePopupController"))
            closeSheet("MarketsPlayCreateBidController.closeButton");
        closeSheet("MarketsPlayCreateBidController.closeButton");
        // A minute after the last bid the auction ends (the other team may
        // answer half a minute after the user's bid first).
        run("wait 200");
        if (!go("Movimenti", 3)) return;
        // The first closed auction (the other team opens auctions of its own too).
        if (!at("smart-movements-closed", "MarketsPlayMovementCell.playerNameLabel")) return;
        if (visit(firstText("MarketsPlayMovementCell.playerNameLabel"), "smart-closed-auction",
                  "MarketsPlaySmartAuctionMovementsAuctionDetailController"))
            backToHub();
        searchedTeam("smart-movements", "MarketsPlayMovementsList.searchTextField",
                     "MarketsPlaySmartAuctionMovementDetailController");
    }

    void sealedBids() {
        if (!openMarket("Buste chiuse")) return;
        walkTabs("sealed");
        if (!go("Crea", 2)) return;
        summary("sealed-summary", "MarketsPlaySealedBidPurchaseController");
        const std::string player = firstText("MarketsPlayGenericPurchaseCell.nameLabel");
        if (player.empty() || !visit(player, "sealed-offer", "MarketsPlaySealedBidOfferController")) return;
        promisePicker("sealed-offer");
        if (visit("MarketsPlaySealedBidOfferController.button", "sealed-offered", "MarketsPlaySealedBidOfferPopupController"))
            closeSheet("MarketsPlaySealedBidOfferController.closeButton");
        closeSheet("MarketsPlaySealedBidOfferController.closeButton");
        for (const auto& tab : playTabs())
            if (tab == "Buste" && go(tab, 2)) at("sealed-envelopes", "MarketsPlaySealedBidListCell.playerNameLabel");
        // The round closes on the clock: its envelopes are opened.
        run("wait 200");
        if (!go("Movimenti", 3)) return;
        at("sealed-movements-closed", "MarketsPlaySealedBidMovementsListController.tableView");
        if (visit(player, "sealed-envelope", "MarketsPlaySealedBidMovementDetailController")) backToHub();
        searchedTeam("sealed-movements", "MarketsPlaySealedBidMovementsListController.searchTextField",
                     "MarketsPlaySealedBidMovementDetailsController");
    }
};

TEST_P(MarketsAuctionsWalk, EveryScreenLooksAsExpected) {
    // Release promises on; an auction ends a minute after its last bid; the
    // sealed bids' one round ends in two to three minutes.
    const auto now = sample::SampleBackend::now();
    changeMarkets([&](sample::MarketBook& book) {
        book.market("m-102")["tmout"] = 1;
        book.market("m-102")["pfree"] = 2;
        book.market("m-106")["pfree"] = 2;
        book.market("m-106")["rnds"] = nlohmann::json::array({{{"id", "b-walk"},
                                                               {"sDate", sample::marketDate(now - 60 * minute)},
                                                               {"eDate", sample::marketDate((now / minute + 3) * minute)}}});
    });
    loginChecking(false);
    // The sealed bids first: their round closes on the clock a few minutes
    // from now, and the smart auction's wait for its auction to end would
    // outlast it.
    sealedBids();
    smartAuction();
    compareOrWrite("markets-auctions", 16);
}

DROVO_LOOKS_WALK(MarketsAuctionsWalk);

class MarketsTradesWalk : public MarketsAuctionsWalk {
protected:
    void trades() {
        if (!openMarket("Scambi d'autunno")) return;
        walkTabs("trades");
        if (go("Scambia", 2)) {
            const std::string field = "MarketsPlayTradesProposeSearchView.searchTextField";
            program().run("type " + field + " a");
            run("wait 1");
            at("trades-chooser-searched", field);
            program().run("clear " + field);
            run("wait 1");
            const std::string team = firstText("MarketsPlayTradesProposeTeamCell.teamNameLabel");
            if (!team.empty() && visit(team, "trades-proposal", "MarketsPlayTradesProposalDetailController")) {
                const std::string side = "MarketsPlayTradesProposalDetailController.receiverView.playersView.selectButton";
                if (visit(side, "trades-asked", "MarketsPlayTradesPlayersSelectionController")) {
                    go(firstText("MarketsTradesPlayersSelectionCell.playerName"), 1);
                    if (!go("MarketsPlayTradesPlayersSelectionController.selectButton", 2)) back();
                }
                if (visit("Proponi", "trades-sent", "MarketsPlayTradesProposalPopupController")) go("Chiudi", 1);
                backToHub();
            }
        }
        if (go("Movimenti", 2))
            searchedTeam("trades-movements", "MarketsPlayTradesMovementsList.searchTextField",
                         "MarketsPlayTradesTeamMovementsController");
    }

    void token() {
        if (!openMarket("Mercato a gettoni")) return;
        walkTabs("token");
        if (go("Acquista", 2)) {
            const std::string player = firstText("MarketsPlayTokenPurchaseCell.nameLabel");
            if (!player.empty() && visit(player, "token-purchase", "MarketsPlayTokenPurchasePopupController"))
                go("MarketsPlayTokenPurchasePopupController.purchaseButton", 2);
            backToHub();
        }
        if (go("Movimenti", 2)) {
            at("token-movements-bought", "MarketsPlayTokenMovementCell.playerNameLabel");
            searchedTeam("token-movements", "MarketsPlayTokenMovementsListController.searchTextField",
                         "MarketsPlayTokenTeamMovementsListController");
        }
    }

    void hiddenReleases() {
        if (!openMarket("Svincoli segreti")) return;
        walkTabs("hidden");
    }
};

TEST_P(MarketsTradesWalk, EveryScreenLooksAsExpected) {
    loginChecking(false);
    trades();
    token();
    hiddenReleases();
    compareOrWrite("markets-trades", 16);
}

DROVO_LOOKS_WALK(MarketsTradesWalk);

} // namespace
} // namespace drovo::tour
