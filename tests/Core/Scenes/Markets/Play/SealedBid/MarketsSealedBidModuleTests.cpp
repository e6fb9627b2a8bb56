// The sealed-bid module: the tabs the shell opens, the offer popup replacing
// the offer screen on a phone and a tablet, the offer's `pop` closing it
// however it was shown, leaving the market releasing coordinator and
// container, and the rules.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHub.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHubController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsSealedBidTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOffer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferPopupController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchase.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchaseController.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo::test {
namespace {

// Drives the sealed-bid market through its routes and checks which controller ends up on the
// navigation stack or presented over it. Two tests open the market through the shell with play(),
// while the offer tests build the coordinator and container through coordinate(), so that they can
// trigger further routes on the same coordinator. Each trigger is followed by settle() before the
// stack is read, so the checks see the finished transition. The rules test needs no screen and
// runs the use case directly on a market value.
class MarketsSealedBidModule : public MarketsSealedBidTest {
protected:
    void SetUp() override {
        MarketsSealedBidTest::SetUp();
        enterLeague(std::nullopt);
    }
    void TearDown() override {
        // The screens go first, so no controller of the market is still on the stack while the
        // base fixture takes down what it set up.
        leave();
        MarketsSealedBidTest::TearDown();
    }
    // Brings the stack back to its root by dismissing what is presented and then popping. With no
    // stack yet, navigation is null and the call does nothing, which lets coordinate() start with
    // it unconditionally.
    void leave() {
        if (!navigation) return;
        // The loop ends when nothing is presented any more, so settle() runs inside it to let each
        // dismissal finish before the next look.
        while (navigation->presentedViewController()) {
            navigation->dismiss(false);
            settle();
        }
        navigation->popToRootViewController(false);
        settle();
    }
    // Wires a container from newly made repositories for the given market. The roster repository
    // is the one bound to a single market: its service takes the division and id of the same item
    // that the container receives.
    std::shared_ptr<MarketsPlaySealedBidDIContainer> container(const MarketsPlaySealedBidItem& value) const {
        return std::make_shared<MarketsPlaySealedBidDIContainer>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<NetworkMarketsPlaySealedBidRepository>(), std::make_shared<RealmMarketsPlayRepository>(),
            std::make_shared<MarketsPlayRosterRepository>(
                std::make_shared<const MarketsPlaySealedBidRosterService>(value.division, value.id)),
            sponsor, value);
    }
    // The market's own coordinator on the stack, kept by the test to trigger routes.
    std::shared_ptr<MarketsPlaySealedBidCoordinator> coordinate(const MarketsPlaySealedBidItem& value) {
        // Any earlier stack is unwound before openStack(), and the coordinator is built after it,
        // because it takes the navigation controller as it is at that moment.
        leave();
        openStack();
        auto coordinator = std::make_shared<MarketsPlaySealedBidCoordinator>(navigation, container(value));
        coordinator->trigger(MarketsPlaySealedBidRoute::main());
        settle();
        return coordinator;
    }
    std::vector<std::string> tabTitles() const {
        // Without a tab bar the result stays empty, and a tab with no title gives an empty string,
        // so a comparison with the expected titles shows the difference instead of crashing on a
        // missing value.
        std::vector<std::string> out;
        if (auto tabs = tabBar())
            for (const auto& controller : tabs->viewControllers()) out.push_back(controller->tabBarItem().title.value_or(""));
        return out;
    }
    // Builds an offer of 100 starting credits for the market's first round. The market must hold
    // at least one round, since rounds[0] is read without a check.
    static MarketsPlaySealedBidOffer offer(const MarketsPlaySealedBidItem& market) {
        MarketsPlaySealedBidOffer value;
        value.player = agent();
        value.round = market.rounds[0];
        value.startingCredits = 100;
        return value;
    }
};

