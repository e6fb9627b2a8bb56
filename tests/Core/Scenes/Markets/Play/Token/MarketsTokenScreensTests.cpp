// The token market as a person uses it from the markets list: the tab bar,
// the hub with its state card, information line and countdown on the
// virtual server clock, the purchase list by purchase state with its
// search, and the purchase popup's single purchase and toasts.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHub.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHubController.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsTokenTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchasePopup.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchasePopupController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/PlayersFilter/DefaultMarketsPlayFreeAgentsFilterButton.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterSortingCell.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

// These paths carry division A and market m1, the same values tokenItem() is built with. An item
// with another id or division would ask elsewhere, and the answers registered here would not reach
// it.
constexpr const char* tokenItemPath = "/ms/market/v1/token/action/A/m1";
constexpr const char* tokenAgentsPath = "/ms/market/v1/token/action/playerslineup/A/m1";
constexpr const char* tokenPurchasePath = "/ms/market/v1/token/action/purchase/A/m1";

// Drives the real screens through the base's navigation stack and test server. The finders below
// look their screen or cell up again at each call and give null when it isn't there, so tests can
// poll them while screens come and go.
class MarketsTokenScreensTest : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the token resources and the clock are
        // handled while its environment exists.
        MarketsPlayScreenTest::SetUp();
        registerMarketsPlayTokenResources();
        marketsTokenClearServerClock();
    }
    void TearDown() override {
        marketsTokenClearServerClock();
        MarketsPlayScreenTest::TearDown();
    }

    // Open until tomorrow, the matchday starting in an hour; 30 credits, two purchases, price 10.
    static MarketsPlayTokenItem tokenItem() {
        auto value = item<MarketsPlayTokenItem>("m1", "A", MarketsType::token);
        value.endMatchDay = fnd::Date::now() + 3600;
        // This matchday reappears in the hub's "Turno 8" text and as mday in the purchase request,
        // so changing it breaks those expectations.
        value.matchDay = 8;
        value.remainingCredits = 30;
        value.remainingPurchases = 2;
        value.purchaseCost = 10;
        return value;
    }
    // Opening already asks the server for the item, so league, stored players and answers have to
    // be in place before this call.
    void open(const MarketsPlayTokenItem& market) {
        openStack();
        play(MarketsPlayRoute::make(MarketsType::token, market));
    }
    // The hub is found by its place as the first tab and the purchase list as the second. A
    // different tab order makes the casts return null.
    std::shared_ptr<MarketsPlayTokenHubController> tokenHub() const {
        auto tabs = tabBar();
        return tabs ? std::dynamic_pointer_cast<MarketsPlayTokenHubController>(tabs->viewControllers().front()) : nullptr;
    }
    std::shared_ptr<MarketsPlayTokenPurchaseController> purchaseList() const {
        auto tabs = tabBar();
        return tabs ? std::dynamic_pointer_cast<MarketsPlayTokenPurchaseController>(tabs->viewControllers().at(1)) : nullptr;
    }
    // The free agents load when the tab appears, so the selection has to settle before a test
    // looks at the list.
    void showPurchases() {
        tabBar()->setSelectedIndex(1);
        settle();
    }
    std::vector<std::shared_ptr<ui::CollectionViewCell>> hubCells() const {
        std::vector<std::shared_ptr<ui::CollectionViewCell>> out;
        auto h = tokenHub();
        if (!h) return out;
        // Lays the hub out first, so that counts and cells reflect the latest item.
        h->collectionView->layoutIfNeeded();
        for (int s = 0; s < h->collectionView->numberOfSections(); ++s)
            for (int i = 0; i < h->collectionView->numberOfItems(s); ++i) out.push_back(h->collectionView->cellForItem({s, i}));
        return out;
    }
    // Returns the first cell of the type, in section and item order. Callers ask again after a
    // change instead of keeping the pointer, as a reload may put another cell in its place.
    template <class Cell>
    std::shared_ptr<Cell> hubCell() const {
        for (const auto& cell : hubCells())
            if (auto typed = std::dynamic_pointer_cast<Cell>(cell)) return typed;
        return nullptr;
    }
    // An empty string can mean that there is no information cell at all.
    std::string hubInfo() const {
        auto info = hubCell<MarketsPlayInfoHubCell>();
        return info ? labelText(info->label) : "";
    }
    std::shared_ptr<MarketsPlayTokenPurchasePopupController> popup() const {
        return std::dynamic_pointer_cast<MarketsPlayTokenPurchasePopupController>(navigation->presentedViewController());
    }
    // The list's rows once the free agents have arrived.
    bool waitForRows(int count) {
        // Settling by zero seconds runs waiting work without moving the virtual clock, so waiting
        // for rows doesn't use up a countdown. The result is false when the rows never come.
        return pumpUntil([&] {
            settle(0);
            auto list = purchaseList();
            return list && list->tableView->numberOfRows(0) == count;
        });
    }
    // Player 20 has a match and an 80 percentage; player 10 has stop true, stuts 0 and no clubs.
    // The reply holds no names: a row appears for a pid saved with storePlayer, so tests that
    // store 20 alone wait for one row out of these two.
    static std::string agents() {
        return R"([{"pid":20,"stop":false,"stuts":1,"perc":80,"tmchm":"INT","tmcaw":"MIL","home":true},
                   {"pid":10,"stop":true,"stuts":0,"perc":30}])";
    }
};

