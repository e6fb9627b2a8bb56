// The propose tab as a person uses it, its roster asks answered by a
// loopback markets host: the "Scambia" tab of an opened market holds it; the
// division's other teams by name in code-point order, never the user's own
// or another division's; the lower-cased search without trimming; nothing
// before the first appearance and a roster ask at each one; the paused,
// closed and other-division states; the summary button; a tapped team opens
// a new proposal to it.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPropose.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesProposeController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/PlayersFilter/DefaultMarketsPlayFreeAgentsFilterButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

// The path carries the division and the market id, so it matches only items of division "A" with
// id "m1", which are the defaults of market(). An item of division "B" asks under another path.
constexpr const char* rosterPath = "/ms/market/v1/trades/action/roster/A/m1";

// The fixture keeps one container, one screen and one route recorder. build() makes the first two
// for an item, show() also puts the screen in the window, and the helpers below read the result
// back from the views rather than from the view model.
class MarketsTradesPropose : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        registerMarketsPlayResources();
        fnd::LocalizationTable::main().addTexts({
            {"markets_play.empty.paused_generic", "Mercato in pausa"},
            {"markets_play.empty.closed_purchase", "Mercato chiuso"},
            {"markets.search.no_results", "Nessun risultato"},
        });
        // The names are picked to tell the rules apart: "alpha" starts with a small letter,
        // "Rossoneri" and "I Rossi" share "ross", and "Rossi B" would match the same searches if
        // division B leaked into the list.
        storeTeam(1, "Mia", "A");
        storeTeam(2, "Rossoneri", "A", {"Paolo"});
        storeTeam(3, "I Rossi", "A", {"Luigi"});
        storeTeam(4, "alpha", "A");
        storeTeam(5, "Zeta", "A");
        storeTeam(6, "Bianchi", "A");
        storeTeam(9, "Rossi B", "B");
        logIn(1);
        // The roster's 321 credits differ from the item's 150, so the summary label shows which of
        // the two sources filled it.
        server.route(rosterPath, Route(200, {}, R"({"budg":321,"rstln":[1,2,3,4]})", "application/json"));
    }
    // Drops the fixture's own references to the screen and then to its container before the base
    // fixture takes down what they were built on.
    void TearDown() override {
        screen.reset();
        container.reset();
        MarketsPlayScreenTest::TearDown();
    }

    // endsIn counts seconds from now: 7 * 86400 is a week ahead, while a negative value such as
    // -60 gives a market that has already ended.
    static MarketsPlayTradesItem market(const std::string& division = "A", bool paused = false, double endsIn = 7 * 86400) {
        auto value = item<MarketsPlayTradesItem>("m1", division, MarketsType::trades, paused, endsIn);
        value.remainingCredits = 150;
        return value;
    }
    // The tab built by the market's container, not yet shown.
    void build(const MarketsPlayTradesItem& value) {
        // The roster service takes its division and id from the item, so the request path follows
        // the item shown. The router wraps the recorder, so a route triggered by the screen lands
        // in recorder->routes.
        container = std::make_shared<MarketsPlayTradesDIContainer>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<DefaultMarketsPlayTradesRepository>(), std::make_shared<RealmMarketsPlayRepository>(),
            std::make_shared<MarketsPlayRosterRepository>(
                std::make_shared<const MarketsPlayTradesRosterService>(value.division, value.id)),
            nullptr, value);
        screen = container->makeProposeController(ui::StrongRouter<MarketsPlayTradesRoute>(recorder));
    }
    // Each call replaces the container, the screen and the window's root, so a test can call it in
    // a loop. The recorder is not replaced, and its routes add up over the calls.
    void show(const MarketsPlayTradesItem& value) {
        build(value);
        navigation = std::make_shared<MainNavigationController>(screen);
        window->setRootViewController(navigation);
        settle();
    }
    // Shown again: another tab, then back.
    void reappear() {
        // Only the appearance callbacks are driven here; the window's hierarchy stays as it is.
        // Each begin needs its end before the next transition starts.
        screen->beginAppearanceTransition(false, false);
        screen->endAppearanceTransition();
        screen->beginAppearanceTransition(true, false);
        screen->endAppearanceTransition();
        settle();
    }
    // Counts from the start of the test, so the expected numbers grow (1, 2, 3) and are never
    // reset.
    std::size_t rosterAsks() const { return requestsTo(rosterPath).size(); }
    // Reads the cells the table really gives out, in row order. A row that is not a team cell is
    // left out without a failure, so the size can be smaller than the row count.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int i = 0; i < screen->tableView->numberOfRows(0); ++i)
            if (auto cell = std::dynamic_pointer_cast<MarketsPlayTradesProposeTeamCell>(screen->tableView->cellForRow({0, i})))
                out.push_back(labelText(cell->teamNameLabel));
        return out;
    }
    // Replaces the whole query: the field is cleared first, and an empty text stops there. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void search(const std::string& text) {
        auto bar = screen->searchView->searchBar;
        bar->clear();
        if (!text.empty()) {
            ASSERT_TRUE(bar->type(text));
        }
        settle(0.1);
    }
    // A hidden empty view reads as "", so one comparison checks both that the view is shown and
    // what it says.
    std::string emptyText() const { return screen->emptyView->isHidden() ? "" : labelText(screen->emptyView->label); }

    std::shared_ptr<MarketsTradesRouteRecorder> recorder = std::make_shared<MarketsTradesRouteRecorder>();
    std::shared_ptr<MarketsPlayTradesDIContainer> container;
    std::shared_ptr<MarketsPlayTradesProposeController> screen;
};

