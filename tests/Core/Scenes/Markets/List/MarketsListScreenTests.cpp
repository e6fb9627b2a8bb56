// The markets list as a person uses it, against the loopback markets host:
// what members and administrators see, the division and the list kinds,
// paging at the bottom, and what the list shows while loading, empty or
// failing.
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"

#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::test {
namespace {

using MarketsListScreen = MarketsScreenTest;

// The floating create button keeps 16 points inside the screen's trailing
// edge; the markets' cards end where it does, on a phone (16 points in) and in
// a tablet's content area (itself 16 points in), so it never stands past them.
class MarketsListCards : public MarketsScreenTest {
protected:
    // Both tests set up the window before calling this, since the list is opened and laid out in
    // here. A failed ASSERT only leaves this helper, not the test that called it, so the call has
    // to stay the last statement of each test.
    void expectTheCardsEndWithTheCreateButton() {
        enterLeague(1);
        answer(currentsA, page({market("1"), market("2"), market("3")}));
        openMarkets();
        ASSERT_TRUE(waitForIdleList());
        auto create = driver().find("MarketsListCreateButton");
        ASSERT_TRUE(create);
        const double width = window->bounds().width();
        // Takes the top right corner in the view's own coordinates and gives its x in the
        // window's, so views with different parents can be compared. In the 820 point wide tablet
        // window the create button has to give 804.
        const auto right = [](const ui::View& v) { return v.convertToWindow({v.bounds().width(), 0}).x; };
        EXPECT_NEAR(right(*create), width - 16, 0.5);
        for (int i = 0; i < 3; ++i) {
            auto cell = marketCell(i);
            ASSERT_TRUE(cell) << i;
            auto card = cell->containerView.lock();
            ASSERT_TRUE(card) << i;
            // Measured against the button's real edge, not against width - 16 again: the two have
            // to agree with each other within half a point.
            EXPECT_NEAR(right(*card), right(*create), 0.5) << "market " << i + 1;
        }
    }
};

TEST_F(MarketsListCards, OnAPhoneTheCardsEndWhereTheCreateButtonDoes) { expectTheCardsEndWithTheCreateButton(); }

TEST_F(MarketsListCards, OnATabletTheCardsEndWhereTheCreateButtonDoes) {
    // Frame, idiom and size classes are all in place before the list opens. useTablet() changes
    // the idiom alone, so the size classes need their own call.
    window->setFrame({0, 0, 820, 1180});
    useTablet();
    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
    expectTheCardsEndWithTheCreateButton();
}

TEST_F(MarketsListScreen, AMemberSeesNeitherTheCreateButtonNorTheMoreButtons) {
    // No admin kind makes the user a plain member. The league still has a second division, so the
    // hidden selector checked below can't be put down to there being nothing to choose.
    enterLeague(std::nullopt, {"A", "B"});
    answer(currentsA, page({market("1"), market("2")}));
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    EXPECT_EQ(cellClasses(), (std::vector<std::string>{"MarketsListCell", "MarketsListCell"}));
    EXPECT_FALSE(driver().find("MarketsListCreateButton")) << "no create button for members";
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(marketCell(i)->moreButton.lock()->isHidden());
    EXPECT_TRUE(list()->divisionSelector.lock()->isHidden()) << "members see their own division only";
    EXPECT_EQ(labelText(marketCell(0)->titleLabel.lock()), "Market 1");
}

TEST_F(MarketsListScreen, AnAdministratorPicksAnotherDivision) {
    enterLeague(1, {"A", "B"});
    answer(currentsA, page({market("1")}));
    // The other division answers with a different id, so the title "Market 9" proves whose page is
    // on screen.
    answer("/ms/market/v1/currents/B", page({market("9", 1, "", "B")}));
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    EXPECT_TRUE(driver().find("MarketsListCreateButton"));
    EXPECT_FALSE(marketCell(0)->moreButton.lock()->isHidden());
    auto ui = driver();
    EXPECT_EQ(ui.text("MarketsListDivisionSelector.label"), "Divisione A");
    ASSERT_TRUE(ui.tap("MarketsListDivisionSelector.button"));
    ASSERT_TRUE(ui.tap("Divisione B"));
    // The request is awaited first because waitForIdleList() alone could return at once: division
    // A's market is still a non-empty list without a loading cell.
    ASSERT_TRUE(waitForRequests("/ms/market/v1/currents/B", 1));
    ASSERT_TRUE(waitForIdleList());
    EXPECT_EQ(ui.text("MarketsListDivisionSelector.label"), "Divisione B");
    EXPECT_EQ(labelText(marketCell(0)->titleLabel.lock()), "Market 9");
    EXPECT_EQ(container()->viewModel->selectedDivision().value().value, "B") << "the container follows the list";
}

TEST_F(MarketsListScreen, TheToolbarSwitchesTheListAndATapAgainReloads) {
    enterLeague(1);
    answer(currentsA, page({market("1")}));
    answer("/ms/market/v1/scheduled/A", page({market("5")}));
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    auto ui = driver();
    auto toolbar = container()->toolBar;
    // The item's position is converted to window coordinates for the tap, so its frame has to come
    // from a finished layout.
    window->layoutIfNeeded();
    ASSERT_TRUE(ui.tapAt(toolbar->scheduledItem->convert({10, 10}, window.get())));
    ASSERT_TRUE(waitForRequests("/ms/market/v1/scheduled/A", 1));
    // The first page is asked with an empty cursor; recorded requests keep the query apart from
    // the path.
    EXPECT_EQ(requestsTo("/ms/market/v1/scheduled/A").front().query, "lastId=");
    EXPECT_TRUE(toolbar->scheduledItem->isSelected);
    EXPECT_FALSE(toolbar->currentItem->isSelected);
    ASSERT_TRUE(waitForIdleList());
    window->layoutIfNeeded();
    // The item is already selected here. The wait below counts all requests to the path since the
    // start, so 2 means exactly one more than the first tap caused.
    ASSERT_TRUE(ui.tapAt(toolbar->scheduledItem->convert({10, 10}, window.get())));
    EXPECT_TRUE(waitForRequests("/ms/market/v1/scheduled/A", 2)) << "the same kind asked again";
    ASSERT_TRUE(waitForIdleList());

    // A scheduled market opens nothing.
    const auto before = server.requestCount();
    ASSERT_TRUE(collection()->tapItem({0, 0}));
    // Runs the queued work and one virtual second, so a request or a pushed screen caused by the
    // tap would show up in the two checks below.
    settle();
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(navigation->topViewController(), container());
}

TEST_F(MarketsListScreen, AnotherKindShowsItsMarketsAfterTheFirstWasScrolled) {
    // Twelve current markets scrolled down, then one scheduled and one
    // expired market: each shows on screen, under the toolbar.
    enterLeague(1);
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) many.push_back(market("c" + std::to_string(i)));
    answer(currentsA, page(many));
    // These routes include the query, so they answer the first page of each kind only.
    answer(std::string(scheduledA) + "?lastId=", page({market("s")}));
    answer("/ms/market/v1/expired/A?lastId=", page({market("e")}));
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    auto c = collection();
    c->layoutIfNeeded();
    // Guards the setup: without 600 points to scroll, the offset set next would lie past the end
    // and the test would no longer start from a normally scrolled list.
    ASSERT_GT(c->contentSize().height, c->frame().height() + 600) << "rows taller than the screen";
    // The lists that follow hold a single market. If this offset outlived the switch, that one row
    // could end up above the visible area.
    c->setContentOffset({0, 600});
    settle(0.1);
    auto toolbar = container()->toolBar;
    struct Kind {
        std::shared_ptr<MarketsListToolbarItem> item;
        const char* title;
    };
    for (const Kind& kind : {Kind{toolbar->scheduledItem, "Market s"}, Kind{toolbar->expiredItem, "Market e"}}) {
        window->layoutIfNeeded();
        ASSERT_TRUE(driver().tapAt(kind.item->convert({10, 10}, window.get())));
        // Polls for the expected title, as the previous kind's cell can still be there right after
        // the tap. marketCell() gives null for a loading or empty cell, which simply keeps the
        // wait going.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            auto cell = marketCell(0);
            return cell && labelText(cell->titleLabel.lock()) == kind.title;
        })) << kind.title;
        window->layoutIfNeeded();
        // A view's bounds in the window's coordinates.
        auto inWindow = [&](ui::View& view) { return ui::Rect{view.convert({0, 0}, window.get()), view.bounds().size}; };
        auto title = marketCell(0)->titleLabel.lock();
        const auto onScreen = inWindow(*title);
        // Inside this loop the name hides the fixture's list() method.
        const auto list = inWindow(*c);
        EXPECT_TRUE(onScreen.minY() >= list.minY() && onScreen.maxY() <= list.maxY())
            << kind.title << " lies outside the list: " << onScreen.origin.y;
        const auto bar = inWindow(*toolbar);
        // Lying within the list's frame isn't enough, because the list may reach behind the
        // toolbar; the title has to start at or below the bar's lower edge.
        EXPECT_GE(onScreen.origin.y, bar.maxY()) << kind.title << " under the toolbar";
        EXPECT_LT(onScreen.maxY(), window->bounds().maxY()) << kind.title;
    }
}