TEST_F(MarketsTokenScreensTest, OpeningShowsThreeTabsOnTheHubAndReloadsTheItemOnce) {
    enterLeague(std::nullopt);
    // The reply differs from the opened item in purchases (4, not 2), credits (50, not 30) and
    // matchday (9, not 8), so the labels checked below can come only from the reload.
    answer(tokenItemPath, R"({"mkt":{"id":"m1","divis":"A","cost":10,"meDat":"209901011200",
        "mLabl":{"title":"Gettoni"}},"mday":9,"prchs":4,"budg":50,"mstr":"209901011100"})");
    open(tokenItem());
    auto tabs = tabBar();
    ASSERT_TRUE(tabs) << "pushed on a phone, no tablet container";
    std::vector<std::string> titles;
    for (const auto& controller : tabs->viewControllers()) titles.push_back(controller->tabBarItem().title.value_or(""));
    EXPECT_EQ(titles, (std::vector<std::string>{"Hub", "Acquista", "Movimenti"}));
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    // The cell is looked up in each round, since the one found before the reply arrives may not be
    // the one that shows it.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0);
        auto state = hubCell<MarketsPlayTokenHubStateCell>();
        return state && labelText(state->marketNameLabel) == "Gettoni";
    })) << "the reloaded item is shown";
    EXPECT_EQ(requestsTo(tokenItemPath).size(), 1u);
    auto state = hubCell<MarketsPlayTokenHubStateCell>();
    ASSERT_TRUE(state);
    EXPECT_EQ(labelText(state->remainingPurchasesLabel), "Acquisti rimanenti: 4");
    EXPECT_EQ(labelText(state->userCreditsLabel), "50");
    EXPECT_EQ(labelText(state->matchDayLabel), "Turno 9");
    EXPECT_EQ(labelText(state->costLabel), "10");
    EXPECT_EQ(hubInfo(), "Non hai ancora acquistato calciatori");
    auto header = hubCell<MarketsPlaySponsorTopCell>();
    ASSERT_TRUE(header);
    // On a phone the header's own back button stays hidden; the tablet test below expects the
    // opposite.
    EXPECT_TRUE(header->backButton->isHidden());
}

// A tablet shows no navigation bar over the market (the markets list hid
// it): the header's back button is the way out, and takes the user back.
// The header runs under the status bar from the screen's top, no band above.
TEST_F(MarketsTokenScreensTest, OnATabletTheHeadersBackButtonLeavesTheMarket) {
    // The idiom and the insets are set before the stack opens, so the market is built as on a
    // tablet. The 24 point inset gives the position checks their meaning: without it a header
    // pushed below the status bar would also start at 0.
    ui::TraitCollection traits = window->windowTraits();
    traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(traits);
    window->setSafeAreaInsets({24, 0, 0, 0});
    enterLeague(std::nullopt);
    answer(tokenItemPath, R"({"mkt":{"id":"m1","divis":"A","cost":10,"meDat":"209901011200",
        "mLabl":{"title":"Gettoni"}},"mday":9,"prchs":4,"budg":50,"mstr":"209901011100"})");
    openStack();
    // The bar is hidden between building the stack and playing the market, which is why this test
    // does not use open().
    navigation->setNavigationBarHidden(true, false);
    play(MarketsPlayRoute::make(MarketsType::token, tokenItem()));
    ASSERT_TRUE(tabBar()) << "the token market's tabs are pushed on a tablet too";
    EXPECT_TRUE(navigation->isNavigationBarHidden()) << "no bar, so no back button in it";
    auto header = hubCell<MarketsPlaySponsorTopCell>();
    ASSERT_TRUE(header);
    auto list = tokenHub()->collectionView;
    EXPECT_EQ(list->convertToWindow({0, 0}).y, 0) << "the header starts at the top, under the status bar";
    EXPECT_EQ(list->adjustedContentInset().top, 0) << "no band above the header";
    ASSERT_FALSE(header->backButton->isHidden());
    // The tap's result is asserted, so a button that is visible but can't be pressed fails here
    // and not at the later check of the top screen.
    ASSERT_TRUE(header->backButton->tap());
    settle();
    EXPECT_EQ(navigation->topViewController(), first) << "back where the market was opened from";
}

