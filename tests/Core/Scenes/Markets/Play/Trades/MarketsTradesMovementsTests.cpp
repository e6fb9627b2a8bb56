// The trades market's movements as a person uses them, over a loopback
// server: the "Movimenti" tab of an opened market lists the accepted trades
// (every card "Accettata"), pages by the cursor and reloads at each
// appearance; the team search (200 ms, 3 characters) lists the division's
// teams or the trades again; choosing a team sends its first page and opens
// its trades, which page on from that page's cursor; a tapped card opens its
// proposal; empty, failed and cancelled states.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesLists.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesTeamMovementsController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/TableView.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// The answers and the request counts are kept by these paths. A team's trades have a path of their
// own, with an added segment and the team id at the end, so both kinds can be counted apart.
constexpr const char* acceptedPath = "v1/trades/accepted/A/m1";
constexpr const char* teamFortyPath = "v1/trades/accepted/team/A/m1/40";
constexpr const char* searchHint = "Cerca una squadra digitando almeno 3 caratteri per visualizzare i movimenti";

// Opens the market through its real coordinator and container, and reads the screens as text:
// badges, team names and empty view lines. Rows that belong to the other kind of list show up as a
// marker text instead of being skipped.
class MarketsTradesMovements : public MarketsTradesTest {
protected:
    void SetUp() override {
        // The base fixture is set up first. The text is then added for its key, so the checks can
        // compare the sentence a person reads.
        MarketsTradesTest::SetUp();
        fnd::LocalizationTable::main().addTexts({{"markets_play.empty.movements", "Nessun movimento effettuato"}});
    }
    void TearDown() override {
        // The coordinator was made with the navigation controller, so it is let go before the base
        // fixture takes its own objects down.
        coordinator.reset();
        MarketsTradesTest::TearDown();
    }