TEST_F(MarketsListScreen, TheBottomAsksOneNextPageAndNoneWhileTheLoadingCellIsLast) {
    // The scheduled list pages by its cursor (the current one has none).
    enterLeague(1);
    // The current list stays empty, so opening the screen brings no market rows into the counts
    // below.
    answer(currentsA, page({}));
    std::vector<std::string> first;
    for (int i = 0; i < 8; ++i) first.push_back(market("m" + std::to_string(i)));
    // The cursors form a chain: the empty one returns 8 markets and "k", then "k" returns 1 market
    // and "k2". The page for "k2" is routed later, with a delay.
    answer(std::string(scheduledA) + "?lastId=", page(first, "k"));
    answer(std::string(scheduledA) + "?lastId=k", page({market("n")}, "k2"));
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    showScheduled();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        auto shown = cellClasses();
        return shown.size() == 8 && shown.front() == "MarketsListCell";
    }));
    auto c = collection();
    // A person's swipe to the end (from a little above it).
    auto scrollToBottom = [&] {
        // The rows measure themselves as they show: the end is sought again once they have.
        for (int pass = 0; pass < 3; ++pass) {
            c->layoutIfNeeded();
            // Ten points past the end, worked out from the content height of the layout just done.
            const double bottom = c->contentSize().height - c->frame().height() + 10;
            // Moving to 100 points above the end first makes the next call a real movement, even
            // when the list already rests at the bottom.
            c->setContentOffset({0, bottom - 100});
            c->setContentOffset({0, bottom});
        }
    };
    // Compares the whole query, so asking for "k" does not count a request with "lastId=k2". Each
    // match adds 1 to the sum.
    auto asked = [&](const std::string& cursor) {
        std::size_t n = 0;
        for (const auto& r : requestsTo(scheduledA)) n += r.query == "lastId=" + cursor;
        return n;
    };
    scrollToBottom();
    // A loading cell after the 8 markets would also make 9 rows, so the class of the last one is
    // checked as well.
    ASSERT_TRUE(pumpUntil([&] { return cellClasses().size() == 9 && cellClasses().back() == "MarketsListCell"; }));
    // One request, although the scroll reached the bottom three times.
    EXPECT_EQ(asked("k"), 1u);

    // Within the same 500 ms the new bottom asks nothing.
    scrollToBottom();
    // The condition never holds, so this pumps for the full 0.3 and a request sent by mistake has
    // time to reach the server before the count.
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(asked("k2"), 0u) << "one page per 500 ms";

    // Moves virtual time past the 500 ms, so the next scroll to the bottom may ask for a page
    // again.
    dispatch::TestMode::advance(1);
    Route slow(200, {}, page({market("last")}), "application/json");
    // Keeps the page pending long enough to see the loading cell last and to scroll once more
    // under it.
    slow.delaySeconds = 2;
    server.route(std::string(scheduledA) + "?lastId=k2", slow);
    scrollToBottom();
    ASSERT_TRUE(pumpUntil([&] { return cellClasses().back() == "MarketsCollectionLoadingCell"; }));
    // Again past the 500 ms: if the next scroll asks nothing, the loading cell is the reason and
    // not the interval.
    dispatch::TestMode::advance(1);
    scrollToBottom(); // the loading cell is last: no page
    // 8 + 1 + 1 markets, with the loading cell gone.
    ASSERT_TRUE(pumpUntil([&] { return cellClasses().size() == 10 && cellClasses().back() == "MarketsListCell"; }));
    EXPECT_EQ(asked("k2"), 1u);
}

