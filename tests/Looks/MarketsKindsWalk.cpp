// The screens of the demo league's smart auction, sealed bids, trades, token
// and quotation markets: each market's hub and the lists of its tabs, and the
// sheets a person fills in there (a new auction's bid and its raise, a sealed
// offer, a trade proposal with its credits, the token purchase, the quotation
// cart); then, through a row's menu of the markets list, the kinds' own
// screens of the wizard: the scheduled token market's exclusions and the
// players it excludes, the scheduled live auction's participants and manager,
// and the quotation market's purchases customised by team.
#include <string>
#include <vector>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {
namespace {

class MarketsKindsWalk : public LooksWalk {
protected:
    // From the tab bar through the side menu's markets list into the market's hub.
    bool openMarket(const std::string& title) {
        backToTabs();
        Screen list = openFromSideMenu("Mercati");
        for (int step = 0; step < 10 && !list.shows(title); ++step) list = run("wait 1");
        for (int step = 0; step < 4 && !list.shows(title); ++step) {
            program().run("scroll MarketsList.collectionView 450");
            list = run("wait 1");
        }
        EXPECT_TRUE(list.shows(title)) << list.text;
        return go(title, 3);
    }
    // The text of the first shown label of that identifier ("Cell.nameLabel"), "" when none.
    std::string firstText(const std::string& identifier) {
        for (const auto& line : run("dump").linesWith(identifier)) {
            const auto q = line.find('"');
            if (q != std::string::npos) return line.substr(q + 1, line.find('"', q + 1) - q - 1);
        }
        return "";
    }
    bool shows(const std::string& screen) { return run("dump").name() == screen; }
    void back() {
        program().run("back");
        run("wait 1");
    }

    // The wizard on the market of that title, through its row's menu in the
    // list's tab (the current one when `tabItem` is empty).
    bool modifyMarket(const std::string& tabItem, const std::string& title) {
        backToTabs();
        openFromSideMenu("Mercati");
        waitFor("Mercato di settembre", 10);
        if (!tabItem.empty()) go(tabItem, 3);
        Screen list = waitFor(title, 5);
        for (int step = 0; step < 4 && !list.shows(title); ++step) {
            program().run("scroll MarketsList.collectionView 450");
            list = run("wait 1");
        }
        if (!go("MarketsListCell.moreButton@" + title, 1) || !go("Modifica", 3) ||
            !shows("MarketsCreateWizardController")) {
            ADD_FAILURE() << "no wizard for " << title << "\n" << run("dump").text;
            return false;
        }
        return true;
    }
    void leaveWizard() {
        for (int i = 0; i < 5 && run("dump").name() != "MarketsListContainerController"; ++i) back();
    }

    // The token market's exclusions (a threshold and three players chosen), the list of those players, the switch.
    void tokenExclusions() {
        if (!modifyMarket("MarketsListToolbar.scheduledItem", "Gettoni di febbraio")) return;
        go("Avanti", 2);
        check("token-wizard-purchases");
        const std::string cell = "MarketsCreateWizardPlayersToExcludeCell.";
        if (go(cell + "excludePlayerButton", 2) && shows("MarketsCreateWizardPlayersSelectionsListController")) {
            check("token-excluded");
            if (go("MarketsCreateWizardPlayerSelectionListCell.cancelButton", 1)) check("token-excluded-one-removed");
            // The list goes back on a phone, and its sheet closes on a tablet.
            if (!go("MarketsCreateWizardPlayersSelectionsListController.closeButton", 1)) back();
            if (shows("MarketsCreateWizardController")) check("token-exclusions-count");
        }
        if (go(cell + "toggle", 1)) {
            check("token-exclusions-off");
            if (go(cell + "toggle", 1)) check("token-exclusions-on-anew");
        }
        leaveWizard();
    }

    // The live auction's one page, its participants' list and its manager's.
    void liveAuction() {
        if (!modifyMarket("MarketsListToolbar.scheduledItem", "Asta di Carnevale")) return;
        check("live-wizard");
        if (go("MarketsCreateWizardParticipantsCell.participantButton", 2) &&
            shows("MarketsCreateWizardParticipantsListController")) {
            check("live-participants");
            go("MarketsCreateWizardParticipantsListCell.tappableButton", 1);
            check("live-participants-one-less");
            back();
            check("live-wizard-participants-changed");
        }
        if (go("MarketsCreateWizardAuctionManagerCell.auctionManagerButton", 2) &&
            shows("MarketsCreateWizardAuctionManagerListController")) {
            check("live-manager");
            back();
        }
        leaveWizard();
    }

    // The quotation market's purchases page, its teams with purchases of their own and their search.
    void quotationTeams() {
        if (!modifyMarket("", "Mercato a quotazione")) return;
        go("Avanti", 2);
        check("quotation-wizard-purchases");
        if (go("MarketsCreateWizardPurchasesCell.customTeamsButton", 2) &&
            shows("MarketsCreateQuotationTeamsSelectionsListController")) {
            check("quotation-teams-none");
            if (go("MarketsCreateQuotationTeamsSelectionsListController.addTeamsButton", 2) &&
                shows("MarketsCreateQuotationTeamsSearchController")) {
                check("quotation-teams-search");
                if (go("MarketsCreateQuotationTeamsSearchListCell.tappableButton", 1)) check("quotation-teams-search-chosen");
                // Back to the list on a phone; on a tablet the back button of the sheet's bar.
                if (!go("Acquisti per squadra", 1)) back();
                if (shows("MarketsCreateQuotationTeamsSelectionsListController")) check("quotation-teams-one");
            }
            // The list goes back on a phone, and its sheet closes on a tablet.
            if (!go("MarketsCreateQuotationTeamsSelectionsListController.closeButton", 1)) back();
            if (shows("MarketsCreateWizardController")) check("quotation-wizard-customised");
        }
        leaveWizard();
    }