// This goes through the real market route instead of build(), so the fixture's screen stays null
// and everything is read from the controller found in the tab bar.
TEST_F(MarketsTradesPropose, TheScambiaTabOfAnOpenedMarketIsTheProposeScreen) {
    openStack();
    play(MarketsPlayRoute::make(MarketsType::trades, market()));
    auto tabs = tabBar();
    ASSERT_TRUE(tabs);
    // Guards the access to index 1, the second tab, just below.
    ASSERT_GE(tabs->viewControllers().size(), 2u);
    const auto& tab = tabs->viewControllers()[1];
    EXPECT_EQ(tab->tabBarItem().title.value_or(""), "Scambia");
    auto propose = std::dynamic_pointer_cast<MarketsPlayTradesProposeController>(tab);
    ASSERT_TRUE(propose);
    EXPECT_EQ(propose->screenName().value_or(""), "mkt_tra_teamlist");

    tabs->setSelectedIndex(1);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(rosterPath).size() == 1; })) << "shown, it asks the team's roster";
    // Seven teams are stored; without the user's own team 1 and division B's team 9, five remain.
    EXPECT_EQ(propose->tableView->numberOfRows(0), 5);
}

TEST_F(MarketsTradesPropose, OtherTeamsByCodePointNameAndTheSearchContainsTheLowerCasedText) {
    show(market());
    EXPECT_EQ(names(), (std::vector<std::string>{"Bianchi", "I Rossi", "Rossoneri", "Zeta", "alpha"}))
        << "a capital Z before a small a; neither the user's team nor division B's";
    // Row 1 is the second one, "I Rossi", whose stored manager is "Luigi".
    auto first = std::dynamic_pointer_cast<MarketsPlayTradesProposeTeamCell>(screen->tableView->cellForRow({0, 1}));
    ASSERT_TRUE(first);
    EXPECT_EQ(labelText(first->managerNameLabel), "Luigi");

    // The query is lower-cased but keeps its spaces: " rossi" is found inside "i rossi", while
    // "rossi " is not, because the name ends there. "mia" finds nothing since the user's own team
    // is not in the list. The last, empty query must bring back all five rows and hide the message
    // left by the case before it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> searches{
        {"ROSS", {"I Rossi", "Rossoneri"}},
        {"rossi", {"I Rossi"}},
        {" Rossi", {"I Rossi"}},
        {"Rossi ", {}},
        {"mia", {}},
        {"", {"Bianchi", "I Rossi", "Rossoneri", "Zeta", "alpha"}},
    };
    for (const auto& [text, expected] : searches) {
        search(text);
        EXPECT_EQ(names(), expected) << "\"" << text << "\"";
        EXPECT_EQ(emptyText(), expected.empty() ? "Nessun risultato" : "") << "\"" << text << "\"";
    }
}

