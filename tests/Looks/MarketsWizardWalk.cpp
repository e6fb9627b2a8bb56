// The creation wizard of the kinds its create menu does not offer the demo
// league, page by page with each page's first popup: the running quotation
// market, the scheduled token market and the scheduled live auction, each
// through its row's menu; and a new sealed-bids market's rounds: a round's
// dates typed, its role popover, the round added to the list.
#include <string>

#include "Looks/MarketsWalk.hpp"

namespace drovo::tour {
namespace {

class MarketsWizardWalk : public MarketsWalk {
protected:
    // The popup (a choice or a slider) that the page's first popup row opens.
    void firstPopup(const std::string& step) {
        if (!go("MarketsCreateWizardPopupCell", 1)) return;
        if (run("dump").name().find("Popup") == std::string::npos) return;
        check("popup-" + step);
        back();
    }
    // Each page of the wizard shown, checked with its first popup, until
    // the forward button stays on the same page or there is none.
    void pages(const std::string& kind) {
        for (int page = 1; page <= 6; ++page) {
            if (!at(kind + "-" + std::to_string(page), "MarketsCreateWizardController")) return;
            firstPopup(kind + "-" + std::to_string(page));
            const auto before = run("dump").text;
            if (!go("Avanti", 2) || run("dump").text == before) return;
        }
    }

    void rounds() {
        if (!openList("Mercato di settembre")) return;
        if (!go("MarketsListCreateButton.button", 1) || !go("Buste", 2)) return;
        program().run("type MarketsCreateWizardTextCell.textField Buste di prova");
        program().run("type MarketsCreateWizardDateView.startDatePicker 2027-06-01 10:00");
        program().run("type MarketsCreateWizardDateView.endDatePicker 2027-06-20 10:00");
        for (int page = 0; page < 4 && !showing("MarketsCreateWizardNewSealedBidRoundCell.rolesButton"); ++page) go("Avanti", 1);
        if (!at("sealed-rounds-none", "MarketsCreateWizardNewSealedBidRoundCell.rolesButton")) return;
        program().run("type MarketsCreateWizardNewSealedBidRoundCell.startDatePicker 2027-06-02 10:00");
        program().run("type MarketsCreateWizardNewSealedBidRoundCell.endDatePicker 2027-06-05 10:00");
        if (visit("MarketsCreateWizardNewSealedBidRoundCell.rolesButton", "sealed-round-roles", "MarketsRoleSelectorController",
                  1)) {
            go("MarketsRoleSelectorCell.mainLabel", 1);
            check("sealed-round-role-chosen");
            back();
        }
        if (visit("MarketsCreateWizardNewSealedBidRoundCell.button", "sealed-round-added",
                  "MarketsCreateWizardSealedBidRoundsListItemCell", 1)) {
            program().run("type MarketsCreateWizardNewSealedBidRoundCell.startDatePicker 2027-06-06 10:00");
            program().run("type MarketsCreateWizardNewSealedBidRoundCell.endDatePicker 2027-06-09 10:00");
            if (go("MarketsCreateWizardNewSealedBidRoundCell.button", 1)) check("sealed-rounds-two");
        }
        backTo("MarketsListContainerController");
    }
};

TEST_P(MarketsWizardWalk, EveryScreenLooksAsExpected) {
    loginChecking(false);
    const std::pair<const char*, const char*> kinds[] = {{"", "Mercato a quotazione"},
                                                         {"MarketsListToolbar.scheduledItem", "Gettoni di febbraio"},
                                                         {"MarketsListToolbar.scheduledItem", "Asta di Carnevale"}};
    for (const auto& [tab, market] : kinds)
        if (modifyMarket(tab, market)) {
            pages(market);
            backTo("MarketsListContainerController");
        }
    rounds();
    compareOrWrite("markets-wizard", 10);
}

DROVO_LOOKS_WALK(MarketsWizardWalk);

} // namespace
} // namespace drovo::tour