    std::shared_ptr<MarketsPlayTradesDIContainer> makeContainer(const MarketsPlayTradesItem& item) {
        return std::make_shared<MarketsPlayTradesDIContainer>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<DefaultMarketsPlayTradesRepository>(), std::make_shared<RealmMarketsPlayRepository>(), nullptr,
            nullptr, item);
    }
    // The market opened as the shell opens it, on its "Movimenti" tab.
    std::shared_ptr<MarketsPlayTradesMovementsListController> openMovements() {
        // An empty screen lies under the market, so that popping to the root really leaves it. The
        // test that opens the market twice depends on this.
        auto root = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<MainNavigationController>(root);
        window->setRootViewController(navigation);
        settle();
        coordinator = std::make_shared<MarketsPlayTradesCoordinator>(navigation, makeContainer(runningItem()));
        coordinator->trigger(MarketsPlayTradesRoute::main());
        settle();
        // On a phone the tab bar is the top screen itself. On a tablet it sits inside a container
        // screen, so the cast fails and the next step looks there.
        auto tabs = std::dynamic_pointer_cast<MarketsPlayTabBarController>(navigation->topViewController());
        if (!tabs && navigation->topViewController())
            if (auto tablet = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController()))
                tabs = std::dynamic_pointer_cast<MarketsPlayTabBarController>(tablet->tabBarContentController);
        // Returns null instead of asserting, because a fatal gtest assertion needs a function
        // returning void. Callers check the pointer first. The check of four tabs also keeps index
        // 3 within range below.
        if (!tabs || tabs->viewControllers().size() != 4) return nullptr;
        tabs->setSelectedIndex(3);
        settle();
        return std::dynamic_pointer_cast<MarketsPlayTradesMovementsListController>(tabs->viewControllers()[3]);
    }
    // The team screen: pushed on a phone, in its own modal stack elsewhere.
    std::shared_ptr<MarketsPlayTradesTeamMovementsController> teamScreen() const {
        // The presented modal is tried first. With nothing presented the cast gives null and the
        // top of the stack is used. A top screen of another type gives null as well, which lets
        // callers poll until the team screen is there.
        if (auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController()))
            return std::dynamic_pointer_cast<MarketsPlayTradesTeamMovementsController>(modal->topViewController());
        return std::dynamic_pointer_cast<MarketsPlayTradesTeamMovementsController>(navigation->topViewController());
    }

    bool waitForRows(const std::shared_ptr<ui::TableView>& table, int count) {
        // The number of sections is checked before the rows, because a list without cards has no
        // section 0 to ask about. The zero settle on each round lets pending work run between two
        // looks.
        return pumpUntil([&] {
            settle(0);
            return table->numberOfSections() > 0 && table->numberOfRows(0) == count;
        });
    }
    // Tells three states apart: no view at all, a view that is hidden, and the text that is
    // showing. A text left over in a hidden view is therefore not taken for a visible one.
    static std::string emptyText(const std::weak_ptr<MarketsPlayEmptyView>& weak) {
        auto empty = weak.lock();
        if (!empty) return "(none)";
        return empty->isHidden() ? std::string("(hidden)") : labelText(empty->label);
    }
    static std::string emptyImage(const std::weak_ptr<MarketsPlayEmptyView>& weak) {
        auto empty = weak.lock();
        return empty && empty->imageView->image ? empty->imageView->image->name() : "";
    }
    // The state badges of the table's first section, in order.
    static std::vector<std::string> badges(const std::shared_ptr<ui::TableView>& table) {
        std::vector<std::string> out;
        // The loop asks for the section first, so an empty table gives an empty list. A row that
        // is no proposal card adds a marker, which means that a check of the size alone counts
        // rows of either kind.
        for (int i = 0; table->numberOfSections() > 0 && i < table->numberOfRows(0); ++i) {
            auto card = std::dynamic_pointer_cast<MarketsPlayTradesProposalTableCell>(table->cellForRow({0, i}));
            out.push_back(card ? labelText(card->proposalView->stateLabel) : "not a card");
        }
        return out;
    }
    static std::vector<std::string> foundTeams(const std::shared_ptr<ui::TableView>& table) {
        std::vector<std::string> out;
        for (int i = 0; table->numberOfSections() > 0 && i < table->numberOfRows(0); ++i) {
            // The mirror of the badges: while the search shows teams each row gives its name, and
            // a trade card left in the table would appear as the marker.
            auto row = std::dynamic_pointer_cast<MarketsPlayTeamsSearchCell>(table->cellForRow({0, i}));
            out.push_back(row ? labelText(row->teamNameLabel) : "not a team");
        }
        return out;
    }
    // Scrolls the table to the end of its content, as a person's drag does.
    static void scrollToBottom(const std::shared_ptr<ui::TableView>& table) {
        // The content height is current only after a layout, and the offset below is computed from
        // it.
        table->layoutIfNeeded();
        // The furthest offset is the content height minus the visible height plus the bottom
        // inset. Content of 900 in a view of 600 with an inset of 34 gives 334. Content shorter
        // than the view would give a negative number, which is held at 0.
        table->drag(
            {0, std::max(0.0, table->contentSize().height - table->bounds().height() + table->adjustedContentInset().bottom)});
    }
    // An accepted trade between the two teams of division A.
    static std::string trade(const std::string& id, std::int64_t sender = 7, std::int64_t receiver = 40) {
        // Status 4 is decoded as accepted. Player 10 is offered and player 12 is requested. By
        // default team 7 sends to team 40, and passing 40, 7 turns the direction round. The id
        // goes into the JSON unescaped, so it must be plain text.
        return R"({"id":")" + id + R"(","senId":)" + std::to_string(sender) + R"(,"recId":)" + std::to_string(receiver) +
               R"(,"status":4,"pofed":[10],"preqe":[12],"aDate":"20240131153000"})";
    }
    static std::string page(const std::vector<std::string>& trades, std::optional<std::string> cursor = std::nullopt) {
        std::string body = R"({"oprs":[)";
        // The comma goes before each record but the first, so no list ends in a comma, and an
        // empty one gives {"oprs":[]}.
        for (std::size_t i = 0; i < trades.size(); ++i) body += (i ? "," : "") + trades[i];
        body += "]";
        // Without a cursor the key is left out altogether, which marks the last page. An empty
        // string would write the key and so still promise a next page.
        if (cursor) body += R"(,"lstid":")" + *cursor + "\"";
        return body + "}";
    }
    // Counts from the start of the test. Replacing an answer does not reset it, so a test with
    // several rounds compares against an earlier count.
    std::size_t asked(const std::string& path) const { return requestsTo(path).size(); }

    std::shared_ptr<MarketsPlayTradesCoordinator> coordinator;
};

} // namespace

