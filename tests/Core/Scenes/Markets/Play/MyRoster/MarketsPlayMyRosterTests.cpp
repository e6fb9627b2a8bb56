// The my-roster screen opened from a standard market's hub once the team's
// roster arrived: its rows in role order with the under-age badge, the chips
// narrowing the list and the empty states; and the roster's two orders.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCell.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// The last argument of each stored player is his age. Rossi at 21 and Verdi at 22 lie on either
// side of the under-21 rule that open() sets.
class MarketsPlayMyRoster : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        enterLeague(std::nullopt);
        storePlayer(1, "Rossi", "A", 20, "", 0, 21);
        storePlayer(2, "Bianchi", "P", 10, "", 0, 30);
        storePlayer(3, "Verdi", "D", 12, "", 0, 22);
        storePlayer(4, "Alberti", "D", 9, "", 0, 27);
    }
    // Opens my roster from the hub of a standard market with an under-21 rule.
    std::shared_ptr<MarketsPlayMyRosterController> open(const std::string& players) {
        // The path ends in division A and market 4, the same values given to the market item
        // below. The answer is in place before the hub opens, so the roster request finds it.
        const char* roster = "/ms/market/v1/standard/action/roster/A/4";
        answer(roster, R"({"rstln":[1,1,0,0],"plyrs":)" + players + "}");
        openStack();
        auto market = item<MarketsPlayStandardItem>("4", "A", MarketsType::standard);
        market.rosterOptions.underOptions = MarketsPlayRosterUnderOptions{2, 21};
        play(MarketsPlayRoute::make(MarketsType::standard, market));
        auto tabs = tabBar();
        auto standardHub =
            tabs ? std::dynamic_pointer_cast<MarketsPlayStandardHubController>(tabs->viewControllers().front()) : nullptr;
        // ASSERT macros need a function that returns void, so this helper records the failure and
        // returns null; the tests then stop at their own ASSERT_TRUE(screen).
        EXPECT_TRUE(standardHub);
        if (!standardHub) return nullptr;
        standardHub->viewModel->actionRelay.accept(MarketsPlayHubAction::openRoster);
        // The roster screen may not be on top as soon as the action is sent, so the run loop is
        // pumped until the navigation shows it.
        EXPECT_TRUE(pumpUntil([&] {
            return std::dynamic_pointer_cast<MarketsPlayMyRosterController>(navigation->topViewController()) != nullptr;
        }));
        settle();
        auto screen = std::dynamic_pointer_cast<MarketsPlayMyRosterController>(navigation->topViewController());
        if (screen) layout(*screen);
        return screen;
    }
    // The screen's own view is laid out before the table and the chips inside it. These outlets
    // are weak, so each is locked first and skipped if it is gone.
    static void layout(MarketsPlayMyRosterController& screen) {
        screen.view()->setNeedsLayout();
        screen.layoutViewIfNeeded();
        if (auto table = screen.tableView.lock()) table->layoutIfNeeded();
        if (auto roles = screen.rolesCollectionvView.lock()) roles->layoutIfNeeded();
    }
    // Lays the screen out first, so the rows reflect the latest filter. A row whose cell is
    // missing or of another type is skipped, and the result can then be shorter than the row
    // count.
    static std::vector<std::string> names(MarketsPlayMyRosterController& screen) {
        layout(screen);
        std::vector<std::string> out;
        auto table = screen.tableView.lock();
        for (int row = 0; table && row < table->numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<MarketsPlayGenericPurchaseCell>(table->cellForRow({0, row})))
                out.push_back(cell->nameLabel->text().value_or(""));
        return out;
    }
    // An empty result means that no message is on screen: the view is missing or hidden, or its
    // label has no text.
    static std::string emptyText(MarketsPlayMyRosterController& screen) {
        auto empty = screen.emptyView.lock();
        return empty && !empty->isHidden() ? empty->label->text().value_or("") : "";
    }
};

