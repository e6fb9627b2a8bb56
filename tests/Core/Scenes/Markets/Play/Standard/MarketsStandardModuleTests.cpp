// The standard market's module and hub as a person uses them, on the list's
// stack with a loopback markets host: the four tabs on a phone and in the
// tablet container, the end of the module with its tab bar, the hub's
// states, top players and reloads, the rules' dates, and which routes are
// always modal and which follow the adaptive rule.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsStandardScreensTestSupport.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Core/View/Components/Popups/PopupSingleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupStyle.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo::test {
namespace {

using MarketsStandardModule = MarketsStandardScreens;

// The phone comes first because the loop never goes back from useTablet(). Both rounds expect the
// same tabs, and only the controller around them differs.
TEST_F(MarketsStandardModule, APhonePushesTheFourTabsATabletTheContainerAndAPopReleasesTheModule) {
    enterLeague(std::nullopt);
    answerMarket(agentsPath, "[]");
    for (bool tablet : {false, true}) {
        if (tablet) useTablet();
        open(standard());
        // The list at the root plus one controller for the module: the tablet's container takes
        // the place of the tab bar on the stack and is not pushed in addition to it.
        ASSERT_EQ(navigation->viewControllers().size(), 2u);
        const bool container =
            std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController()) != nullptr;
        EXPECT_EQ(container, tablet);
        auto bar = tabs();
        ASSERT_TRUE(bar);
        const std::vector<std::pair<std::string, int>> expected{{"Hub", 0}, {"Acquista", 1}, {"Svincola", 1}, {"Movimenti", 1}};
        ASSERT_EQ(bar->viewControllers().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(bar->viewControllers()[i]->tabBarItem().title.value_or(""), expected[i].first);
            EXPECT_EQ(bar->viewControllers()[i]->tabBarItem().tag, expected[i].second);
        }
        EXPECT_EQ(standardHub()->screenName(), "mkt_sta_hub");
        EXPECT_EQ(purchases()->screenName(), "mkt_sta_freeagency");
        EXPECT_EQ(releases()->screenName(), "mkt_sta_make_freeagency");
        // Weak pointers watch the hub and its view model without keeping them alive.
        std::weak_ptr<ui::ViewController> hub = standardHub();
        std::weak_ptr<MarketsPlayStandardHubViewModel> model = standardHub()->viewModel;
        // This local is a strong reference to the tab bar, which owns the hub. It must go before
        // the pop, or the hub would outlive the stack and the checks below would fail.
        bar.reset();
        navigation->popToRootViewController(false);
        settle();
        EXPECT_TRUE(hub.expired()) << "the module ends with its tab bar";
        EXPECT_TRUE(model.expired());
    }
}

TEST_F(MarketsStandardModule, TheHubShowsTheStoredTopPlayersOnlyWhileRunningAndSaysWhyOtherwise) {
    enterLeague(std::nullopt);
    storePlayer(9, "Rossi", "A", 30);
    auto running = standard();
    // Both players are in the item but only 9 is stored, so one cell is expected. Its value is the
    // 31 of this pair, not the 30 given to storePlayer.
    running.topPlayers = {{9, 31}, {8, 12}};
    open(running);
    auto players = hubCells<MarketsPlayQuotationHubPlayerCell>();
    ASSERT_EQ(players.size(), 1u) << "a player the device does not hold is left out";
    EXPECT_EQ(labelText(players[0]->playerNameLabel), "Rossi");
    EXPECT_EQ(players[0]->playerValue->text().value_or(""), "31");
    EXPECT_TRUE(hubCells<MarketsPlayInfoHubCell>().empty());
    auto states = hubCells<MarketsPlayGenericHubStateCell>();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(labelText(states[0]->summaryView->creditsLabel), "100");
    EXPECT_TRUE(states[0]->operationsContainer->isHidden()) << "no count of operations here";

    struct Case {
        bool paused;
        double endsIn;
        const char* text;
    };
    // The middle case fixes the precedence: a market that is both paused and past its end reads as
    // closed. Paused is shown only while the end still lies ahead.
    for (const auto& c : {Case{true, 86400, "Il mercato è in pausa"}, Case{true, -60, "Il mercato è chiuso"},
                          Case{false, -60, "Il mercato è chiuso"}}) {
        auto value = standard(c.paused, c.endsIn);
        // Player 9 is stored, so the missing player cells come from the market's state and not
        // from an unknown player.
        value.topPlayers = {{9, 31}};
        open(value);
        auto infos = hubCells<MarketsPlayInfoHubCell>();
        ASSERT_EQ(infos.size(), 1u) << c.text;
        EXPECT_EQ(labelText(infos[0]->label), c.text);
        EXPECT_TRUE(hubCells<MarketsPlayQuotationHubPlayerCell>().empty()) << c.text;
        auto state = hubCells<MarketsPlayGenericHubStateCell>();
        ASSERT_EQ(state.size(), 1u);
        EXPECT_TRUE(state[0]->infoContainer->isHidden()) << "no strip unless running";
    }
    // Checked after all four openings, so it covers the running, the paused and the closed hub
    // alike.
    EXPECT_TRUE(marketRequests(itemPath).empty()) << "the first appearance shows the opened item";
}

