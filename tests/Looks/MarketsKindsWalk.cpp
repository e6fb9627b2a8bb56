// The screens of the demo league's smart auction, sealed bids, trades, token
// and quotation markets: each market's hub and the lists of its tabs, and the
// sheets a person fills in there (a new auction's bid and its raise, a sealed
// offer, a trade proposal with its credits, the token purchase and a second
// one refused, the quotation cart); then, through a row's menu of the markets list, the kinds' own
// screens of the wizard: the scheduled token market's exclusions and the
// players it excludes, the scheduled live auction's participants and manager,
// and the quotation market's purchases customised by team.
#include <string>
#include <vector>

#include "Looks/MarketsWalk.hpp"

namespace drovo::tour {
namespace {

class MarketsKindsWalk : public MarketsWalk {
protected:
    // The token market's exclusions (a threshold and three players chosen), the list of those players, the switch.
    void tokenExclusions() {
        if (!modifyMarket("MarketsListToolbar.scheduledItem", "Gettoni di febbraio")) return;
        go("Avanti", 2);
        check("token-wizard-purchases");
        const std::string cell = "MarketsCreateWizardPlayersToExcludeCell.";
        if (go(cell + "excludePlayerButton", 2) && on("MarketsCreateWizardPlayersSelectionsListController")) {
            check("token-excluded");
            // The players to exclude searched by name: the search's own list of results.
            const std::string field = "MarketsCreateWizardPlayersSelectionsListController.searchTextField";
            program().run("type " + field + " Ekl");
            run("wait 1");
            at("token-excluded-searched", "MarketsCreateWizardPlayersSearchController");
            program().run("clear " + field);
            run("wait 1");
            if (go("MarketsCreateWizardPlayerSelectionListCell.cancelButton", 1)) check("token-excluded-one-removed");
            // The list goes back on a phone, and its sheet closes on a tablet.
            if (!go("MarketsCreateWizardPlayersSelectionsListController.closeButton", 1)) back();
            if (on("MarketsCreateWizardController")) check("token-exclusions-count");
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
            on("MarketsCreateWizardParticipantsListController")) {
            check("live-participants");
            go("MarketsCreateWizardParticipantsListCell.tappableButton", 1);
            check("live-participants-one-less");
            back();
            check("live-wizard-participants-changed");
        }
        if (go("MarketsCreateWizardAuctionManagerCell.auctionManagerButton", 2) &&
            on("MarketsCreateWizardAuctionManagerListController")) {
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
            on("MarketsCreateQuotationTeamsSelectionsListController")) {
            check("quotation-teams-none");
            if (go("MarketsCreateQuotationTeamsSelectionsListController.addTeamsButton", 2) &&
                on("MarketsCreateQuotationTeamsSearchController")) {
                check("quotation-teams-search");
                if (go("MarketsCreateQuotationTeamsSearchListCell.tappableButton", 1)) check("quotation-teams-search-chosen");
                // Back to the list on a phone; on a tablet the back button of the sheet's bar.
                if (!go("Acquisti per squadra", 1)) back();
                if (on("MarketsCreateQuotationTeamsSelectionsListController")) check("quotation-teams-one");
            }
            // The list goes back on a phone, and its sheet closes on a tablet.
            if (!go("MarketsCreateQuotationTeamsSelectionsListController.closeButton", 1)) back();
            if (on("MarketsCreateWizardController")) check("quotation-wizard-customised");
        }
        leaveWizard();
    }

    // The text of the first shown label of that identifier other than `other`, "" when none.
    std::string otherText(const std::string& identifier, const std::string& other) {
        for (const auto& line : run("dump").linesWith("#" + identifier + " ")) {
            const auto q = line.find('"');
            if (q == std::string::npos) continue;
            const auto text = line.substr(q + 1, line.find('"', q + 1) - q - 1);
            if (text != other) return text;
        }
        return "";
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
            else if (!closeButton.empty() && !now.identifiers(closeButton).empty()) program().run("tap " + closeButton);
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
        if (go("MarketsPlayTradesHubProposalCell.proposalView", 2) && on("MarketsPlayTradesProposalDetailController")) {
            check("trades-received");
            program().run("back");
            run("wait 1");
        }
        if (tab("trades", "Scambia")) {
            const std::string team = firstText("MarketsPlayTradesProposeTeamCell.teamNameLabel");
            if (!team.empty() && go(team, 2) && on("MarketsPlayTradesProposalDetailController")) {
                check("trades-proposal");
                // Credits offered: the amount's field open, then typed.
                const std::string credits = "MarketsPlayTradesProposalDetailController.senderView.creditsView.";
                if (go(credits + "button", 1)) {
                    at("trades-credits", credits + "textField");
                    program().run("type " + credits + "textField 5");
                    go(credits + "removeCreditsButton", 1);
                }
                if (go("MarketsPlayTradesProposalDetailController.senderView.playersView.selectButton", 2) &&
                    on("MarketsPlayTradesPlayersSelectionController")) {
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
                // The purchase pressed: its outcome's toast over the popup, which its own button closes
                // if it is still up (a refusal leaves it so).
                if (go("MarketsPlayTokenPurchasePopupController.purchaseButton", 2)) {
                    check("token-purchase-pressed");
                    if (!go("MarketsPlayTokenPurchasePopupController.closeButton", 1)) program().run("back");
                } else {
                    program().run("back");
                }
                run("wait 3");
                // A second purchase for the same matchday is refused: the popup stays, its own close ends it.
                const std::string other = otherText("MarketsPlayTokenPurchaseCell.nameLabel", player);
                if (!other.empty() && go(other, 1) && go("MarketsPlayTokenPurchasePopupController.purchaseButton", 2)) {
                    if (at("token-purchase-refused", "MarketsPlayTokenPurchasePopupController"))
                        go("MarketsPlayTokenPurchasePopupController.closeButton", 1);
                    if (on("MarketsPlayTokenPurchasePopupController"))
                        ADD_FAILURE() << "the refused purchase's popup does not close\n" << run("dump").text;
                }
            }
        }
        if (tab("token", "Movimenti")) {
            // A team's purchases: its name searched, its row opened, then back to the list.
            program().run("type MarketsPlayTokenMovementsListController.searchTextField Demo");
            run("wait 2");
            if (visit("Demo FC", "token-team-movements", "MarketsPlayTokenTeamMovementsListController", 3)) {
                back(2);
                if (!showing("MarketsPlayTokenMovementsListController.tableView"))
                    ADD_FAILURE() << "a team's purchases lead back to the movements\n" << run("dump").text;
            }
        }
    }

    void quotation() {
        if (!openMarket("Mercato a quotazione")) return;
        check("quotation-hub");
        if (tab("quotation", "Acquista")) {
            // The free agents' rows are the purchase lists' shared ones.
            const std::string player = firstText("MarketsPlayGenericPurchaseCell.nameLabel");
            if (!player.empty() && go(player, 1)) {
                check("quotation-selected");
                // The cart: pushed on a phone, a sheet with its own close on a tablet.
                if (visit("MarketsPlayQuotationPurchaseController.cartButton", "quotation-cart",
                          "MarketsPlayQuotationPurchaseCartController") &&
                    !go("MarketsPlayModal.closeButton", 1))
                    back();
            } else {
                ADD_FAILURE() << "the quotation market offers no player to buy\n" << run("dump").text;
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