TEST_F(MarketsPlayMyRoster, TheRosterOpensInRoleOrderAndTheChipsNarrowIt) {
    auto screen = open(R"([{"id":1,"cpidf":1,"cost":1},{"id":99,"cpidf":1,"cost":1},{"id":3,"cpidf":1,"cost":1},
                           {"id":2,"cpidf":1,"cost":1},{"id":4,"cpidf":1,"cost":1}])");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), std::optional<std::string>(localizedString("markets_play.my_roster.title")));
    EXPECT_EQ(screen->screenName(), std::optional<std::string>("mkt_sta_roster"));
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_EQ(screen->tableViewHeaderThirdStatLabel.lock()->text(), std::optional<std::string>("XEVp"));
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"Bianchi", "Alberti", "Verdi", "Rossi"}))
        << "goalkeepers, defenders, forwards; names ascending; the unknown player left out";
    auto table = screen->tableView.lock();
    // Rows 3 and 2 rely on the order just checked, which puts Rossi last and Verdi before him.
    auto rossi = std::dynamic_pointer_cast<MarketsPlayGenericPurchaseCell>(table->cellForRow({0, 3}));
    ASSERT_TRUE(rossi);
    EXPECT_FALSE(rossi->underView->isHidden()) << "21, at the rule's age";
    EXPECT_EQ(rossi->underView->label->text(), std::optional<std::string>("U21"));
    auto verdi = std::dynamic_pointer_cast<MarketsPlayGenericPurchaseCell>(table->cellForRow({0, 2}));
    EXPECT_TRUE(verdi->underView->isHidden()) << "22, one year over";
    EXPECT_EQ(emptyText(*screen), "");

    auto roles = screen->rolesCollectionvView.lock();
    ASSERT_FALSE(screen->rolesCollectionvViewContainer.lock()->isHidden());
    // There is a chip for each classic role, even for one that nobody in the roster plays; the
    // empty state further down depends on that.
    ASSERT_EQ(roles->numberOfItems(0), 4);
    ASSERT_TRUE(roles->tapItem({0, 1})); // Difensore
    settle();
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"Alberti", "Verdi"}));
    layout(*screen);
    auto chip = std::dynamic_pointer_cast<MarketsPlayFreeAgentsFilterRoleCell>(roles->cellForItem({0, 1}));
    ASSERT_TRUE(chip);
    // With a chip selected, it keeps full opacity and the others drop to half.
    EXPECT_EQ(chip->container->alpha(), 1);
    auto dimmed = std::dynamic_pointer_cast<MarketsPlayFreeAgentsFilterRoleCell>(roles->cellForItem({0, 0}));
    ASSERT_TRUE(dimmed);
    EXPECT_EQ(dimmed->container->alpha(), 0.5);

    // A second tap on a chip clears it. Without that release, the defenders could still be in the
    // list when the midfield chip is checked.
    ASSERT_TRUE(roles->tapItem({0, 1}));
    ASSERT_TRUE(roles->tapItem({0, 2})); // Centrocampista: nobody
    settle();
    EXPECT_TRUE(names(*screen).empty());
    EXPECT_EQ(emptyText(*screen), localizedString("markets_play.my_roster.role_is_empty"));
    // With the last chip released no filter is left, so all four known players return.
    ASSERT_TRUE(roles->tapItem({0, 2}));
    settle();
    EXPECT_EQ(names(*screen).size(), 4u);
}

TEST_F(MarketsPlayMyRoster, ARosterTheStoreDoesNotKnowShowsNoChips) {
    auto screen = open(R"([{"id":98,"cpidf":1,"cost":1}])");
    ASSERT_TRUE(screen);
    // Player 98 is not in the store, so no row is left and there is nothing to narrow. The message
    // is the one for an empty roster, not the one for an empty role.
    EXPECT_TRUE(screen->rolesCollectionvViewContainer.lock()->isHidden());
    EXPECT_EQ(emptyText(*screen), localizedString("markets_play.my_roster.is_empty"));
}

// Both role lists travel with the player, and each half of the order test fills only the one its
// league type sorts by.
MarketsPlayGenericFreeAgent orderPlayer(const std::string& name, std::vector<MarketsPlayerRole> classic,
                                        std::vector<MarketsPlayerRole> velandra = {}) {
    MarketsPlayGenericFreeAgent player;
    player.playerName = name;
    player.classicRoles = std::move(classic);
    player.velandraRoles = std::move(velandra);
    return player;
}

std::vector<std::string> sortedNames(std::vector<MarketsPlayGenericFreeAgent> players, LeagueType type) {
    std::vector<std::string> out;
    for (const auto& p : marketsPlayMyRosterSorted(std::move(players), type)) out.push_back(p.playerName);
    return out;
}

TEST(MarketsPlayMyRosterOrder, ClassicByRoleThenNameVelandraByChipThenNameDescending) {
    using R = MarketsPlayerRole;
    // Beta is passed before Alfa although both are defenders, so the expected order can come only
    // from comparing names and not from keeping the input order.
    EXPECT_EQ(sortedNames(
                  {orderPlayer("Zeta", {R::Attaccante}), orderPlayer("Beta", {R::Difensore}), orderPlayer("Alfa", {R::Difensore}),
                   orderPlayer("Gamma", {R::Portiere}), orderPlayer("Eta", {R::Centrocampista})},
                  LeagueType::classic),
              (std::vector<std::string>{"Gamma", "Alfa", "Beta", "Eta", "Zeta"}));
    // Within a role the names run the other way here: Alfa goes in before Zeta, both Dc, and Zeta
    // comes out first. The player with role MOV is passed in first and ends after Wing, and the
    // one without any role comes last.
    EXPECT_EQ(
        sortedNames({orderPlayer("Out", {}, {R::MOV}), orderPlayer("Alfa", {}, {R::Dc}), orderPlayer("None", {}, {}),
                     orderPlayer("Zeta", {}, {R::Dc}), orderPlayer("Keeper", {}, {R::Por}), orderPlayer("Wing", {}, {R::B})},
                    LeagueType::velandra),
        (std::vector<std::string>{"Keeper", "Zeta", "Alfa", "Wing", "Out", "None"}));
}

} // namespace
} // namespace drovo::test