TEST_F(MarketsStandardModule, EveryLaterAppearanceReloadsAndAFailedReloadChangesNothing) {
    enterLeague(std::nullopt);
    answerMarket(agentsPath, "[]");
    // The 55 credits differ from the 100 of the opened item, so the label can only change through
    // a reload. The end in 2099 keeps the market running.
    answerMarket(itemPath, R"({"mkt":{"id":"m1","divis":"A","meDat":"209901011200"},"budg":55})");
    open(standard());
    auto bar = tabs();
    ASSERT_TRUE(bar);
    settle();
    EXPECT_TRUE(marketRequests(itemPath).empty()) << "no request on the first appearance";
    // Leaving the hub's tab and coming back is what makes it appear a second time.
    bar->setSelectedIndex(1);
    settle();
    bar->setSelectedIndex(0);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        auto states = hubCells<MarketsPlayGenericHubStateCell>();
        return !states.empty() && labelText(states[0]->summaryView->creditsLabel) == "55";
    }));
    EXPECT_EQ(marketRequests(itemPath).size(), 1u);
    // The purchase tab made no request for the item itself: it sees the 55 because the hub's
    // reload writes to the relay they share.
    EXPECT_EQ(purchases()->viewModel->itemRelay.value().remainingCredits, 55) << "the module's relay has the new item";

    answerMarket(itemPath, R"({"code":"5"})", 500);
    // The whole item is kept for the comparison, so a failed reload that changed any compared
    // field would show, not just one that changed the credits.
    const auto before = purchases()->viewModel->itemRelay.value();
    bar->setSelectedIndex(1);
    settle();
    bar->setSelectedIndex(0);
    // A failed reload changes nothing on the screen, so there is no label to wait for. Without
    // waiting for the second request, the checks below could pass before the reload had even
    // started.
    ASSERT_TRUE(waitForRequests("/ms/market/" + itemPath, 2));
    settle();
    auto states = hubCells<MarketsPlayGenericHubStateCell>();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(labelText(states[0]->summaryView->creditsLabel), "55") << "the failure wrote nothing";
    EXPECT_EQ(purchases()->viewModel->itemRelay.value(), before);
}

