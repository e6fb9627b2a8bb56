// The markets' play screens: the hub of each market kind the demo league
// has, and for the markets that buy and release at once (the standard, the
// administrator's roster and the hidden releases) their tabs, the cart, the
// release pickers and the rules.
#include <string>
#include <vector>

#include "Looks/MarketsWalk.hpp"

namespace drovo::tour {
namespace {

class MarketsPlayWalk : public MarketsWalk {
protected:
    // Taps the first of the identifiers on screen that starts with `prefix`.
    bool goFirst(const std::string& prefix, int seconds = 2) {
        const auto ids = run("dump").identifiers(prefix);
        return !ids.empty() && go(ids.front(), seconds);
    }
    // Taps the text of the first shown line holding `piece` (a row's name).
    bool goText(const std::string& piece, int seconds = 2) {
        for (const auto& line : run("dump").linesWith(piece)) {
            const auto q = line.find('"');
            if (q == std::string::npos) continue;
            return go(line.substr(q + 1, line.find('"', q + 1) - q - 1), seconds);
        }
        return false;
    }

    // Leaves a cart: back on a phone; on a tablet the sheet's "Chiudi".
    void closeSheet() {
        if (!go("MarketsPlayModal.closeButton", 1)) back();
    }

    void walk() {
        loginChecking(false);
        // Every kind's hub (the standard, the roster and the hidden releases
        // with their tabs and screens further below).
        for (const std::string market :
             {"Asta smart", "Scambi d'autunno", "Mercato a quotazione", "Buste chiuse", "Mercato a gettoni"}) {
            if (openMarket(market)) check(market + "-hub");
            backToTabs();
        }

        // The standard market: its tabs, the free agents' cart and filter, the release picker.
        if (openMarket("Mercato di settembre")) {
            walkTabs("standard");
            if (go("Acquista", 3)) {
                check("standard-freeagents");
                if (goFirst("MarketsPlayFreeAgentsFilterView.filteringButton")) {
                    check("standard-filter");
                    // The filter button closes its panel again.
                    goFirst("MarketsPlayFreeAgentsFilterView.filteringButton", 1);
                }
                goText("PurchaseCell.nameLabel", 1);
                if (go("MarketsPlayStandardPurchaseController.cartButton", 3)) {
                    check("standard-cart");
                    // Closed: on a tablet it is a sheet over the market, with its own close.
                    closeSheet();
                }
            }
        }
        backToTabs();
        if (openMarket("Mercato di settembre") && go("Svincola", 3)) {
            check("standard-release");
            // The release cart: pushed on a phone, a sheet over the market on a tablet.
            goText("MarketsPlayRosterReleasablePlayersCell.playerNameLabel", 1);
            if (go("MarketsPlayStandardReleasablePlayersController.releaseButton", 3)) {
                check("standard-release-cart");
                closeSheet();
            }
        }
        backToTabs();

        // The hidden releases: the hub's tabs, the release picker and the movements.
        if (openMarket("Svincoli segreti")) {
            walkTabs("hidden");
            if (go("Svincola", 3)) {
                check("hidden-release");
                // One chosen (the button now enabled) and released: "In svincolo" lists him with his "+N" chip.
                if (goText("MarketsPlayReleasePlayersCell.playerNameLabel", 1)) {
                    check("hidden-release-chosen");
                    if (go("MarketsPlayReleasePlayersController.releaseButton", 1) && go("popup.left", 3) && go("In svincolo", 3))
                        at("hidden-released", "MarketsPlayMovementCell.winningBidLabel");
                }
            }
        }
        backToTabs();

        // The administrator's roster market (from the side menu): the teams, a
        // team's free agents, its cart.
        openFromSideMenu("Rose");
        run("wait 2");
        walkTabs("roster");
        if (goText("MarketsPlayRosterTeamsListCell.teamNameLabel", 3) || goText("TeamsListCell.teamNameLabel", 3)) {
            check("roster-team");
            goText("PurchaseCell.nameLabel", 2);
            if (go("MarketsPlayRosterPurchaseController.cartButton", 3)) {
                check("roster-cart");
                program().run("back");
                run("wait 1");
            }
            // The team's players to release, one chosen, the release cart.
            if (visit("Svincola", "roster-release", "MarketsPlayRosterReleasablePlayersController", 3)) {
                goText("MarketsPlayRosterReleasablePlayersCell.playerNameLabel", 1);
                if (visit("MarketsPlayRosterReleasablePlayersController.releaseButton", "roster-release-cart",
                          "MarketsPlayRosterReleaseCartController", 3))
                    back();
            }
        }
        backToTabs();
    }
};

TEST_P(MarketsPlayWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("markets-play", 12);
}

DROVO_LOOKS_WALK(MarketsPlayWalk);

} // namespace
} // namespace drovo::tour