TEST_F(MarketsTradesMovements, TheMovimentiTabListsEveryAcceptedTradeAsAnAcceptedCard) {
    storeLeague();
    // "x" names a team the league does not store: no card for it.
    answer(acceptedPath, 200, page({trade("a", 7, 40), trade("x", 99, 7), trade("b", 40, 7)}));
    // The league and the answer are ready before this call, since opening the tab already sends
    // the first request.
    auto list = openMovements();
    ASSERT_TRUE(list) << "the fourth tab holds the market's movements";
    EXPECT_EQ(list->tabBarItem().title.value_or(""), "Movimenti");
    EXPECT_EQ(list->screenName(), std::optional<std::string>("mkt_tra_mov_closed"));
    auto table = list->tableView;
    ASSERT_TRUE(table);
    // Three trades were answered and two rows are expected, as the one from team 99 cannot be
    // resolved.
    ASSERT_TRUE(waitForRows(table, 2));
    EXPECT_EQ(badges(table), (std::vector<std::string>{"Accettata", "Accettata"})) << "whoever sent it";
    EXPECT_EQ(emptyText(list->emptyView), "(hidden)");
    EXPECT_EQ(requestsTo(acceptedPath).front().query, "lastId=");
    EXPECT_TRUE(navigation->isNavigationBarHidden());

    // Every appearance reloads from the first page.
    answer(acceptedPath, 200, page({trade("c")}));
    auto tabs = list->tabBarController();
    ASSERT_TRUE(tabs);
    // Leaving for the first tab and coming back is what makes the list appear again. The single
    // new trade replaces the two old ones, so the reload starts over instead of adding to the
    // list.
    tabs->setSelectedIndex(0);
    settle();
    tabs->setSelectedIndex(3);
    ASSERT_TRUE(waitForRows(table, 1));
    EXPECT_EQ(asked(acceptedPath), 2u);
}

TEST_F(MarketsTradesMovements, TheSearchNeedsThreeCharactersAndListsTheMovementsAgainWhenNothingMatches) {
    storeLeague();
    answer(acceptedPath, 200, page({trade("a"), trade("b", 40, 7)}));
    auto list = openMovements();
    ASSERT_TRUE(list);
    auto table = list->tableView;
    auto bar = list->searchBar;
    ASSERT_TRUE(table && bar);
    ASSERT_TRUE(waitForRows(table, 2));
    EXPECT_EQ(bar->placeholder(), std::optional<std::string>("Cerca per squadra"));

    // Focus alone brings up the hint, before a character is typed, although the list behind it is
    // not empty.
    ASSERT_TRUE(bar->becomeFirstResponder());
    settle();
    EXPECT_TRUE(bar->showsCancelButton());
    EXPECT_EQ(emptyText(list->emptyView), searchHint);
    EXPECT_EQ(emptyImage(list->emptyView), "markets_placeholder_search");
    EXPECT_EQ(badges(table).size(), 2u) << "the movements stay listed under the hint";

    ASSERT_TRUE(bar->type("Ro"));
    settle();
    EXPECT_EQ(emptyText(list->emptyView), searchHint) << "two characters keep the hint";
    EXPECT_EQ(badges(table).size(), 2u);

    // Typing adds to what is there, so the text is now Rox: three characters, enough to search,
    // and part of no stored team name.
    ASSERT_TRUE(bar->type("x"));
    // Half of the 200 ms delay. The hint must still be there, and the longer settle that follows
    // lets the delay run out.
    settle(0.1);
    EXPECT_EQ(emptyText(list->emptyView), searchHint) << "the text waits 200 ms";
    settle();
    EXPECT_EQ(emptyText(list->emptyView), "Nessun movimento effettuato") << "three characters match no team";
    EXPECT_EQ(emptyImage(list->emptyView), "markets_placeholder_search");
    EXPECT_EQ(badges(table), (std::vector<std::string>{"Accettata", "Accettata"})) << "the movements are listed again";

    // Case does not matter, the stored order holds; another division's team ("Zebre") is never found.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(bar->deleteBackward());
    // The bar was emptied one character at a time, so the search text is exactly ROS. It is found
    // inside both names, at the start of Rossoneri and in the middle of I Rossi.
    ASSERT_TRUE(bar->type("ROS"));
    settle();
    EXPECT_EQ(foundTeams(table), (std::vector<std::string>{"I Rossi", "Rossoneri"}));
    EXPECT_EQ(emptyText(list->emptyView), "(hidden)");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(bar->deleteBackward());
    ASSERT_TRUE(bar->type("zeb"));
    settle();
    // Checked after a search that had replaced the cards with teams, so the movements have to be
    // put back and not merely left in place.
    EXPECT_EQ(badges(table).size(), 2u);
    EXPECT_EQ(emptyText(list->emptyView), "Nessun movimento effettuato");

    // Cancel empties the search and brings back the movements without the hint.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(bar->deleteBackward());
    ASSERT_TRUE(bar->type("ros"));
    bar->tapSearchButton();
    settle();
    EXPECT_EQ(foundTeams(table).size(), 2u) << "the search key only ends the editing";
    // Cancelling differs from the search key: it clears the text, hides the button and the empty
    // view, and returns the table to the movements.
    ASSERT_TRUE(bar->tapCancelButton());
    settle();
    EXPECT_FALSE(bar->showsCancelButton());
    EXPECT_EQ(bar->text(), "");
    EXPECT_EQ(badges(table).size(), 2u);
    EXPECT_EQ(emptyText(list->emptyView), "(hidden)");
    // A second focus starts a new search. Had the old text been kept behind the bar, the two teams
    // would be listed here instead of the hint.
    ASSERT_TRUE(bar->becomeFirstResponder());
    settle();
    EXPECT_EQ(emptyText(list->emptyView), searchHint) << "the cancelled text does not come back";
    EXPECT_EQ(badges(table).size(), 2u);
}

