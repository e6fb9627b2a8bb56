// Opening a market of the list: the item request of its kind on the
// loopback markets host, the market's tab bar on the same stack with the
// list's repositories, the kinds without a play module, the latest tap
// winning, and the overlay ending hidden.
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"

#include "Core/Scenes/Markets/List/MarketsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHub.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHubController.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo::test {
namespace {

using MarketsListPlay = MarketsScreenTest;

// The first tab of the market's tab bar on top of the stack.
std::shared_ptr<ui::ViewController> playHub(const ui::NavigationController& navigation) {
    auto tabs = std::dynamic_pointer_cast<MarketsPlayTabBarController>(navigation.topViewController());
    return tabs && !tabs->viewControllers().empty() ? tabs->viewControllers().front() : nullptr;
}

TEST_F(MarketsListPlay, ATokenMarketOpensItsHubOnTheSameStackWithTheListsRepositories) {
    enterLeague(std::nullopt);
    answer(currentsA, page({market("42", 7)}));
    answer(
        "/ms/market/v1/token/action/A/42",
        R"({"mkt":{"id":"42","divis":"A","mType":7,"mLabl":{"title":"Gettoni"},"brks":{"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false}},"budg":120})");
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    auto list = container();
    ASSERT_TRUE(driver().tap("Market 42"));
    ASSERT_TRUE(pumpUntil([&] { return playHub(*navigation) != nullptr; }));
    auto asked = requestsTo("/ms/market/v1/token/action/A/42");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().method, "GET");
    auto hub = std::dynamic_pointer_cast<MarketsPlayTokenHubController>(playHub(*navigation));
    ASSERT_TRUE(hub) << "the token hub";
    EXPECT_EQ(hub->viewModel->itemRelay().value().name, "Gettoni");
    EXPECT_EQ(hub->viewModel->itemRelay().value().remainingCredits, 120);
    // The list's request, then the hub's reload as it appears.
    ASSERT_TRUE(waitForRequests("/ms/market/v1/token/action/A/42", 2));
    auto stack = navigation->viewControllers();
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack[1], list) << "the tab bar on top of the list";
    settle();
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

TEST_F(MarketsListPlay, KindsWithoutAPlayModuleFailAtOnceWithoutARequest) {
    enterLeague(std::nullopt);
    answer(currentsA, page({market("5", 5), market("8", 8), market("9", 9)}));
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    const auto before = server.requestCount();
    ASSERT_TRUE(driver().tap("Market 5"));
    settle(0.1);
    // What a person can do instead, not the platform's wording of the error.
    EXPECT_EQ(toastText(), "L'asta live si svolge dal vivo, non nell'app");
    ASSERT_TRUE(driver().tap("Market 8"));
    settle(0.1);
    EXPECT_EQ(toastText(), "Questo mercato non si gioca nell'app");
    ASSERT_TRUE(driver().tap("Market 9"));
    settle(0.1);
    EXPECT_EQ(toastText(), "Le rose le gestiscono gli amministratori della lega, dalla voce Rose del menu laterale")
        << "the roster market";
    EXPECT_EQ(server.requestCount(), before) << "nothing leaves the device";
    EXPECT_FALSE(playHub(*navigation));
    settle();
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0) << "the overlay ends hidden";
}

TEST_F(MarketsListPlay, OfTwoQuickTapsTheSecondMarketOpens) {
    enterLeague(std::nullopt);
    answer(currentsA, page({market("1"), market("2", 2)}));
    answer("/ms/market/v1/standard/action/A/1", R"({"mkt":{"id":"1","mLabl":{"title":"Primo"}}})");
    answer("/ms/market/v1/playerquotation/action/A/2", R"({"mkt":{"id":"2","mType":2,"mLabl":{"title":"Secondo"}}})");
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    // Both taps before any answer can arrive on the main queue.
    ASSERT_TRUE(driver().tap("Market 1"));
    ASSERT_TRUE(driver().tap("Market 2"));
    ASSERT_TRUE(waitForRequests("/ms/market/v1/standard/action/A/1", 1));
    ASSERT_TRUE(pumpUntil([&] { return playHub(*navigation) != nullptr; }));
    settle();
    auto hub = std::dynamic_pointer_cast<MarketsPlayQuotationHubController>(playHub(*navigation));
    ASSERT_TRUE(hub) << "the quotation market's hub";
    hub->collectionView->layoutIfNeeded();
    auto state = std::dynamic_pointer_cast<MarketsPlayGenericHubStateCell>(hub->collectionView->cellForItem({1, 0}));
    ASSERT_TRUE(state);
    EXPECT_EQ(labelText(state->marketNameLabel), "Secondo");
    ASSERT_EQ(navigation->viewControllers().size(), 3u) << "one hub";
    auto list = std::dynamic_pointer_cast<MarketsListContainerController>(navigation->viewControllers()[1]);
    ASSERT_TRUE(list);
    EXPECT_EQ(hub->viewModel->leagueRepository, list->controller->viewModel->leagueRepository())
        << "the list's league repository";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

} // namespace
} // namespace drovo::test