TEST_F(MarketsTokenScreensTest, AStartedMatchdayWithoutPurchaseAndNoPurchasesLeft) {
    enterLeague(std::nullopt);
    auto market = tokenItem();
    // The matchday began a minute ago while the market itself has not ended, which gives the
    // in-progress text and not the closed one. This test registers no item reply, so the labels
    // show the values set here.
    market.endMatchDay = fnd::Date::now() - 60;
    market.remainingPurchases = 0;
    open(market);
    settle();
    EXPECT_EQ(hubInfo(), "Turno 8 in corso\nNon hai acquistato alcun calciatore");
    auto info = hubCell<MarketsPlayInfoHubCell>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->label->textColor, assetColor("secondary"));
    auto state = hubCell<MarketsPlayTokenHubStateCell>();
    ASSERT_TRUE(state);
    EXPECT_EQ(labelText(state->remainingPurchasesLabel), "Acquisti rimanenti: 0");
    EXPECT_EQ(state->remainingPurchasesLabel->textColor, assetColor("error"));
    // Once the matchday runs, the market's part of the card goes and the user's part stays, so the
    // zero purchases can still be read.
    EXPECT_TRUE(state->marketInfoContainer->isHidden());
    EXPECT_FALSE(state->userInfoContainer->isHidden());
}

TEST_F(MarketsTokenScreensTest, TheCountdownTurnsRedUnderAMinuteAndRefreshesOnceWhenItPasses) {
    enterLeague(std::nullopt);
    // Setup left the server clock unset, and the value() calls below need a time, so one is set
    // before the deadline is computed.
    marketsTokenSetServerNow(fnd::Date::now());
    auto market = tokenItem();
    // 62 is the 60 seconds wanted at the first check plus the two that opening takes. The
    // assertion on secondsLeft() stops the test if opening takes another time, because each later
    // step counts from exactly 60.
    market.endMatchDay = TimerManager::shared().serverNow().value() + 62;
    open(market);
    settle(0);
    auto secondsLeft = [&] { return market.endMatchDay - TimerManager::shared().serverNow().value(); };
    ASSERT_EQ(secondsLeft(), 60) << "the opening settles two seconds";
    auto state = [&] { return hubCell<MarketsPlayTokenHubStateCell>(); };
    ASSERT_TRUE(state());
    // The limit is strict: at 60 seconds the colour is still the normal one, at 59 it is the error
    // colour.
    EXPECT_EQ(state()->timerContainer->backgroundColor(), assetColor("secondary")) << "60 seconds left";
    settle(1);
    EXPECT_EQ(state()->timerContainer->backgroundColor(), assetColor("error")) << "59 seconds left";
    // 60 - 1 - 59 = 0. At zero the label reads "0s" and nothing has been requested yet; the
    // refresh belongs to the second after it.
    settle(59);
    ASSERT_EQ(secondsLeft(), 0);
    EXPECT_EQ(labelText(state()->timerLabel), "0s");
    EXPECT_EQ(requestsTo(tokenItemPath).size(), 1u) << "the appearance's reload only";
    settle(1);
    // The refresh goes through the test server, so it is awaited before the labels are read.
    ASSERT_TRUE(waitForRequests(tokenItemPath, 2));
    settle(0);
    EXPECT_EQ(labelText(state()->timerLabel), "-");
    EXPECT_EQ(state()->timerContainer->backgroundColor(), assetColor("error"));
    // Five further seconds past the deadline would expose a refresh repeated at each tick.
    settle(5);
    EXPECT_EQ(requestsTo(tokenItemPath).size(), 2u) << "exactly one automatic refresh";

    // A later deadline passing makes none.
    auto later = market;
    // A new deadline three seconds ahead is handed straight to the view model, without a request
    // that would disturb the count. Ten seconds carry the clock past it, and the count stays at 2:
    // the automatic refresh is spent once for this hub, not once per deadline.
    later.endMatchDay = TimerManager::shared().serverNow().value() + 3;
    tokenHub()->viewModel->itemRelay().accept(later);
    settle(10);
    EXPECT_EQ(requestsTo(tokenItemPath).size(), 2u);
}