TEST_F(MarketsTradesPropose, NothingIsAskedBeforeTheFirstAppearanceAndEachAppearanceAsksTheRosterAgain) {
    build(market());
    // Loads the view without making it appear, which separates what loading does from what the
    // first appearance does.
    screen->loadViewIfNeeded();
    settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    EXPECT_TRUE(screen->emptyView->isHidden());
    EXPECT_EQ(labelText(screen->searchView->summaryView->creditsLabel), "150") << "the item's credits at first";
    EXPECT_EQ(rosterAsks(), 0u);

    navigation = std::make_shared<MainNavigationController>(screen);
    window->setRootViewController(navigation);
    settle();
    // The answer comes back from the loopback host asynchronously, so the label is polled, with a
    // short settle in each round to let the views update.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return labelText(screen->searchView->summaryView->creditsLabel) == "321";
    })) << "the roster's credits once it answers";
    EXPECT_EQ(rosterAsks(), 1u);
    EXPECT_EQ(names().size(), 5u);

    reappear();
    ASSERT_TRUE(pumpUntil([&] { return rosterAsks() == 2; }));

    // The route must change before the new item is sent, so that the third ask is the one that
    // fails. With 80 in the new item, the label can tell it from both the old item's 150 and the
    // earlier roster's 321.
    server.route(rosterPath, Route(500, {}, "{}", "application/json"));
    auto changed = market();
    changed.remainingCredits = 80;
    container->relay.accept(changed);
    ASSERT_TRUE(pumpUntil([&] { return rosterAsks() == 3; })) << "a new item asks again";
    // A failed answer gives no new figure to wait for, so a fixed time passes before the label is
    // read.
    settle(0.5);
    EXPECT_EQ(labelText(screen->searchView->summaryView->creditsLabel), "80") << "a failure keeps the item's figures";
}

TEST_F(MarketsTradesPropose, APausedOrClosedMarketHidesTheSearchAndSaysWhyOverItsTeams) {
    struct Case {
        MarketsPlayTradesItem item;
        std::string text;
    };
    // The first market is paused with a week left; the second is not paused but ended a minute
    // ago.
    const std::vector<Case> cases{{market("A", true), "Mercato in pausa"}, {market("A", false, -60), "Mercato chiuso"}};
    for (const auto& c : cases) {
        show(c.item);
        EXPECT_TRUE(screen->searchView->isHidden()) << c.text;
        EXPECT_EQ(emptyText(), c.text);
        EXPECT_EQ(names().size(), 5u) << "the list is still there underneath";
        auto row = screen->tableView->cellForRow({0, 0});
        ASSERT_TRUE(row);
        // The point lies 20 by 20 inside the first row, turned into window coordinates, so the
        // touch goes through the normal hit test and reaches whatever lies on top there.
        EXPECT_TRUE(UIDriver(window).tapAt(row->convertToWindow({20, 20})));
        settle();
        EXPECT_TRUE(recorder->routes.empty()) << "the empty view covers the list";
    }
}

TEST_F(MarketsTradesPropose, AnotherDivisionsAdministratorIsToldSoWithNoRequestWhateverTheState) {
    // The second argument gives the user an administrator kind; his team 1 is still of division A,
    // while the markets below are of division B.
    logIn(1, 1);
    // The paused round shows that the division message wins over "Mercato in pausa".
    for (bool paused : {false, true}) {
        show(market("B", paused));
        EXPECT_EQ(emptyText(), "Non puoi partecipare al mercato di un'altra divisione") << paused;
        EXPECT_TRUE(screen->searchView->isHidden());
        EXPECT_EQ(screen->tableView->numberOfRows(0), 0) << "no team to propose to";
    }
    // Waits before checking that nothing was sent, so a late request would still be caught. The
    // check takes in every path, not just the roster's.
    settle(0.5);
    EXPECT_TRUE(server.requests().empty()) << "nothing asked for such a market";
}

