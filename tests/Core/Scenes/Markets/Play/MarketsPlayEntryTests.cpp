// The play entry on the list's stack: each kind's route pushes its tab bar
// (the tablet container on a tablet, the token market excepted), the kinds'
// containers share only the list's services, the roster endpoint is the
// market's own, leaving the hub releases the module, the adaptive rule, and
// the roster rules opening only after the team's roster arrived.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionModule.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo::test {
namespace {

using MarketsPlayEntry = MarketsPlayScreenTest;

// The standard market's hub, first tab of the pushed tab bar (or of the tablet container's).
inline std::shared_ptr<MarketsPlayStandardHubController> standardHubOn(
    const std::shared_ptr<ui::NavigationController>& navigation) {
    // A null stack, another kind of screen on top or a tab bar without tabs all end in a null
    // result, so callers check it before they use the hub.
    auto top = navigation ? navigation->topViewController() : nullptr;
    auto tabs = std::dynamic_pointer_cast<MarketsPlayTabBarController>(top);
    // On a tablet the top screen is the container and the first cast gives null; the tab bar is
    // then the container's content.
    if (auto tablet = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(top))
        tabs = std::dynamic_pointer_cast<MarketsPlayTabBarController>(tablet->tabBarContentController);
    if (!tabs || tabs->viewControllers().empty()) return nullptr;
    return std::dynamic_pointer_cast<MarketsPlayStandardHubController>(tabs->viewControllers().front());
}
using K = MarketsType;

std::vector<MarketsPlayRoute> marketsPlayEntryRoutes() {
    using T = MarketsType;
    using S = MarketsPlayScreenTest;
    // Each kind is paired with an item of its own type, all in division A. The ids 1 to 7 keep the
    // markets apart.
    return {
        MarketsPlayRoute::make(K::smartAuction, S::item<MarketsPlaySmartAuctionItem>("1", "A", T::smartAuction)),
        MarketsPlayRoute::make(K::token, S::item<MarketsPlayTokenItem>("2", "A", T::token)),
        MarketsPlayRoute::make(K::playerQuotation, S::item<MarketsPlayQuotationItem>("3", "A", T::playerQuotation)),
        MarketsPlayRoute::make(K::standard, S::item<MarketsPlayStandardItem>("4", "A", T::standard)),
        MarketsPlayRoute::make(K::sealedBid, S::item<MarketsPlaySealedBidItem>("5", "A", T::sealedBid)),
        MarketsPlayRoute::make(K::trades, S::item<MarketsPlayTradesItem>("6", "A", T::trades)),
        MarketsPlayRoute::make(K::hiddenReleases, S::item<MarketsPlayHiddenReleasesItem>("7", "A", T::hiddenReleases)),
    };
}

TEST_F(MarketsPlayEntry, EveryKindPushesItsTabBarOnTheListsStackAndATabletTheContainerButForTokens) {
    enterLeague(std::nullopt);
    // The phone has to come first: the switch to a tablet is not taken back inside the loop.
    for (bool tablet : {false, true}) {
        if (tablet) useTablet();
        for (const auto& route : marketsPlayEntryRoutes()) {
            // Every route gets a new stack, so the count of two below is the list's screen and the
            // one pushed for this kind.
            openStack();
            play(route);
            const auto& stack = navigation->viewControllers();
            ASSERT_EQ(stack.size(), 2u) << kindWord(route.kind);
            EXPECT_EQ(stack.front(), first);
            const bool container = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(stack.back()) != nullptr;
            // Both halves of the rule are in this one comparison: no kind has a container on a
            // phone, and on a tablet only the token market goes without.
            EXPECT_EQ(container, tablet && route.kind != K::token) << kindWord(route.kind);
            if (!container) {
                ASSERT_TRUE(tabBar()) << kindWord(route.kind);
            }
            // Popped without animation and then settled, so the next kind does not start while
            // this one's screens are still leaving.
            navigation->popToRootViewController(false);
            settle();
        }
    }
}

// The stack is the opener's: let go with a kind's screens on it (a tab
// dropped, a logout), it takes them along, for every kind.
TEST_F(MarketsPlayEntry, TheStackLetGoWithAKindsScreensOnItTakesThemAlong) {
    enterLeague(std::nullopt);
    for (const auto& route : marketsPlayEntryRoutes()) {
        openStack();
        play(route);
        ASSERT_EQ(navigation->viewControllers().size(), 2u) << kindWord(route.kind);
        // Held weakly, so that the test's own pointers do not keep alive what it expects to see
        // released.
        std::weak_ptr<ui::ViewController> shown = navigation->topViewController();
        std::weak_ptr<ui::NavigationController> stack = navigation;
        // The window, the navigation member and the first screen are the fixture's own holds on
        // the stack. All three are dropped before settling; if something else still held it, such
        // as a coordinator, the weak pointers would not expire.
        window->setRootViewController(nullptr);
        navigation.reset();
        first.reset();
        settle();
        EXPECT_TRUE(stack.expired()) << kindWord(route.kind) << ": the coordinators do not hold the stack";
        EXPECT_TRUE(shown.expired()) << kindWord(route.kind);
    }
}

TEST_F(MarketsPlayEntry, TwoContainersOfOneItemShareOnlyTheListsServicesAndAskTheMarketsOwnRoster) {
    // The user's division is A while the market below is of "B/C", so the endpoint's division
    // shows which of the two it was built from.
    enterLeague(std::nullopt, {"A"});
    auto entry = makeEntry();
    const auto market = item<MarketsPlaySmartAuctionItem>("77", "B/C", MarketsType::smartAuction);
    // This local hides the fixture's member of the same name, which is the list's screen in the
    // other tests.
    auto first = entry->makeSmartAuctionDIContainer(market);
    auto second = entry->makeSmartAuctionDIContainer(market);
    // The list's three services are the same objects in both containers. The repositories checked
    // after them are made anew for each, though both containers come from the same entry and the
    // same item.
    EXPECT_EQ(first->leagueRepository, second->leagueRepository);
    EXPECT_EQ(first->userRepository, second->userRepository);
    EXPECT_EQ(first->sponsorUseCase, second->sponsorUseCase);
    EXPECT_NE(first->repository, second->repository);
    EXPECT_NE(first->playersRepository, second->playersRepository);
    EXPECT_NE(first->rosterRepository, second->rosterRepository);
    // Changes the item in one container only; the other has to keep id 77.
    first->relay.accept(item<MarketsPlaySmartAuctionItem>("78", "B/C", MarketsType::smartAuction));
    EXPECT_EQ(second->relay.value().id, "77") << "each its own relay";
    auto service = std::dynamic_pointer_cast<const MarketsPlaySmartAuctionRosterService>(first->rosterRepository->service());
    ASSERT_TRUE(service);
    EXPECT_EQ(service->division, "B/C") << "the market's division, not the user's";
    EXPECT_EQ(service->marketId, "77");
    // The slash in the division is encoded as %2F, so "B/C" stays one segment of the path instead
    // of becoming two.
    EXPECT_EQ(service->path(), "v1/smartauction/action/roster/B%2FC/77");

    // Two members of this container are compared as plain addresses, the repository after a cast
    // to its concrete class, to show that one object stands behind both.
    auto quotation = entry->makeQuotationDIContainer(item<MarketsPlayQuotationItem>("3", "A", MarketsType::playerQuotation));
    EXPECT_EQ(
        std::static_pointer_cast<void>(quotation->playersRepository),
        std::static_pointer_cast<void>(std::dynamic_pointer_cast<DefaultMarketsPlayQuotationRepository>(quotation->repository)))
        << "the quotation repository serves the look-ups itself";
    // A container of another kind, made by the same entry, still gets the list's league
    // repository.
    auto token = entry->makeTokenDIContainer(item<MarketsPlayTokenItem>("2", "A", MarketsType::token));
    EXPECT_EQ(token->leagueRepository, first->leagueRepository);
}

TEST_F(MarketsPlayEntry, LeavingTheHubPopsBackToTheListAndReleasesTheModule) {
    enterLeague(std::nullopt);
    openStack();
    play(MarketsPlayRoute::make(K::standard, item<MarketsPlayStandardItem>("4", "A", MarketsType::standard)));
    // Only weak pointers are kept to the hub and its model, as a strong one would defeat the
    // checks at the end. The hub is checked before lock() is followed to its model.
    std::weak_ptr<MarketsPlayStandardHubController> weakHub = standardHubOn(navigation);
    ASSERT_FALSE(weakHub.expired());
    std::weak_ptr<MarketsPlayStandardHubViewModel> weakModel = weakHub.lock()->viewModel;
    settle();
    // The tap is aimed at a view on the screen, so the header is laid out first.
    window->layoutIfNeeded();
    // The sponsor header's back button, as a person taps it.
    ASSERT_TRUE(driver().tap("MarketsPlaySponsorTopCell.backButton"));
    settle();
    // The list's screen has to be the very one that was there before the market opened, not a new
    // one.
    EXPECT_EQ(navigation->topViewController(), first);
    EXPECT_TRUE(weakHub.expired());
    EXPECT_TRUE(weakModel.expired()) << "the model, its coordinator and the container go with the screens";
}

TEST_F(MarketsPlayEntry, SecondaryScreensArePushedOnAPhoneAndPresentedInTheirOwnStackElsewhere) {
    openStack();
    auto page = std::make_shared<ui::ViewController>();
    // The transition is only built and inspected, never run, so the same page can serve for both
    // devices.
    auto phone = adaptiveNavigationTransition(page);
    EXPECT_EQ(phone.kind(), ui::Transition::Kind::push);
    // The device is changed between two calls with the same argument, so the difference comes from
    // the device alone.
    useTablet();
    auto tablet = adaptiveNavigationTransition(page);
    ASSERT_EQ(tablet.kind(), ui::Transition::Kind::present);
    // On a tablet the page is not presented bare: it becomes the first screen of a modal
    // navigation controller, and that is what gets presented.
    auto modal = std::dynamic_pointer_cast<ModalNavigationController>(tablet.controllers().front());
    ASSERT_TRUE(modal);
    EXPECT_EQ(modal->viewControllers().front(), page);
}

TEST_F(MarketsPlayEntry, TheRosterRulesOpenOnlyOnceTheTeamsRosterArrivedAndTheRulesAtOnce) {
    enterLeague(std::nullopt);
    // The path carries the market's own division and id, A and 4, and has to agree with the item
    // made below.
    const char* roster = "/ms/market/v1/standard/action/roster/A/4";
    // The first answer is a failure, and it stays in force until the second answer to the same
    // path replaces it.
    answer(roster, R"({"code":"E1"})", 500);
    openStack();
    auto market = item<MarketsPlayStandardItem>("4", "A", MarketsType::standard);
    market.rosterOptions.playersConstraint = MarketsPlayRosterConstraint::fixed(25);
    market.rosterOptions.playersInRoster = 2;
    play(MarketsPlayRoute::make(K::standard, market));
    auto standardHub = standardHubOn(navigation);
    ASSERT_TRUE(standardHub);
    auto model = standardHub->viewModel;
    model->actionRelay.accept(MarketsPlayHubAction::openRosterRules);
    // Waits for the request and then settles, so that finding nothing presented means the failure
    // was handled, not that the answer was still on its way.
    ASSERT_TRUE(waitForRequests(roster, 1));
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "a failed roster opens nothing";
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayTabBarController>(navigation->topViewController()));