TEST_F(MarketsTokenScreensTest, TheListLoadsAtEveryAppearanceAndSearchesByName) {
    enterLeague(std::nullopt);
    // The agents reply has ids but no names, so the players are stored before the list loads. The
    // last number is the quotation, which the sorting test reads back in the third column.
    storePlayer(20, "Bianchi", "A", 30);
    storePlayer(10, "Rossi", "D", 12);
    answer(tokenAgentsPath, agents());
    open(tokenItem());
    // The purchase controller already exists as a tab here, so an empty request list shows that
    // loading waits for the appearance and not for construction.
    EXPECT_TRUE(requestsTo(tokenAgentsPath).empty()) << "nothing loads before the tab shows";
    showPurchases();
    ASSERT_TRUE(waitForRows(2));
    auto list = purchaseList();
    auto first = std::dynamic_pointer_cast<MarketsPlayTokenPurchaseCell>(list->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(labelText(first->nameLabel), "Bianchi");
    EXPECT_EQ(labelText(first->playerView->percentageLabel), "80%");
    auto second = std::dynamic_pointer_cast<MarketsPlayTokenPurchaseCell>(list->tableView->cellForRow({0, 1}));
    ASSERT_TRUE(second);
    // This is player 10, the one with stop true and stuts 0: the row stays in the list, marked and
    // at half opacity, instead of being left out.
    EXPECT_FALSE(second->playerView->fromBenchIcon->isHidden()) << "a bench player shows the bench mark";
    EXPECT_EQ(second->contentView()->alpha(), 0.5);
    EXPECT_TRUE(list->emptyView->isHidden());
    EXPECT_FALSE(list->filterView->isHidden());

    ASSERT_TRUE(list->filterView->searchBar->type("zzz"));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 0);
    EXPECT_FALSE(list->emptyView->isHidden());
    EXPECT_EQ(labelText(list->emptyView->label), "La ricerc non ha prodotto risultati");
    // Three deletions remove the three letters typed, leaving an empty search that lets both rows
    // through again.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(list->filterView->searchBar->deleteBackward());
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 2) << "clearing the search brings the rows back";
    // The capitals and the missing last letter are deliberate: "ROSS" has to find "Rossi", so the
    // search ignores case and accepts part of a name.
    ASSERT_TRUE(list->filterView->searchBar->type("ROSS"));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 1);
    EXPECT_TRUE(list->emptyView->isHidden());

    // Leaving the tab and coming back is a second appearance, so a second request is expected even
    // though the list is already filled.
    tabBar()->setSelectedIndex(0);
    settle();
    showPurchases();
    ASSERT_TRUE(waitForRequests(tokenAgentsPath, 2));
}