TEST_F(MarketsTradesMovements, ChoosingATeamSendsItsFirstPageAndItsScreenPagesOnWithTheCursor) {
    storeLeague();
    answer(acceptedPath, 200, page({trade("a")}));
    answer(teamFortyPath, 200, page({trade("t1"), trade("t2", 40, 7), trade("t3"), trade("t4", 40, 7)}, "c9"));
    // The phone comes first because nothing in the loop switches the device back after useTablet.
    for (bool tablet : {false, true}) {
        if (tablet) useTablet();
        // The requests of the phone's turn are still counted during the tablet's, so each
        // expectation is relative to this number.
        const auto before = asked(teamFortyPath);
        auto list = openMovements();
        ASSERT_TRUE(list);
        auto table = list->tableView;
        auto bar = list->searchBar;
        ASSERT_TRUE(waitForRows(table, 1));
        ASSERT_TRUE(bar->becomeFirstResponder());
        // The whole word rossi is part of I Rossi but not of Rossoneri, which leaves a single row
        // to tap.
        ASSERT_TRUE(bar->type("rossi"));
        settle();
        ASSERT_EQ(foundTeams(table), (std::vector<std::string>{"I Rossi"}));
        ASSERT_TRUE(table->tapRow({0, 0}));
        // The tap sends the request, and the screen opens once the answer is in. Waiting for the
        // screen therefore covers both steps.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0);
            return teamScreen() != nullptr;
        }));
        // One request for the tap. The same number is expected again after the screen has opened,
        // because the page loaded here is handed to it.
        EXPECT_EQ(asked(teamFortyPath), before + 1);
        EXPECT_EQ(requestsTo(teamFortyPath).back().query, "lastId=");
        if (tablet) {
            EXPECT_TRUE(std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController()));
        }
        auto team = teamScreen();
        settle();
        EXPECT_EQ(team->title(), std::optional<std::string>("I Rossi"));
        EXPECT_EQ(labelText(team->tableViewHeader->headerLabel), "I Rossi");
        EXPECT_EQ(labelText(team->tableViewHeader->subHeaderLabel), "Luigi");
        EXPECT_TRUE(team->tableViewHeader->underView->isHidden());
        EXPECT_EQ(team->screenName(), std::optional<std::string>("mkt_tra_mov_closed_by_ft"));
        // These four rows come from the page that was passed on. If the screen started with an
        // empty repository, it would have to ask for them again.
        ASSERT_TRUE(waitForRows(team->tableView, 4)) << "the page the tab loaded";
        EXPECT_EQ(badges(team->tableView), std::vector<std::string>(4, "Accettata"));
        EXPECT_EQ(asked(teamFortyPath), before + 1) << "the screen asks nothing on opening";
        if (!tablet) {
            EXPECT_FALSE(navigation->isNavigationBarHidden()) << "the bar shows on a phone";
        }

        // Two bottom events in quick succession ask one page, with the first page's cursor.
        answer(teamFortyPath, 200, page({trade("t5")}));
        // Down, back to the top and down again, with no wait in between, so the second bottom
        // event falls while the first page request is still running.
        scrollToBottom(team->tableView);
        team->tableView->drag({0, 0});
        scrollToBottom(team->tableView);
        ASSERT_TRUE(waitForRows(team->tableView, 5)) << "older trades below the first page";
        settle();
        // The tap made one request and the scrolling one more. Had the second bottom event asked
        // too, the count would be one higher.
        EXPECT_EQ(asked(teamFortyPath), before + 2);
        EXPECT_EQ(requestsTo(teamFortyPath).back().query, "lastId=c9");
        // The page with t5 came without a cursor, so reaching the bottom once more sends nothing
        // and the spinner stays still.
        team->tableView->drag({0, 0});
        scrollToBottom(team->tableView);
        settle();
        EXPECT_EQ(asked(teamFortyPath), before + 2) << "the last page named no cursor";
        EXPECT_FALSE(team->activityIndicator->isAnimating());
        // Puts the four-trade page back for the tablet's turn. Otherwise its tap would be answered
        // with t5 alone and no cursor.
        answer(teamFortyPath, 200, page({trade("t1"), trade("t2", 40, 7), trade("t3"), trade("t4", 40, 7)}, "c9"));

        // The team screen is closed the way it was opened: dismissed as a modal on a tablet,
        // popped from the stack on a phone.
        if (tablet) {
            navigation->dismiss(false);
        } else {
            navigation->popViewController(false);
            EXPECT_TRUE(navigation->isNavigationBarHidden()) << "the tab's bar stays hidden";
        }
        settle();
        // Leaving the market ends the routers' hold on the coordinator.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(MarketsTradesMovements, ATeamRequestThatFailsToastsAndOpensNothing) {
    storeLeague();
    answer(acceptedPath, 200, page({}));
    answer(teamFortyPath, 500, R"({"code":"77","message":"no"})");
    auto list = openMovements();
    ASSERT_TRUE(list);
    auto table = list->tableView;
    // Waits for the text and not for the rows, because a table without rows looks the same before
    // the answer as after it.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0);
        return emptyText(list->emptyView) == "Nessun movimento effettuato";
    })) << "a market without accepted trades";
    // The empty list and a search without a match share the same sentence, and the image tells
    // them apart: a cart here, the search picture there.
    EXPECT_EQ(emptyImage(list->emptyView), "markets_placeholder_cart");
    EXPECT_EQ(table->numberOfSections(), 0);
    auto bar = list->searchBar;
    ASSERT_TRUE(bar->becomeFirstResponder());
    ASSERT_TRUE(bar->type("I Rossi"));
    settle();
    ASSERT_EQ(foundTeams(table).size(), 1u);
    // Kept before the tap so that the later check compares the screen itself and not just its
    // type.
    const auto top = navigation->topViewController();
    ASSERT_TRUE(table->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0);
        return !toastText().empty();
    }));
    // The toast is made from the code in the body, 77, and not from the HTTP status 500 or the
    // server's message.
    EXPECT_EQ(toastText(), "Errore 77");
    EXPECT_EQ(navigation->topViewController(), top) << "the screen stays";
    // The counter is shared by the whole program. Back at zero, each showing of the overlay has
    // been matched by a hiding, on the failing path too.
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0) << "the overlay went with the answer";
}