TEST_F(MarketsSealedBidModule, TheShellOpensTheTabsInOrderWithTheHubFirst) {
    openStack();
    play(MarketsPlayRoute::make(MarketsType::sealedBid, sealedMarket()));
    EXPECT_EQ(tabTitles(), (std::vector<std::string>{"Hub", "Crea", "In corso", "Svincola", "Movimenti"}));
    auto tabs = tabBar();
    // The order is checked by controller type as well as by title, so two screens swapped under
    // the right titles would still be noticed.
    EXPECT_EQ(tabs->viewControllers()[0]->tabBarItem().tag, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlaySealedBidHubController>(tabs->viewControllers()[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlaySealedBidPurchaseController>(tabs->viewControllers()[1]));
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlaySealedBidListController>(tabs->viewControllers()[2]));
    auto movements = std::dynamic_pointer_cast<MarketsPlayMovementsContainerController>(tabs->viewControllers()[4]);
    ASSERT_TRUE(movements);
    // The movements tab is itself a container of two pages: the closed envelopes come first and
    // the shared movements list second. The size is asserted before the pages are indexed.
    ASSERT_EQ(movements->controllers.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlaySealedBidMovementsListController>(movements->controllers[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayMovementsListController>(movements->controllers[1]));
    EXPECT_EQ(tabs->sponsorSection, SectionSponsor::Section::sealedBidsMarket);
}

TEST_F(MarketsSealedBidModule, GoingBackFromTheHubPopsTheMarketAndReleasesCoordinatorAndContainer) {
    openStack();
    play(MarketsPlayRoute::make(MarketsType::sealedBid, sealedMarket()));
    auto hub = std::dynamic_pointer_cast<MarketsPlaySealedBidHubController>(tabBar()->viewControllers()[0]);
    ASSERT_TRUE(hub);
    // Weak pointers let the test watch the hub's model and the tab bar without keeping them alive,
    // so that their expiry shows that no owner is left.
    std::weak_ptr<MarketsPlaySealedBidHubViewModel> weakModel = hub->viewModel;
    std::weak_ptr<ui::ViewController> weakTabs = tabBar();
    hub->viewModel->actionRelay.accept(MarketsPlayHubAction::goBack);
    // The test's own strong pointer has to go before the check: the hub owns its view model, so
    // holding the hub would keep weakModel from expiring whatever the market released.
    hub.reset();
    settle();
    // The screen that was there before the market is on top again, so the whole tab bar was popped
    // and not just one of its tabs.
    EXPECT_EQ(navigation->topViewController(), MarketsPlayScreenTest::first);
    EXPECT_TRUE(weakTabs.expired());
    EXPECT_TRUE(weakModel.expired()) << "the hub's model held the coordinator, which held the container";
}

TEST_F(MarketsSealedBidModule, AnOfferSentFromThePhonePopsTheOfferAndPresentsThePopup) {
    const auto market = sealedMarket();
    auto coordinator = coordinate(market);
    // Remembered before the offer is pushed, so that the later comparison proves the stack
    // returned to this same controller and not to another one like it.
    const auto tabs = navigation->topViewController();
    coordinator->trigger(MarketsPlaySealedBidRoute::offer(offer(market), {}));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<MarketsPlaySealedBidOfferController>(navigation->topViewController())) << "pushed";
    coordinator->trigger(MarketsPlaySealedBidRoute::offerPopup({agent(), 30}));
    settle();
    EXPECT_EQ(navigation->topViewController(), tabs);
    // The popup is looked up as a presented controller, not on the stack: the offer has been
    // popped by now, and the popup lies over the market's tabs.
    auto popup = std::dynamic_pointer_cast<MarketsPlaySealedBidOfferPopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(popup->screenName(), "mkt_bid_open_success");
}

TEST_F(MarketsSealedBidModule, OnATabletTheOfferIsDismissedBeforeThePopupAndItsPopClosesIt) {
    // The device is switched before the coordinator exists, so the main route and the offer both
    // run as on a tablet.
    useTablet();
    const auto market = sealedMarket();
    auto coordinator = coordinate(market);
    const auto container = navigation->topViewController();
    coordinator->trigger(MarketsPlaySealedBidRoute::offer(offer(market), {}));
    settle();
    auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(modal) << "presented in its own stack";
    // The offer is the root of the modal's own stack, so closing it takes a dismissal and the
    // market's stack underneath stays untouched.
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlaySealedBidOfferController>(modal->viewControllers().front()));
    coordinator->trigger(MarketsPlaySealedBidRoute::offerPopup({agent(), 30}));
    settle();
    // The navigation controller now presents the popup where it presented the modal before, so the
    // offer was dismissed first. The market's top controller is the same throughout.
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlaySealedBidOfferPopupController>(navigation->presentedViewController()));
    EXPECT_EQ(navigation->topViewController(), container);
    // The popup is closed by hand so that the second offer starts with nothing presented and its
    // own modal is what the following checks see.
    navigation->dismiss(false);
    settle();

    // A changed envelope closes the offer with `pop`: dismissed, the market stays.
    coordinator->trigger(MarketsPlaySealedBidRoute::offer(offer(market), {}));
    settle();
    // Asserted before the pop, because the later check that nothing is presented would also hold
    // if the offer had never opened.
    ASSERT_TRUE(navigation->presentedViewController());
    coordinator->trigger(MarketsPlaySealedBidRoute::pop());
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(navigation->topViewController(), container);
}

TEST_F(MarketsSealedBidModule, TheRulesListTheMarketsSettingsAndItsRounds) {
    // The texts are registered before the sections are built, so the expected strings depend on
    // these entries: the label "XEVp" and the value 50 combine into "XEVp 50%".
    fnd::LocalizationTable::main().addTexts(
        {{"markets_wizard_xev_percentage_bid.free_short_description", "XEVp"}, {"markets.sealedBid.rounds_name", "Tornate"}});
    MarketsPlaySealedBidRulesGetSectionsUseCase rules(std::make_shared<MarketsPlaySealedBidRulesRepository>());
    // Two rounds are given, with r2 ahead of r1, so the rounds section must come out with two rows
    // beside the eight rows of the settings.
    auto market = sealedMarket({round("r2", 3600, 7200), round("r1", -3600, 60)});
    market.startingBidType = {MarketsStartingBid::Kind::xevPercentage, 50};
    market.releasedPlayersRecoveryValue = {MarketsReleasedPlayersRecoveryValue::Kind::one, 0};
    auto sections = rules.sections(market);
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(sections[0].items.size(), 8u);
    EXPECT_EQ(sections[0].items[2].basicModel.value, "XEVp 50%");
    EXPECT_EQ(sections[0].items[3].basicModel.value, localizedString("markets_wizard.release_recovery.one_short_description"));
    EXPECT_FALSE(sections[0].items[4].basicModel.isDescriptionHidden) << "the unavailable players' row explains itself";
    EXPECT_EQ(sections[1].model.title, "Tornate");
    ASSERT_EQ(sections[1].items.size(), 2u);
    EXPECT_EQ(sections[1].items[0].kind, MarketsPlayRulesCellType::Kind::sealedBidRound);

    // The same use case is run again on the changed market, which shows that the sections follow
    // the item passed in and not the earlier result.
    market.rounds.clear();
    sections = rules.sections(market);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_TRUE(sections[1].items.empty()) << "the header stays without rounds";
}

} // namespace
} // namespace drovo::test
