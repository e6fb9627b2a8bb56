// A trades market opened from the markets list as a person uses it: its own
// four tabs (in the tablet container on a tablet), leaving releases the
// module, the rules through the adaptive rule, and a closed proposal or the
// sent popup by device.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesLists.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPopupController.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo::test {
namespace {

// Drives a trades market through a real navigation stack and checks which controllers end up on
// it, on a phone and then on a tablet. open() enters the market from the markets list and keeps
// the router of the hub's view model. trigger() sends routes through that router, and showDetail()
// puts a plain controller where a secondary screen would be. The tests call enterLeague() before
// open(), and trigger() needs the router that open() stored. That router is shared state, so a
// test that checks the release of the module resets it first.
class MarketsTradesNavigation : public MarketsPlayScreenTest {
protected:
    static MarketsPlayTradesItem market() { return item<MarketsPlayTradesItem>("m1", "A", MarketsType::trades); }
    // Can run more than once in a test: whatever an earlier pass left presented or pushed is
    // cleared before a new stack is built. On the first call navigation is still null and the
    // clearing is skipped.
    void open() {
        if (navigation) {
            while (navigation->presentedViewController()) {
                navigation->dismiss(false);
                // The loop condition reads the presented controller again, so each dismissal has
                // to finish before the next check.
                settle();
            }
            navigation->popToRootViewController(false);
            settle();
        }
        openStack();
        play(MarketsPlayRoute::make(MarketsType::trades, market()));
        auto hub = tradesHub();
        // Stays empty when the first tab is not the trades hub, so trigger() fails at its
        // assertion instead of using a missing router.
        router = hub ? std::optional(hub->viewModel->router) : std::nullopt;
    }
    // On a phone the base fixture finds the tab bar itself. On a tablet the top controller is the
    // container, and the bar is its content controller. Null means that neither was found.
    std::shared_ptr<MarketsPlayTabBarController> tabs() const {
        if (auto bar = tabBar()) return bar;
        auto tablet = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController());
        return tablet ? std::dynamic_pointer_cast<MarketsPlayTabBarController>(tablet->tabBarContentController) : nullptr;
    }
    // The cast makes this null when the first tab holds any other controller, which is how a test
    // tells this hub from another one.
    std::shared_ptr<MarketsPlayTradesHubController> tradesHub() const {
        auto bar = tabs();
        return bar ? std::dynamic_pointer_cast<MarketsPlayTradesHubController>(bar->viewControllers().front()) : nullptr;
    }
    // Routes as the market's screens trigger them, through the hub's router.
    void trigger(MarketsPlayTradesRoute route) {
        // A fatal assertion in a helper leaves only the helper, so the calling test carries on
        // after it.
        ASSERT_TRUE(router);
        router->trigger(std::move(route));
        settle();
    }
    // A screen opened the way the module opens its secondary screens.
    std::shared_ptr<ui::ViewController> showDetail(bool tablet) {
        // The callers keep the result in a weak pointer, so after the call only the navigation can
        // keep the detail alive.
        auto detail = std::make_shared<ui::ViewController>();
        if (tablet) navigation->present(std::make_shared<ModalNavigationController>(detail), false);
        else navigation->pushViewController(detail, false);
        settle();
        return detail;
    }
    void TearDown() override {
        router.reset();
        MarketsPlayScreenTest::TearDown();
    }
    std::optional<ui::StrongRouter<MarketsPlayTradesRoute>> router;
};

TEST_F(MarketsTradesNavigation, APhonePushesTheFourTabsATabletTheContainerAndAPopReleasesTheModule) {
    enterLeague(std::nullopt);
    for (bool tablet : {false, true}) {
        if (tablet) useTablet();
        open();
        EXPECT_EQ(std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController()) != nullptr,
                  tablet);
        auto bar = tabs();
        ASSERT_TRUE(bar);
        // Title and tag of each tab in order. The size assertion below guards the indexing in the
        // loop.
        const std::vector<std::pair<std::string, int>> expected{{"Hub", 0}, {"Scambia", 1}, {"Proposte", 1}, {"Movimenti", 1}};
        ASSERT_EQ(bar->viewControllers().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& tab = bar->viewControllers()[i]->tabBarItem();
            EXPECT_EQ(tab.title.value_or(""), expected[i].first);
            EXPECT_EQ(tab.tag, expected[i].second);
            // Equal and opposite insets move the icon down by 6 without changing its height.
            EXPECT_EQ(tab.imageInsets.top, 6);
            EXPECT_EQ(tab.imageInsets.bottom, -6);
        }
        ASSERT_TRUE(tradesHub()) << "the market's own hub, not the generic one";
        EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayTradesProposalsListsContainer>(bar->viewControllers()[2]));

        std::weak_ptr<MarketsPlayTradesHubViewModel> model = tradesHub()->viewModel;
        // The local bar would otherwise keep the hub and its view model alive, and the expiry
        // check below would fail. The fixture's router is dropped for the same reason.
        bar.reset();
        trigger(MarketsPlayTradesRoute::pop());
        router.reset();
        EXPECT_EQ(navigation->topViewController(), first) << "leaving goes back to the list";
        EXPECT_TRUE(model.expired()) << "the module ends with its screens";
    }
}

TEST_F(MarketsTradesNavigation, RulesArePushedOnAPhoneAndPresentedInTheirOwnStackOnATablet) {
    enterLeague(std::nullopt);
    open();
    trigger(MarketsPlayTradesRoute::rules());
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayRulesController>(navigation->topViewController()));

    // The second open() also removes the rules screen that the phone half pushed.
    useTablet();
    open();
    trigger(MarketsPlayTradesRoute::rules());
    auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(modal);
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayRulesController>(modal->topViewController()));
    // The container stays on top of the main stack, since the rules live in the presented one.
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController()));
}

TEST_F(MarketsTradesNavigation, AClosedProposalLeavesByDeviceAndTheSentPopupShowsFromTheScreenBelow) {
    enterLeague(std::nullopt);
    for (bool tablet : {false, true}) {
        if (tablet) useTablet();
        open();
        // Kept by identity, so the checks prove that this very screen is back on top and not a
        // similar one.
        auto below = navigation->topViewController();
        std::weak_ptr<ui::ViewController> detail = showDetail(tablet);
        trigger(MarketsPlayTradesRoute::closeProposal());
        EXPECT_EQ(navigation->topViewController(), below) << "exactly the detail goes";
        EXPECT_EQ(navigation->presentedViewController(), nullptr);
        EXPECT_TRUE(detail.expired());

        // The first detail is gone by now, so the weak pointer is reused for a second one that the
        // popup route has to close.
        detail = showDetail(tablet);
        MarketsPlayTradesProposal proposal;
        proposal.creditsOffered = 5;
        trigger(MarketsPlayTradesRoute::proposalPopup(proposal));
        EXPECT_TRUE(detail.expired()) << "the detail closes first";
        EXPECT_EQ(navigation->topViewController(), below);
        auto popup = std::dynamic_pointer_cast<MarketsPlayTradesProposalPopupController>(navigation->presentedViewController());
        ASSERT_TRUE(popup) << "presented over the market, never from the closed detail";
        EXPECT_EQ(popup->viewModel->sentPlayersViewModel.creditsText, "+5");
    }
}

} // namespace
} // namespace drovo::test