// The list and the team screen over a recorded router.
class MarketsTradesMovementsScreens : public MarketsTradesMovements {
protected:
    std::shared_ptr<MarketsPlayTradesMovementsListViewModel> makeList() {
        // The relay is replaced before the model is built on it. The list receives it as an
        // observable, so it can follow the item but not write to it, unlike the hub, which is
        // handed the relay itself.
        relay = rx::BehaviorRelay<MarketsPlayTradesItem>(runningItem());
        repository = std::make_shared<DefaultMarketsPlayTradesMovementsListRepository>(
            std::make_shared<MarketsPlayTradesMovementsService>("m1", "A", std::nullopt));
        return std::make_shared<MarketsPlayTradesMovementsListViewModel>(relay.asObservable(), repository, useCases(), router());
    }
    std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases() const {
        return std::make_shared<MarketsPlayTradesMovementsListUseCases>(std::make_shared<DefaultMarketsLeagueRepository>(),
                                                                        std::make_shared<RealmMarketsPlayRepository>(),
                                                                        std::make_shared<DefaultMarketsUserRepository>());
    }
    void show(const std::shared_ptr<ui::ViewController>& controller) {
        navigation = std::make_shared<MainNavigationController>(controller);
        window->setRootViewController(navigation);
        settle();
    }
    // Taps through the window at the row's middle, so the touch has to find the row as a real one
    // does. It returns false when the table has no cell at that position, and the calling test
    // then fails there.
    bool tapRow(const std::shared_ptr<ui::TableView>& table, int item) {
        window->layoutIfNeeded(); // the screen as it is drawn, its list placed by its constraints
        auto row = table->cellForRow({0, item});
        if (!row) return false;
        const auto middle = row->bounds();
        return driver().tapAt(row->convert({middle.midX(), middle.midY()}, window.get()));
    }