TEST_F(MarketsTokenScreensTest, TheFilterBarsChoicesHoldAcrossReloads) {
    enterLeague(std::nullopt);
    storePlayer(20, "Bianchi", "A", 30);
    storePlayer(10, "Rossi", "D", 12);
    answer(tokenAgentsPath, agents());
    open(tokenItem());
    showPurchases();
    ASSERT_TRUE(waitForRows(2));
    auto list = purchaseList();
    list->view()->layoutIfNeeded(); // as shown
    // A missing cell gives "(none)", so a failed lookup shows up as a readable mismatch instead of
    // a null access.
    auto third = [&](int row) {
        auto cell = std::dynamic_pointer_cast<MarketsPlayTokenPurchaseCell>(list->tableView->cellForRow({0, row}));
        return cell ? labelText(cell->thirdStatisticsLabel) : std::string("(none)");
    };
    EXPECT_EQ(third(0), "1") << "the XEV value while sorting by it";
    auto& bar = *list->filterView;
    EXPECT_EQ(bar.frame().height(), MarketsPlayFreeAgentsFilterView::closedHeight) << "closed panels leave the rows their taps";
    // Lays the sorting table out first so that its cell can be found, and returns false when the
    // cell is missing or refuses the tap.
    auto sortBy = [&](int row) {
        bar.sortingTableView->layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<MarketsPlayFreeAgentsFilterSortingCell>(bar.sortingTableView->cellForRow({0, row}));
        return cell && cell->button->tap();
    };
    ASSERT_TRUE(bar.sortingButton->tap());
    settle();
    list->view()->layoutIfNeeded();
    EXPECT_FALSE(bar.sortingContainer->isHidden());
    // The two frames are compared directly in the next check, which makes sense only when both are
    // measured in the same parent.
    ASSERT_EQ(bar.superview(), list->tableView->superview()) << "the bar and the list share their holder";
    EXPECT_EQ(list->tableView->frame().minY(), bar.frame().maxY()) << "an open panel moves the list down, never over it";
    EXPECT_GT(bar.frame().height(), MarketsPlayFreeAgentsFilterView::closedHeight);
    ASSERT_EQ(bar.sortingTableView->numberOfRows(0), 5) << "XEVp, quotation, grade, games, availability";
    // Row 1 sorts by quotation, so the third column turns from the default value to the stored 30
    // and 12, highest first.
    ASSERT_TRUE(sortBy(1));
    settle();
    EXPECT_EQ(third(0), "30");
    EXPECT_EQ(third(1), "12");
    ASSERT_TRUE(sortBy(2));
    settle();
    EXPECT_EQ(third(0), "1") << "other sortings show the default's value";
    ASSERT_TRUE(bar.filteringButton->tap());
    settle();
    // The purchasable filter drops player 10 and leaves Bianchi, the one row checked further down.
    ASSERT_TRUE(bar.purchasableFilterSwitch->tap());
    settle();
    ASSERT_EQ(list->tableView->numberOfRows(0), 1);
    // Closing the panel gives the bar its closed height back but must not drop the filter: the
    // single row is read after this.
    ASSERT_TRUE(bar.filteringButton->tap());
    settle();
    EXPECT_EQ(bar.frame().height(), MarketsPlayFreeAgentsFilterView::closedHeight);
    auto only = std::dynamic_pointer_cast<MarketsPlayTokenPurchaseCell>(list->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(only);
    EXPECT_EQ(labelText(only->nameLabel), "Bianchi");

    tabBar()->setSelectedIndex(0);
    settle();
    // The second appearance receives both agents again. One row afterwards means that the kept
    // filter was applied to the new data, not that the old rows were left standing.
    showPurchases();
    ASSERT_TRUE(waitForRequests(tokenAgentsPath, 2));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 1) << "the new list filtered as before";
}