TEST_F(MarketsTradesPropose, ATappedTeamOpensANewProposalToIt) {
    show(market());
    ASSERT_TRUE(UIDriver(window).tap("Rossoneri"));
    settle();
    ASSERT_EQ(recorder->routes.size(), 1u);
    const auto& route = recorder->routes[0];
    EXPECT_EQ(route.kind, MarketsPlayTradesRoute::Kind::createProposal);
    ASSERT_TRUE(route.team);
    EXPECT_EQ(route.team->id, 2);
    EXPECT_EQ(route.team->name, "Rossoneri");

    // A team the store no longer knows does nothing.
    screen->viewModel->selectedTeam.accept(77);
    settle();
    // Id 77 is not among the stored teams (1 to 6 and 9), so the count still holds only the route
    // from the tap.
    EXPECT_EQ(recorder->routes.size(), 1u);
}

TEST_F(MarketsTradesPropose, TheSearchFieldAndTheSummaryButtonShareTheTopRowAtBothSizes) {
    for (const double width : {390.0, 820.0}) {
        SCOPED_TRACE(width);
        // The frame is set before the screen is built, so the first layout already uses this
        // width. The heights come to 561.6 and 1180.8.
        window->setFrame({0, 0, width, width * 1.44});
        show(market());
        window->layoutIfNeeded();
        // Brings views with different parents into window coordinates so that their edges can be
        // compared.
        auto inWindow = [](const ui::View& view) {
            const auto origin = view.convertToWindow({0, 0});
            return ui::Rect{origin, view.bounds().size};
        };
        const auto& bar = *screen->searchView;
        const auto search = inWindow(*bar.searchBar);
        const auto field = inWindow(*bar.searchBar->searchTextField());
        const auto button = inWindow(*bar.summaryButton);
        const auto icon = inWindow(*bar.summaryButton->customImageView);
        EXPECT_NEAR(search.minX(), 16, 0.5);
        EXPECT_NEAR(search.height(), 44, 0.5);
        EXPECT_GE(search.minY(), screen->view()->safeAreaInsets().top + inWindow(*screen->view()).minY())
            << "under the status bar";
        EXPECT_GT(field.width(), width / 2) << "the field takes the row's width";
        EXPECT_GE(field.height(), 30);
        EXPECT_GE(button.minX(), search.maxX() + 8 - 0.5) << "the button after the field";
        // With a margin of 16 the button ends at 374 on the narrow screen and at 804 on the wide
        // one; half a point is allowed for rounding.
        EXPECT_NEAR(button.maxX(), width - 16, 0.5) << "at the screen's margin";
        EXPECT_GE(icon.minX(), button.minX() - 0.5);
        EXPECT_LE(icon.maxX(), button.maxX() + 0.5) << "the button's icon within it, on the screen";
        // The table's frame is relative to its parent, while search is in window coordinates, so
        // the screen view's own top is subtracted first.
        EXPECT_GE(screen->tableView->frame().minY(), search.maxY() - inWindow(*screen->view()).minY())
            << "the teams under the search";
    }
}

TEST_F(MarketsTradesPropose, TheSummaryButtonShowsAndHidesTheStripAndReturnEndsTheSearch) {
    show(market());
    auto& bar = *screen->searchView;
    EXPECT_EQ(bar.searchBar->placeholder().value_or(""), "Cerca squadra");
    EXPECT_TRUE(bar.summaryContainer->isHidden());
    // The list's top while the strip is hidden; the last check expects exactly this value again,
    // so closing the strip must leave no gap.
    const double top = screen->tableView->frame().minY();
    bar.summaryButton->sendActions(ui::touchUpInside);
    settle(0.1);
    EXPECT_FALSE(bar.summaryContainer->isHidden());
    EXPECT_GT(screen->tableView->frame().minY(), top) << "the list moves down under the strip";
    bar.summaryButton->sendActions(ui::touchUpInside);
    settle(0.1);
    EXPECT_TRUE(bar.summaryContainer->isHidden());
    EXPECT_EQ(screen->tableView->frame().minY(), top);

    ASSERT_TRUE(bar.searchBar->type("Zet"));
    EXPECT_TRUE(bar.searchBar->isEditing());
    // Ends the editing only: the query "zet" goes on filtering, and "Zeta" is the one name that
    // contains it.
    bar.searchBar->tapSearchButton();
    settle(0.1);
    EXPECT_FALSE(bar.searchBar->isEditing());
    EXPECT_EQ(names(), (std::vector<std::string>{"Zeta"})) << "the text stays";
}

} // namespace
} // namespace drovo::test