    rx::BehaviorRelay<MarketsPlayTradesItem> relay{MarketsPlayTradesItem()};
    std::shared_ptr<DefaultMarketsPlayTradesMovementsListRepository> repository;
};

TEST_F(MarketsTradesMovementsScreens, ATappedCardOpensThatProposalOnBothScreens) {
    storeLeague();
    answer(acceptedPath, 200, page({trade("a"), trade("b", 40, 7)}));
    auto list = std::make_shared<MarketsPlayTradesMovementsListController>(makeList());
    show(list);
    auto table = list->tableView;
    ASSERT_TRUE(waitForRows(table, 2));
    // Row 1 is trade b, so the id in the route shows that the tapped position was used and not
    // simply the first card.
    ASSERT_TRUE(tapRow(table, 1));
    ASSERT_EQ(recorder->routes.size(), 1u);
    EXPECT_EQ(recorder->routes[0].kind, MarketsPlayTradesRoute::Kind::proposalDetail);
    EXPECT_EQ(recorder->routes[0].proposal->id, "b");
    EXPECT_EQ(recorder->routes[0].proposal->status, MarketsPlayTradesProposalStatus::accepted);

    // The team's page is decoded here and no answer is set for its path, so the rows shown below
    // come from the records given to the repository. The page helper writes the list even when it
    // is empty, which makes the dereference valid.
    auto response = decodeTradesRecord<MarketsPlayTradesProposalsListResponseDTO>(page({trade("t1"), trade("t2", 40, 7)}));
    auto team =
        std::make_shared<MarketsPlayTradesTeamMovementsController>(std::make_shared<MarketsPlayTradesTeamMovementsViewModel>(
            MarketsTeam{40, "I Rossi", "Luigi", ""},
            std::make_shared<DefaultMarketsPlayTradesMovementsListRepository>(
                std::make_shared<MarketsPlayTradesTeamMovementsService>("m1", "A", 40), *response.oprs),
            useCases(), router()));
    show(team);
    ASSERT_TRUE(waitForRows(team->tableView, 2));
    ASSERT_TRUE(tapRow(team->tableView, 0));
    // The recorder is shared by both screens, so the tap on the team screen is its second route.
    ASSERT_EQ(recorder->routes.size(), 2u);
    EXPECT_EQ(recorder->routes[1].kind, MarketsPlayTradesRoute::Kind::proposalDetail);
    EXPECT_EQ(recorder->routes[1].proposal->id, "t1");
}