TEST_F(MarketsListScreen, BlankWhileTheFirstPageLoadsThenThePlaceholderOfAnEmptyList) {
    enterLeague(1);
    Route slow(200, {}, page({}), "application/json");
    // Holds back the first page so that the blank state can be observed before any answer.
    slow.delaySeconds = 2;
    server.route(currentsA, slow);
    openMarkets();
    EXPECT_TRUE(cellClasses().empty()) << "nothing while the first page loads";
    // An empty list doesn't count as idle, so this waits through the blank state until the
    // placeholder cell appears.
    ASSERT_TRUE(waitForIdleList());
    ASSERT_EQ(cellClasses(), (std::vector<std::string>{"MarketsCollectionEmptyCell"}));
    auto ui = driver();
    // The text is "Nessun mercato %@" filled with the word for the current kind, "in corso".
    EXPECT_EQ(ui.text("MarketsCollectionEmptyCell.label"), "Nessun mercato in corso");
    EXPECT_EQ(ui.find("MarketsCollectionEmptyCell.imageView")->accessibilityLabel, "markets_placeholder_cart");
}

TEST_F(MarketsListScreen, AFailingFirstPageShowsTheErrorTextAndAFailingLaterPageAnErrorCell) {
    enterLeague(1);
    answer(currentsA, R"({"code":"77","message":"down"})", 500);
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    ASSERT_EQ(cellClasses(), (std::vector<std::string>{"MarketsCollectionEmptyCell"}));
    auto ui = driver();
    // The number comes from the "code" in the answer's body, neither from the HTTP status 500 nor
    // from the message "down".
    EXPECT_EQ(ui.text("MarketsCollectionEmptyCell.label"), "Errore 77");
    EXPECT_EQ(ui.find("MarketsCollectionEmptyCell.imageView")->accessibilityLabel, "markets_placeholder_error");
    EXPECT_FALSE(ToastView::currentToast()) << "a failed page shows no toast";

    std::vector<std::string> first;
    for (int i = 0; i < 8; ++i) first.push_back(market("m" + std::to_string(i)));
    answer(std::string(scheduledA) + "?lastId=", page(first, "k"));
    // A code other than 77, so the text checked at the end can only belong to this second failure.
    answer(std::string(scheduledA) + "?lastId=k", R"({"code":"78"})", 500);
    showScheduled();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        auto shown = cellClasses();
        return shown.size() == 8 && shown.front() == "MarketsListCell" &&
               std::find(shown.begin(), shown.end(), "MarketsCollectionLoadingCell") == shown.end();
    }));
    // A person swipes to the end: the next page fails.
    auto c = collection();
    c->layoutIfNeeded();
    c->setContentOffset({0, c->contentSize().height - c->frame().height() + 10});
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        c->layoutIfNeeded();
        return cellClasses().back() == "MarketsCollectionErrorCell";
    }));
    // 8 markets plus the error cell: the failure adds a row at the end and, unlike the failed
    // first page, replaces nothing.
    EXPECT_EQ(cellClasses().size(), 9u) << "the markets stay";
    EXPECT_EQ(ui.text("MarketsCollectionErrorCell.errorLabel"), "Errore 78");
}

} // namespace
} // namespace drovo::test