    // Now the roster arrives, with two players, as many as the market's playersInRoster says. The
    // same action is sent again, on the hub that saw the failure.
    answer(roster, R"({"rstln":[1,1,0,0],"plyrs":[{"id":1,"cpidf":1,"cost":1},{"id":2,"cpidf":1,"cost":1}]})");
    model->actionRelay.accept(MarketsPlayHubAction::openRosterRules);
    // The screen comes only after the answer, so the test pumps until it is presented instead of
    // looking at once.
    ASSERT_TRUE(pumpUntil([&] { return navigation->presentedViewController() != nullptr; }));
    settle();
    auto rules = std::dynamic_pointer_cast<MarketsPlayRosterRulesController>(navigation->presentedViewController());
    ASSERT_TRUE(rules);
    // This style leaves the screen below in place, so the hub can be seen behind the rules.
    EXPECT_EQ(rules->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(rules->screenName(), "mkt_sta_roster_rules");
    // The roster rules have to be closed before the next step, which taps a button of the hub
    // beneath them.
    ASSERT_TRUE(driver().tap("MarketsPlayRosterRules.closeButton"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());

    window->layoutIfNeeded();
    ASSERT_TRUE(driver().tap("MarketsPlayGenericHubStateCell.infoButton"));
    settle();
    // Looked for on top of the stack, not among the presented screens: this page is pushed, while
    // the roster rules were presented.
    auto page = std::dynamic_pointer_cast<MarketsPlayRulesController>(navigation->topViewController());
    ASSERT_TRUE(page) << "the rules are pushed on a phone, without asking anything";
    EXPECT_EQ(page->screenName(), "mkt_sta_info");
}

} // namespace
} // namespace drovo::test