TEST_F(MarketsStandardModule, TheRulesReadTheRecordsStartInTheDevicesZoneAndOpenAdaptively) {
    // The record's time is read as UTC and shown in the current zone. Rome is two hours ahead in
    // September, so 18:30 becomes 20:30; with UTC as the zone, a missing conversion would go
    // unnoticed.
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    enterLeague(std::nullopt);
    auto record = fnd::json::decode<MarketsPlayStandardItemDTO>(
        R"({"mkt":{"id":"m1","divis":"A","msDat":"202409011830","meDat":"209901011200"}})");
    ASSERT_TRUE(record.isSuccess());
    const MarketsPlayStandardItem fromRecord(record.value());
    MarketsPlayStandardRulesGetSectionsUseCase rules(std::make_shared<MarketsPlayStandardRulesRepository>());
    const auto sections = rules.sections(fromRecord);
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections[0].items.size(), 2u);
    EXPECT_EQ(sections[0].items[0].basicModel.value, "01/09/24 - 20:30");
    EXPECT_TRUE(sections[0].items[0].basicModel.isDescriptionHidden);
    EXPECT_TRUE(sections[0].items[1].basicModel.isDescriptionHidden);

    open(fromRecord);
    // The action goes through the hub's relay, as a tap would, so the view model and the router
    // are tested together with the page.
    standardHub()->viewModel->actionRelay.accept(MarketsPlayHubAction::openMarketInfo);
    settle();
    auto page = std::dynamic_pointer_cast<MarketsPlayRulesController>(navigation->topViewController());
    ASSERT_TRUE(page) << "pushed on a phone";
    EXPECT_EQ(page->screenName(), "mkt_sta_info");
    // The zone is shared by the whole process, so it is set to UTC for the tests that follow.
    fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
}

TEST_F(MarketsStandardModule, PopupsAndRosterRulesAreAlwaysModalTheRestFollowsTheDevice) {
    enterLeague(std::nullopt);
    // The roster is answered because both roster actions load it before they open anything; the
    // last test shows that nothing opens when it fails.
    answerMarket(rosterPath, R"({"rstln":[1,1,0,0],"plyrs":[]})");
    for (bool tablet : {false, true}) {
        if (tablet) useTablet();
        open(standard());
        auto hub = standardHub();
        ASSERT_TRUE(hub);
        hub->viewModel->actionRelay.accept(MarketsPlayHubAction::openRosterRules);
        ASSERT_TRUE(pumpUntil([&] { return navigation->presentedViewController() != nullptr; }));
        EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayRosterRulesController>(navigation->presentedViewController()));
        // Each modal is closed before the next step. Otherwise the rules page would still be the
        // presented controller when the popup and the roster are looked up.
        navigation->dismiss(false);
        settle();

        hub->viewModel->router.trigger(MarketsPlayStandardRoute::popup(
            std::make_shared<PopupViewModel>(PopupSingleActionConfiguration{PopupStyle::standard(), {}, {}, "Ok", {}})));
        settle();
        // The popup is looked up from the window's top presented controller, so the check does not
        // depend on which controller presents it.
        EXPECT_TRUE(std::dynamic_pointer_cast<GenericStyleablePopupController>(window->topPresentedController()))
            << "presented on every device";
        navigation->dismiss(false);
        settle();

        hub->viewModel->actionRelay.accept(MarketsPlayHubAction::openRoster);
        // The roster page is searched for wherever it is shown, since it can be pushed or
        // presented. Only the branches below tell the two apart.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.2);
            return shown<MarketsPlayMyRosterController>() != nullptr;
        }));
        if (tablet) {
            EXPECT_TRUE(std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController()))
                << "a tablet presents the roster in its own stack";
        } else {
            EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayMyRosterController>(navigation->topViewController()))
                << "a phone pushes it";
        }
    }
}

TEST_F(MarketsStandardModule, TheRosterButtonOpensNothingWhileTheRosterFails) {
    enterLeague(std::nullopt);
    answerMarket(rosterPath, R"({"code":"E1"})", 500);
    open(standard());
    standardHub()->viewModel->actionRelay.accept(MarketsPlayHubAction::openRosterRules);
    standardHub()->viewModel->actionRelay.accept(MarketsPlayHubAction::openRoster);
    // The checks below are about things that do not happen, so they count only once a roster
    // request has gone out and its failure has had time to arrive.
    ASSERT_TRUE(waitForRequests("/ms/market/" + rosterPath, 1));
    settle();
    // Two checks for two actions: the rules would be presented as a modal, while the roster page
    // would be pushed over the tab bar on this phone.
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_TRUE(tabBar()) << "still on the tab bar";
}

} // namespace
} // namespace drovo::test