TEST_F(MarketsTradesMovementsScreens, TheListPagesByTheCursorOneAskAtATimeAndAFailedReloadKeepsTheCards) {
    storeLeague();
    answer(acceptedPath, 200, page({trade("a")}, "c1"));
    auto model = makeList();
    std::vector<bool> spinner;
    std::optional<MarketsPlayEmptyViewModel> empty;
    std::size_t shown = 0;
    // Declared after the locals that the callbacks write to, so it is destroyed before them and
    // ends the subscriptions while they still exist.
    rx::DisposeBag bag;
    bag.insert(model->showActivityIndicator().subscribe([&](bool on) { spinner.push_back(on); }));
    bag.insert(model->emptyViewModel().subscribe([&](const MarketsPlayEmptyViewModel& e) { empty = e; }));
    // An empty list arrives without any section, so that case is read as zero before the first
    // section is touched.
    bag.insert(model->dataSource().subscribe([&](const MarketsPlayTradesMovementsListViewModel::Sections& sections) {
        shown = sections.empty() ? 0 : sections[0].items.size();
    }));
    // A bottom event can come from an empty table before it was ever loaded. There is no cursor to
    // go on from then, so neither a request nor a spinner follows.
    model->loadNext.accept(rx::Void{});
    settle();
    EXPECT_EQ(asked(acceptedPath), 0u) << "nothing before the first page";
    EXPECT_TRUE(spinner.empty());

    model->refreshData.accept(rx::Void{});
    pumpUntil([&] { return shown == 1; });
    answer(acceptedPath, 200, page({trade("b", 40, 7)}));
    // Both events are sent without a pause. One starts the page, the other finds it loading and is
    // dropped, which leaves two requests in total: the first page and this one.
    model->loadNext.accept(rx::Void{});
    model->loadNext.accept(rx::Void{});
    pumpUntil([&] { return shown == 2; });
    settle();
    EXPECT_EQ(asked(acceptedPath), 2u) << "a second bottom event while the page loads asks nothing";
    EXPECT_EQ(requestsTo(acceptedPath).back().query, "lastId=c1");
    EXPECT_FALSE(spinner.back());
    // Cleared so that the check for an empty record below covers the next event alone.
    spinner.clear();
    model->loadNext.accept(rx::Void{});
    settle();
    EXPECT_EQ(asked(acceptedPath), 2u) << "the last page named no cursor";
    EXPECT_TRUE(spinner.empty()) << "no spinner without a next page";

    answer(acceptedPath, 500, R"({"code":"9","message":"no"})");
    model->refreshData.accept(rx::Void{});
    // Waits for the error image, because the number of cards does not change when a reload fails
    // and so cannot signal the end.
    pumpUntil([&] { return empty && empty->imageName == "markets_placeholder_error"; });
    EXPECT_EQ(empty->text, "Errore 9");
    EXPECT_FALSE(empty->isHidden);
    // The error view appears while the cards of the last good load stay in the table, a and b,
    // even though the failed request was for the first page.
    EXPECT_EQ(shown, 2u) << "the table keeps what it showed";
    EXPECT_FALSE(spinner.back());
}

TEST_F(MarketsTradesMovementsScreens, ATeamWithoutTradesShowsTheEmptyViewAndAsksForNoMorePages) {
    storeLeague();
    auto container = makeContainer(runningItem());
    // A response with neither records nor cursor. The repository that starts from it has nothing
    // to show and no next page, so the bottom event below sends no request.
    MarketsPlayTradesProposalsListResponseDTO none;
    auto model = container->makeTeamMovementsViewModel(none, MarketsTeam{40, "I Rossi", "Luigi", ""}, router());
    auto team = std::make_shared<MarketsPlayTradesTeamMovementsController>(model);
    show(team);
    // The team's screen has its own sentence, shorter than the one on the tab, though the cart
    // image is the same.
    EXPECT_EQ(emptyText(team->emptyView), "Nessun movimento");
    EXPECT_EQ(emptyImage(team->emptyView), "markets_placeholder_cart");
    EXPECT_FALSE(model->networkRepository->hasNextPage());
    model->loadNext.accept(rx::Void{});
    settle();
    EXPECT_EQ(asked(teamFortyPath), 0u);

    // A page naming teams the league does not store shows the empty view too; the repository starts at it.
    auto page = decodeTradesRecord<MarketsPlayTradesProposalsListResponseDTO>(
        R"({"oprs":[{"id":"z","senId":99,"recId":98,"status":4}],"lstid":""})");
    // The one trade names teams 99 and 98, so no card can be made from it. The empty view depends
    // on the cards that can be shown and not on the number of records received.
    auto seeded = container->makeTeamMovementsViewModel(page, MarketsTeam{40, "I Rossi", "Luigi", ""}, router());
    EXPECT_EQ(first(seeded->emptyViewModel())->text, "Nessun movimento");
    // The repository keeps the record as it came. Dropping trades of unknown teams happens later,
    // when the cards are built.
    EXPECT_EQ(seeded->networkRepository->items().size(), 1u);
    EXPECT_TRUE(seeded->networkRepository->hasNextPage()) << "an empty cursor still names a next page";
    // Two team screens from one container page separately, so the cursor of one cannot lead the
    // other astray.
    EXPECT_NE(seeded->networkRepository, model->networkRepository);
}