TEST_F(MarketsTokenScreensTest, TheColumnTitlesHeadTheListWhoseRowsTakeTapsWithAPanelOpenOrNot) {
    enterLeague(std::nullopt);
    storePlayer(20, "Bianchi", "A", 30);
    storePlayer(10, "Rossi", "D", 12);
    answer(tokenAgentsPath, agents());
    open(tokenItem());
    showPurchases();
    ASSERT_TRUE(waitForRows(2));
    auto list = purchaseList();
    list->view()->layoutIfNeeded(); // as shown
    auto& bar = *list->filterView;
    // The list's top with the panels closed is the baseline: it has to move down when a panel
    // opens, and the titles have to end above it again once the panel closes.
    const auto listTop = list->tableView->convertToWindow({0, 0}).y;
    // Where a person reads a title: its text, and its place on the screen.
    struct Title {
        std::string text;
        double top, bottom;
    };
    // Positions are in window coordinates because titles, search bar and list need not share a
    // parent. A title that can't be seen becomes "(hidden)", so the text comparison fails even
    // when its label holds the right word.
    auto title = [&](const std::shared_ptr<LabelMedium>& label) {
        const auto origin = label->convertToWindow({0, 0});
        return Title{label->isEffectivelyVisible() ? labelText(label) : "(hidden)", origin.y, origin.y + label->frame().height()};
    };
    // Measured anew at each call, since an open panel moves the titles.
    auto titles = [&] {
        return std::vector<Title>{title(bar.playersColumnHeader), title(bar.firstStatisticsColumnHeader),
                                  title(bar.secondStatisticsColumnHeader), title(bar.thirdStatisticsColumnHeader)};
    };
    std::vector<std::string> texts;
    for (const auto& t : titles()) {
        texts.push_back(t.text);
        EXPECT_GE(t.top, bar.searchBar->convertToWindow({0, 0}).y + bar.searchBar->frame().height())
            << t.text << " under the search row";
        EXPECT_LE(t.bottom, listTop) << t.text << " above the first row";
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Calciatore", "PGv", "FM", "XEVp"}));
    // The middle of the first row on the screen. It is worked out again for each tap because the
    // row moves with the panel.
    auto firstRow = [&] {
        auto cell = list->tableView->cellForRow({0, 0});
        return cell ? cell->convertToWindow({cell->frame().width() / 2, cell->frame().height() / 2}) : ui::Point{};
    };

    // An open panel moves the list down: the titles stand under the panel and
    // over the first row, which still takes its tap.
    ASSERT_TRUE(driver().tap("MarketsPlayFreeAgentsFilterView.sortingButton"));
    settle();
    ASSERT_FALSE(bar.sortingContainer->isHidden());
    const auto panelBottom = bar.sortingContainer->convertToWindow({0, 0}).y + bar.sortingContainer->frame().height();
    const auto movedTop = list->tableView->convertToWindow({0, 0}).y;
    EXPECT_GT(movedTop, listTop);
    for (const auto& t : titles()) {
        EXPECT_GE(t.top, panelBottom) << t.text;
        EXPECT_LE(t.bottom, movedTop) << t.text << " above the moved first row";
    }
    // The tap goes to a place on the screen and not to the cell, so a panel or title lying over
    // the row would take it and no popup would appear.
    ASSERT_TRUE(driver().tapAt(firstRow()));
    settle();
    ASSERT_TRUE(popup()) << "the row under the open panel takes its tap";
    // The popup has to be gone before the second tap, otherwise popup() would find the old one and
    // the last check would prove nothing.
    navigation->dismiss(false);
    settle();
    ASSERT_FALSE(popup());

    ASSERT_TRUE(driver().tap("MarketsPlayFreeAgentsFilterView.sortingButton"));
    settle();
    for (const auto& t : titles()) EXPECT_LE(t.bottom, listTop) << t.text << " back above the first row";
    ASSERT_TRUE(driver().tapAt(firstRow()));
    settle();
    auto shown = popup();
    ASSERT_TRUE(shown) << "the row under the closed bar opens its purchase";
    EXPECT_EQ(labelText(shown->nameLabel), "Bianchi");
}

TEST_F(MarketsTokenScreensTest, WhyTheTeamCannotBuyAndNoRequest) {
    // One obstacle per case: either a purchase already made, or an admin value of 1 in a league
    // whose divisions are B and A while the market is in A.
    struct Case {
        std::optional<std::int64_t> admin;
        std::vector<std::string> divisions;
        bool purchased;
        const char* text;
    };
    const std::vector<Case> cases{
        {std::nullopt, {"A"}, true, "Hai già effettuato un acquisto per questo turno di campionato"},
        {1, {"B", "A"}, false, "Non puoi partecipare al mercato di un'altra divisione"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        enterLeague(c.admin, c.divisions);
        auto market = tokenItem();
        // The purchase is set on the opened item, so the reason is known without an answer from
        // the server.
        if (c.purchased) market.purchase = MarketsPlayTokenPurchase(1, 8, 20, 10);
        open(market);
        showPurchases();
        auto list = purchaseList();
        ASSERT_TRUE(list);
        EXPECT_EQ(labelText(list->emptyView->label), c.text);
        EXPECT_FALSE(list->emptyView->isHidden());
        ASSERT_TRUE(list->emptyView->imageView->image);
        EXPECT_EQ(list->emptyView->imageView->image->name(), "markets_placeholder_cart");
        EXPECT_TRUE(list->filterView->isHidden());
        // The tab has appeared, which would normally load the agents. When the team can't buy, the
        // reason takes the place of both filter bar and request.
        EXPECT_TRUE(requestsTo(tokenAgentsPath).empty());
        // Empties the stack down to its root, so that the next case's finders meet its own market
        // and not this one.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(MarketsTokenScreensTest, CompraloSubitoBuysOnceAndClosesAfterItsToast) {
    enterLeague(std::nullopt);
    storePlayer(20, "Bianchi", "A", 30);
    answer(tokenAgentsPath, agents());
    answer(tokenPurchasePath, R"({"mpuch":{"tid":1,"mday":"8","pid":20,"spnt":10}})");
    open(tokenItem());
    showPurchases();
    ASSERT_TRUE(waitForRows(1));
    auto list = purchaseList();
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    settle();
    auto shown = popup();
    ASSERT_TRUE(shown);
    EXPECT_EQ(labelText(shown->nameLabel), "Bianchi");
    EXPECT_EQ(shown->purchaseButton->title(ui::controlStateNormal).value_or(""), "Compralo Subito");

    // Nothing runs between the two presses, so the second falls while the first purchase is under
    // way. Both taps must land: the second press is ignored, not refused by a disabled button.
    ASSERT_TRUE(driver().tap("MarketsPlayTokenPurchasePopupController.purchaseButton"));
    ASSERT_TRUE(driver().tap("MarketsPlayTokenPurchasePopupController.purchaseButton"));
    ASSERT_TRUE(waitForRequests(tokenPurchasePath, 1));
    // The body is compared as exact text, so key order counts too. The pid comes from the tapped
    // row and mday from the market, here as a number although the reply carries it as text.
    EXPECT_EQ(requestsTo(tokenPurchasePath).at(0).body, R"({"pid":20,"tid":1,"mday":8})");
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    // Counted after the success toast and not right after the first request, which gives a second
    // purchase time to show up.
    EXPECT_EQ(requestsTo(tokenPurchasePath).size(), 1u) << "a press while buying is ignored";
    EXPECT_TRUE(popup()) << "open while its toast shows";
    // Four seconds outlast the toast, and the popup closes after it, not when the reply arrives.
    settle(4);
    EXPECT_FALSE(popup()) << "closed once the toast went";
}

// A purchase whose reply was cut off after it left: the market's item read
// again says whether the server holds the team's purchase of him. Without it:
// the failure toast and the popup open to be pressed again; with it: the
// success toast, the popup closing after it, and the list beneath showing the
// team has bought for the matchday. One purchase sent per press.
TEST_F(MarketsTokenScreensTest, APurchaseWhoseReplyNeverCameFollowsTheItemTheServerHolds) {
    enterLeague(std::nullopt);
    storePlayer(20, "Bianchi", "A", 30);
    answer(tokenAgentsPath, agents());
    // The reply is a complete success, but the connection closes after three bytes. The server has
    // taken the purchase while the app gets nothing it can decode.
    Route cut(200, {}, R"({"mpuch":{"tid":1,"mday":"8","pid":20,"spnt":10}})", "application/json");
    cut.closeAfterBytes = 3;
    server.route(tokenPurchasePath, cut);
    open(tokenItem());
    showPurchases();
    ASSERT_TRUE(waitForRows(1));
    ASSERT_TRUE(purchaseList()->tableView->tapRow({0, 0}));
    settle();
    ASSERT_TRUE(popup());
    // The item's shared part, left without its outer braces so that each case can add its own
    // mpuch, or none, before closing it.
    const std::string market = R"("mkt":{"id":"m1","divis":"A","cost":10,"meDat":"209901011200"},"mday":8,"prchs":2,)"
                               R"("budg":30,"mstr":"209901011100")";
    const struct {
        const char* name;
        std::string item;
        bool done;
    } presses[] = {
        {"another player's purchase on an earlier matchday",
         "{" + market + R"(,"mpuch":{"tid":1,"mday":"7","pid":20,"spnt":10}})", false},
        {"no purchase yet", "{" + market + "}", false},
        {"his purchase on this matchday", "{" + market + R"(,"mpuch":{"tid":1,"mday":"8","pid":20,"spnt":10}})", true},
    };
    for (const auto& c : presses) {
        SCOPED_TRACE(c.name);
        answer(tokenItemPath, c.item);
        // Requests add up over the cases, so each press is measured against the counts taken just
        // before it.
        const auto bought = requestsTo(tokenPurchasePath).size();
        const auto reads = requestsTo(tokenItemPath).size();
        ASSERT_TRUE(driver().tap("MarketsPlayTokenPurchasePopupController.purchaseButton"));
        // Waits for whichever toast comes and compares it afterwards, so a wrong outcome fails
        // with its text instead of running into the time limit. The clock moves in tenths, so a
        // short-lived toast isn't stepped over.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return !toastText().empty();
        }));
        EXPECT_EQ(toastText() == "Operazione riuscita", c.done) << toastText();
        // The cut reply must lead to reading the item again, never to sending the purchase a
        // second time.
        EXPECT_EQ(requestsTo(tokenPurchasePath).size(), bought + 1) << "one purchase per press";
        EXPECT_GT(requestsTo(tokenItemPath).size(), reads) << "the item read again";
        // The activity indicator is shared, so its counter has to return to zero on the failure
        // path as well as on success.
        EXPECT_TRUE(pumpUntil([&] {
            settle(0.1);
            return ActivityIndicatorView::shared()->counter() == 0;
        }));
        // Besides letting the popup close, this clears the toast. If it were still showing, the
        // next case's wait for a toast would end at once on the old text.
        settle(4);
        EXPECT_EQ(popup() != nullptr, !c.done) << "the popup closes once done";
    }
    // The list was not reloaded by hand: the item read for the popup has to reach the screen
    // beneath it too.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return labelText(purchaseList()->emptyView->label) == "Hai già effettuato un acquisto per questo turno di campionato";
    })) << "the list beneath follows the item read";
}

