// The markets list as the demo's administrator sees it: its three tabs (the
// later ones after the first was scrolled), a row's menu and an action's
// confirmation, the create button's menu, and the creation wizard's pages (each
// filled in as far as a name and dates go) and popups for each kind the menu offers.
#include <string>
#include <vector>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {
namespace {

class MarketsListWalk : public LooksWalk {
protected:
    void openList() {
        go("MainTabBar.sideMenu", 1);
        go("Mercati", 3);
        waitFor("Mercato di settembre", 10);
    }

    void walk() {
        loginChecking(false);
        openList();
        check("list-current");
        run("scroll MarketsList.collectionView 450");
        run("wait 1");
        check("list-current-scrolled");
        // The other tabs show their markets after the first one was scrolled.
        go("MarketsListToolbar.scheduledItem", 3);
        EXPECT_TRUE(waitFor("Buste di gennaio", 5).shows("Buste di gennaio")) << "the scheduled markets show";
        check("list-scheduled");
        go("MarketsListToolbar.expiredItem", 3);
        check("list-expired");

        // A scheduled row's menu, and the confirmation of one of its actions.
        go("MarketsListToolbar.scheduledItem", 3);
        if (go("MarketsListCell.moreButton", 1)) {
            check("row-menu");
            if (go("Elimina", 1)) {
                check("row-delete-confirmation");
                go("Annulla", 1);
            }
        }
        go("MarketsListToolbar.currentItem", 3);

        // The create menu, then each kind's wizard page by page.
        if (!go("MarketsListCreateButton.button", 1)) {
            ADD_FAILURE() << "no create button\n" << run("dump").text;
            return;
        }
        check("create-menu");
        // The demo league lets one team own a player: the five kinds besides the quotation one.
        const std::vector<std::string> kinds = {"Standard", "Scambi", "Asta a tempo", "Buste", "Svincoli segreti"};
        program().run("back");
        for (const auto& kind : kinds) {
            if (run("dump").name() != "MarketsListContainerController") openList();
            go("MarketsListCreateButton.button", 1);
            if (!go(kind, 2)) continue;
            walkWizard(kind);
            for (int i = 0; i < 4 && run("dump").name() != "MarketsListContainerController"; ++i) {
                program().run("back");
                run("wait 1");
            }
        }
    }

    void walkWizard(const std::string& kind) {
        for (int page = 1; page <= 6; ++page) {
            check("wizard-" + kind + "-" + std::to_string(page));
            openPopups(kind + "-" + std::to_string(page));
            fillPage();
            const auto before = run("dump").text;
            if (!go("Avanti", 2)) return;
            if (run("dump").text == before) return; // the page stays: a required value is missing
        }
    }

    // What a page asks before it lets the person on: a name and the two dates,
    // after the demo's markets (a page without them refuses the typing).
    void fillPage() {
        program().run("type MarketsCreateWizardTextCell.textField Mercato di prova");
        program().run("type MarketsCreateWizardDateView.startDatePicker 2027-03-01 10:00");
        program().run("type MarketsCreateWizardDateView.endDatePicker 2027-03-20 10:00");
        run("wait 1");
    }

    // The popup (a choice or a slider) that the page's first popup row opens.
    void openPopups(const std::string& step) {
        if (!go("MarketsCreateWizardPopupCell", 1)) return;
        if (run("dump").name().find("Popup") == std::string::npos) return;
        check("popup-" + step);
        program().run("back");
        run("wait 1");
    }
};

TEST_P(MarketsListWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("markets-list", 8);
}

DROVO_LOOKS_WALK(MarketsListWalk);

} // namespace
} // namespace drovo::tour
