// What each market's hub opens besides its tabs: the market's rules (its info
// button), the user's roster (the players' count) and the roster's rules
// popup (the roles' summary), for every kind the demo league runs but the
// token market (whose hub has neither); the quotation market's purchases left
// to each team (its rules' row, a team searched, its popup); and the
// movements searched by team and by player, each leading to its own movements.
#include <string>
#include <vector>

#include "Looks/MarketsWalk.hpp"

namespace drovo::tour {
namespace {

class MarketsHubWalk : public MarketsWalk {
protected:
    void hubPages(const std::string& market, const std::string& step, const std::string& infoButton) {
        if (!openMarket(market)) return;
        if (!at(step + "-hub", infoButton)) return;
        if (visit(infoButton, step + "-rules", "MarketsPlayRulesController")) {
            if (step == "quotation") quotationPurchases();
            backToHub();
        }
        if (visit("MarketsPlaySummaryView.playersCountContainer", step + "-my-roster", "MarketsPlayMyRosterController"))
            backToHub();
        if (visit("MarketsPlaySummaryView.rosterSummaryView", step + "-roster-rules", "MarketsPlayRosterRulesController"))
            backToHub();
    }

    // From the quotation rules' purchases row: the teams' list, one searched, its popup.
    void quotationPurchases() {
        const std::string list = "MarketsPlayQuotationRulesAvailablePurchasesController";
        if (!visit("MarketsPlayRulesQuotationPurchasesCell.label", "quotation-purchases", list)) return;
        program().run("type " + list + ".searchTextField Dem");
        run("wait 1");
        if (!at("quotation-purchases-searched", list)) return;
        const std::string popup = "MarketsPlayQuotationRulesAvailablePurchasesPopupController";
        if (visit("MarketsPlayQuotationRulesAvailablePurchasesCell.teamNameLabel", "quotation-purchases-popup", popup))
            go(popup + ".closeButton", 1);
    }

    // The standard market's movements searched: a team's, then a player's.
    void searchedMovements() {
        if (!openMarket("Mercato di settembre") || !go("Movimenti", 2)) return;
        const std::string field = "MarketsPlayMovementsList.searchTextField";
        program().run("type " + field + " Dem");
        run("wait 1");
        if (!at("movements-team-search", "MarketsPlayTeamsSearchCell.teamNameLabel")) return;
        if (visit("MarketsPlayTeamsSearchCell.teamNameLabel", "movements-team", "MarketsPlayMovementDetailController"))
            backToHub();
        program().run("clear " + field);
        program().run("type " + field + " Eklund");
        run("wait 1");
        if (!at("movements-player-search", "MarketsPlayPlayersSearchCell.nameLabel")) return;
        if (visit("MarketsPlayPlayersSearchCell.nameLabel", "movements-player", "MarketsPlayMovementDetailController"))
            backToHub();
    }
};

// The token market has no rules and no roster summary: its hub is another walk's.
const char* const genericInfo = "MarketsPlayGenericHubStateCell.infoButton";

TEST_P(MarketsHubWalk, EveryScreenLooksAsExpected) {
    loginChecking(false);
    hubPages("Mercato di settembre", "standard", genericInfo);
    hubPages("Asta smart", "smart", genericInfo);
    hubPages("Scambi d'autunno", "trades", genericInfo);
    searchedMovements();
    compareOrWrite("markets-hub", 12);
}

DROVO_LOOKS_WALK(MarketsHubWalk);

// The other kinds' hubs, a walk of their own so that each stays short.
class MarketsHubMoreWalk : public MarketsHubWalk {};

TEST_P(MarketsHubMoreWalk, EveryScreenLooksAsExpected) {
    loginChecking(false);
    hubPages("Mercato a quotazione", "quotation", genericInfo);
    hubPages("Buste chiuse", "sealed", genericInfo);
    hubPages("Svincoli segreti", "hidden", "MarketsPlayHiddenReleasesHubCell.infoButton");
    compareOrWrite("markets-hub-more", 12);
}

DROVO_LOOKS_WALK(MarketsHubMoreWalk);

} // namespace
} // namespace drovo::tour