// The popup over the list as a person sees it: the avatar's pieces whole
// (the playing percentage in its pill, the role letter on its badge), the
// two clubs readable, and the look check finding nothing on the token views
// of the popup or of the dimmed rows beneath it.
TEST_F(MarketsTokenScreensTest, ThePopupAndTheRowsBeneathShowTheirAvatarsWholeAndReadable) {
    // Gives the role badge a text to show, so that its width and contrast are measured on a real
    // letter.
    fnd::LocalizationTable::main().addTexts({{"markets.strikers_role_abbreviation", "A"}});
    enterLeague(std::nullopt);
    storePlayer(20, "Bianchi", "A", 30);
    answer(tokenAgentsPath, agents());
    open(tokenItem());
    showPurchases();
    ASSERT_TRUE(waitForRows(1));
    ASSERT_TRUE(purchaseList()->tableView->tapRow({0, 0}));
    settle();
    auto shown = popup();
    ASSERT_TRUE(shown);
    settle();
    EXPECT_EQ(labelText(shown->percentageLabel), "80%");
    const auto pill = shown->percentageContainer->frame();
    const auto percentage = shown->percentageLabel->frame();
    // The natural text width is rounded up to whole points; a label narrower than that would cut
    // the number. The checks after it go outwards, label inside pill and pill inside avatar, each
    // measured in its parent's coordinates.
    EXPECT_GE(percentage.width(), std::ceil(shown->percentageLabel->intrinsicContentSize().width)) << "the number whole";
    EXPECT_LE(percentage.maxX(), pill.width()) << "inside its pill";
    EXPECT_LE(pill.maxX(), shown->percentageContainer->superview()->bounds().width()) << "the pill inside the avatar";
    // The popup holds the role views weakly, so the label is locked and checked before it is
    // measured.
    const auto firstRole = shown->firstRoleLabel.lock();
    ASSERT_TRUE(firstRole);
    const auto role = firstRole->frame();
    EXPECT_GE(role.width(), firstRole->intrinsicContentSize().width);
    // Mixes the ink with the fill by the ink's alpha before measuring, because a see-through text
    // reads weaker than its plain colour. A red of 0 at alpha 0.5 over a red of 1 counts as 0 *
    // 0.5 + 1 * 0.5 = 0.5. The light colours are used, and the fill's own alpha is left out, so
    // the fill has to be opaque.
    auto contrast = [](const ui::Color& ink, const ui::Color& fill) {
        const auto i = ink.light(), f = fill.light();
        const double a = i.alpha;
        return ui::contrastRatio(i.red * a + f.red * (1 - a), i.green * a + f.green * (1 - a), i.blue * a + f.blue * (1 - a),
                                 f.red, f.green, f.blue);
    };
    EXPECT_GE(contrast(firstRole->textColor, shown->firstRoleContainer.lock()->backgroundColor().value()), 3.0);
    EXPECT_GE(contrast(shown->percentageLabel->textColor, shown->percentageContainer->backgroundColor().value()), 3.0);
    EXPECT_EQ(labelText(shown->stateView->homeTeamLabel), "INT");
    EXPECT_GE(contrast(shown->stateView->awayTeamLabel->textColor, ui::Color::white()), 3.0) << "the other club too";
    // The whole window is checked, so the rows under the popup are covered too. Faults on views
    // outside the token market are skipped, and the rest are joined into one text so that a
    // failure names each of them.
    std::string faults;
    for (const auto& fault : ui::checkLooks(*window))
        if (fault.view.find("MarketsPlayToken") != std::string::npos) faults += fault.kind + " " + fault.view + "\n";
    EXPECT_EQ(faults, "");
}

TEST_F(MarketsTokenScreensTest, ARefusedPurchaseKeepsThePopupOpen) {
    enterLeague(std::nullopt);
    storePlayer(20, "Bianchi", "A", 30);
    answer(tokenAgentsPath, agents());
    // The toast is found by the reply's code: T1 selects the text markets_error_T1 added below,
    // and the reply's own message "no" is not what the user reads.
    answer(tokenPurchasePath, R"({"code":"T1","message":"no"})", 400);
    fnd::LocalizationTable::main().addTexts({{"markets_error_T1", "Già acquistato"}});
    open(tokenItem());
    showPurchases();
    ASSERT_TRUE(waitForRows(1));
    auto list = purchaseList();
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    settle();
    ASSERT_TRUE(popup());
    ASSERT_TRUE(driver().tap("MarketsPlayTokenPurchasePopupController.purchaseButton"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Già acquistato"; }));
    // The same four seconds after which a successful purchase has closed its popup, so finding it
    // open here shows that a refusal never starts the closing.
    settle(4);
    EXPECT_TRUE(popup()) << "an error leaves the popup open";
}

} // namespace
} // namespace drovo::test