    // Checks a tab of the market's own tab bar; false when it is not there.
    bool tab(const std::string& market, const std::string& title) {
        if (!go(title, 3)) {
            ADD_FAILURE() << market << ": no tab \"" << title << "\"";
            return false;
        }
        check(market + "-" + title);
        return true;
    }
    // Closes what a sheet left on screen (its result's popup, the sheet) and returns to the hub's tab.
    void closeSheet(const std::string& closeButton) {
        for (int i = 0; i < 3; ++i) {
            const Screen now = run("dump");
            if (now.shows("Chiudi")) program().run("tap Chiudi");
            else if (!closeButton.empty() && !now.identifiers(closeButton).empty())
                program().run("tap " + closeButton);
            else break;
            run("wait 1");
        }
    }

    void smartAuction() {
        if (!openMarket("Asta smart")) return;
        check("smart-hub");
        if (tab("smart", "Apri")) {
            const std::string player = firstText("MarketsPlayGenericPurchaseCell.nameLabel");
            if (!player.empty() && go(player, 2)) {
                check("smart-create-bid");
                program().run("tap MarketsPlayAutoBidView.checkBox");
                run("wait 1");
                check("smart-create-bid-automatic");
                if (go("Crea asta", 2)) check("smart-created");
                closeSheet("MarketsPlayCreateBidController.closeButton");
            }
        }
        if (tab("smart", "In corso")) {
            const std::string player = firstText("MarketsPlaySmartAuctionListCell.playerNameLabel");
            if (!player.empty() && go(player, 2)) {
                check("smart-raise");
                closeSheet("MarketsPlaySmartAuctionRaiseController.closeButton");
            }
        }
        tab("smart", "Movimenti");
        tab("smart", "Hub");
    }

    void sealedBid() {
        if (!openMarket("Buste chiuse")) return;
        check("sealed-hub");
        if (tab("sealed", "Crea")) {
            const std::string player = firstText("MarketsPlayGenericPurchaseCell.nameLabel");
            if (!player.empty() && go(player, 2)) {
                check("sealed-offer");
                program().run("back");
                run("wait 1");
            }
        }
        tab("sealed", "Movimenti");
    }

    void trades() {
        if (!openMarket("Scambi d'autunno")) return;
        check("trades-hub");
        if (go("MarketsPlayTradesHubProposalCell.proposalView", 2) && shows("MarketsPlayTradesProposalDetailController")) {
            check("trades-received");
            program().run("back");
            run("wait 1");
        }
        if (tab("trades", "Scambia")) {
            const std::string team = firstText("MarketsPlayTradesProposeTeamCell.teamNameLabel");
            if (!team.empty() && go(team, 2) && shows("MarketsPlayTradesProposalDetailController")) {
                check("trades-proposal");
                if (go("MarketsPlayTradesProposalDetailController.senderView.playersView.selectButton", 2) &&
                    shows("MarketsPlayTradesPlayersSelectionController")) {
                    check("trades-players");
                    program().run("back");
                    run("wait 1");
                }
                program().run("back");
                run("wait 1");
            }
        }
        tab("trades", "Movimenti");
    }

    void token() {
        if (!openMarket("Mercato a gettoni")) return;
        check("token-hub");
        if (tab("token", "Acquista")) {
            const std::string player = firstText("MarketsPlayTokenPurchaseCell.nameLabel");
            if (!player.empty() && go(player, 1)) {
                check("token-purchase");
                program().run("back");
                run("wait 1");
            }
        }
        tab("token", "Movimenti");
    }

    void quotation() {
        if (!openMarket("Mercato a quotazione")) return;
        check("quotation-hub");
        if (tab("quotation", "Acquista")) {
            const std::string player = firstText("MarketsPlayQuotationPurchaseCell.nameLabel");
            if (!player.empty()) {
                go(player, 1);
                check("quotation-selected");
                if (go("MarketsPlayQuotationPurchaseController.cartButton", 2)) {
                    check("quotation-cart");
                    program().run("back");
                    run("wait 1");
                }
            }
        }
        tab("quotation", "Movimenti");
    }
};

TEST_P(MarketsKindsWalk, EveryScreenLooksAsExpected) {
    loginChecking(false);
    smartAuction();
    sealedBid();
    trades();
    token();
    quotation();
    tokenExclusions();
    liveAuction();
    quotationTeams();
    // The tablet shows some sheets beside the list rather than over it: fewer screens there.
    compareOrWrite("markets-kinds", size() == "tablet" ? 36 : 42);
}

DROVO_LOOKS_WALK(MarketsKindsWalk);

} // namespace
} // namespace drovo::tour
