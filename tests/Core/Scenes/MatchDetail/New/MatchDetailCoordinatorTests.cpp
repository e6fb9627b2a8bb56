// The scene's navigation on a real navigation stack: what each route shows
// and how, who keeps the coordinator alive, and the entries that open the
// scene (a calendar's match, the start-up's live entry).
#include <gtest/gtest.h>

#include "Core/AppDelegate/AppDelegate.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailOpening.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailCoordinator.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailDIContainer.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/ProbablePromo/MatchDetailProbablePromoPopupController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionController.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Screens/MatchDetailTabScreenTestSupport.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using RouteKind = MatchDetailRoute::Kind;

// Each test starts with a root screen on the stack and a coordinator that only held owns. Tests
// drop held to find out what else keeps the coordinator alive, and ask the weak pointers whether
// it and its container have gone.
class MatchDetailCoordinatorTest : public MatchDetailTabScreenTest {
protected:
    void SetUp() override {
        MatchDetailTabScreenTest::SetUp();
        // This screen stays at the bottom of the stack, so the depths counted in the tests include
        // it: one open scene makes two controllers.
        root = std::make_shared<BaseViewController>(ClassName("MatchDetailCoordinatorTestRoot"));
        show(root);
        auto container = std::make_shared<MatchDetailDIContainer>();
        // Watched weakly, so the fixture does not itself keep the container alive once the
        // coordinator has let it go.
        containerSeen = container;
        auto made = std::make_shared<MatchDetailCoordinator>(navigation, container);
        // The local pointer ends with SetUp(), which leaves held as the fixture's only strong
        // reference.
        coordinator = made;
        held = made;
    }
    // navigation is null after the test that lets the stack go itself, so the stack is emptied
    // only if there is one. held is dropped before settle(), so that the release is worked through
    // while the base fixture still stands.
    void TearDown() override {
        // The scene's strong routers hold the coordinator: empty the stack so both go before the next test.
        if (navigation) {
            if (navigation->presentedViewController()) navigation->dismiss(false);
            navigation->setViewControllers({root}, false);
        }
        held.reset();
        settle();
        MatchDetailTabScreenTest::TearDown();
    }
    // Does nothing once the coordinator has gone. While the route runs, the locked pointer keeps
    // the coordinator alive, which matters for a route such as back that may remove the scene
    // holding the last other reference.
    void trigger(MatchDetailRoute route) {
        if (auto c = coordinator.lock()) c->trigger(std::move(route));
        settle();
    }
    std::shared_ptr<ui::ViewController> top() const { return navigation->topViewController(); }
    // Follows the chain of presented screens up to the last one, so a screen presented from
    // another presented screen is found too. Null when nothing is presented.
    std::shared_ptr<ui::ViewController> presented() const {
        auto shown = navigation->presentedViewController();
        while (shown && shown->presentedViewController()) shown = shown->presentedViewController();
        return shown;
    }
    // Pushes another scene for "m1" on each call, even over an open one. The result is null if the
    // top screen is not a match-detail tab bar, so callers check it before use.
    std::shared_ptr<MatchDetailTabBarController> openScene(bool live = false) {
        trigger(MatchDetailRoute::main({"m1", std::nullopt}, live));
        return std::dynamic_pointer_cast<MatchDetailTabBarController>(top());
    }
    // Filled by hand instead of through make(), with no teams and no line-ups. Tests whose route
    // needs them set teamIdentifiers and the team details themselves.
    std::shared_ptr<MatchDetailStaticModel> sceneModel() const {
        auto model = std::make_shared<MatchDetailStaticModel>();
        model->match.primaryIdentifier = "m1";
        model->competitionId = 7;
        model->leagueId = 12;
        model->leagueDay = 12;
        return model;
    }

    std::shared_ptr<BaseViewController> root;
    std::weak_ptr<MatchDetailCoordinator> coordinator;
    std::weak_ptr<MatchDetailDIContainer> containerSeen;
    // Until the first scene holds it.
    std::shared_ptr<MatchDetailCoordinator> held;
};

TEST_F(MatchDetailCoordinatorTest, MainPushesTheSceneWhichAloneKeepsTheCoordinatorAlive) {
    auto scene = openScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    // With the fixture's own reference gone, whatever still holds the coordinator must come from
    // the scene.
    held.reset();
    EXPECT_FALSE(coordinator.expired()) << "the scene's strong routers hold it";
    // The test's pointer would keep the scene alive after the pop, and with it the coordinator, so
    // it is dropped before going back.
    scene.reset();
    trigger(MatchDetailRoute::of(RouteKind::back));
    EXPECT_EQ(top(), root);
    // The last references may be released a little after the pop, so the test waits for both to
    // expire instead of checking at once.
    EXPECT_TRUE(pumpUntil([&] { return coordinator.expired() && containerSeen.expired(); }))
        << "once the scene is popped, coordinator and container go";
}

// The stack is the opener's: letting it go with the scene on it ends the scene
// and, once no one else holds it, the coordinator; a route meanwhile does nothing.
TEST_F(MatchDetailCoordinatorTest, TheStackLetGoWithTheSceneOnItTakesSceneAndCoordinatorAlong) {
    // Weak from the start, because a strong pointer in the test would itself keep the scene from
    // ending.
    std::weak_ptr<ui::ViewController> scene = openScene();
    ASSERT_FALSE(scene.expired());
    std::weak_ptr<ui::NavigationController> stack = navigation;
    // The window, navigation and root are the outside references to the stack and its bottom
    // screen, and all three are let go. held stays on purpose: if the coordinator owned the stack,
    // the stack could not expire below.
    window->setRootViewController(nullptr);
    navigation.reset();
    root.reset();
    EXPECT_TRUE(pumpUntil([&] { return stack.expired() && scene.expired(); })) << "the coordinator does not hold the stack";

    bool completed = false;
    // Called on held directly, not through the fixture's trigger(), because a completion is passed
    // along. It runs even with no stack left, so a caller waiting for it is not left hanging.
    held->trigger(MatchDetailRoute::main({"m1", std::nullopt}, false), [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(held->viewController(), nullptr);
    held.reset();
    EXPECT_TRUE(pumpUntil([&] { return coordinator.expired() && containerSeen.expired(); }));
}

TEST_F(MatchDetailCoordinatorTest, TheSelectionSheetIsPresentedAndHoldsTheCoordinatorOnlyWeakly) {
    rx::PublishRelay<MatchDetailSharedActions> relay;
    trigger(MatchDetailRoute::matchSelection(sceneModel(), relay));
    EXPECT_TRUE(std::dynamic_pointer_cast<MatchDetailSelectionController>(presented()));
    EXPECT_EQ(top(), root) << "presented, not pushed";
    // The sheet is still presented when held is dropped. A strong reference in it would keep the
    // coordinator alive and pumpUntil() would report false.
    held.reset();
    EXPECT_TRUE(pumpUntil([&] { return coordinator.expired(); }));
}

TEST_F(MatchDetailCoordinatorTest, APlayerOpensOnlyWhenStored) {
    auto scene = openScene();
    trigger(MatchDetailRoute::playerDetail(999));
    EXPECT_EQ(top(), scene) << "not stored: nothing";
    // The player is stored just before the second attempt, so the same kind of route goes from
    // doing nothing to opening the detail because of the store alone.
    storePlayer(101, "C", "Rossi");
    trigger(MatchDetailRoute::playerDetail(101));
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerDetailController>(top()));
}

TEST_F(MatchDetailCoordinatorTest, GoToLivePushesALiveSceneAboveAndBackPopsOne) {
    auto scene = openScene();
    auto live = openScene(true);
    ASSERT_TRUE(live);
    // Both scenes show "m1", so comparing the pointers is what proves that a second one was made.
    EXPECT_NE(live, scene);
    EXPECT_EQ(live->viewControllers().size(), 3u);
    // The root and two scenes make three controllers.
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "the earlier scene stays underneath";
    trigger(MatchDetailRoute::of(RouteKind::back));
    EXPECT_EQ(top(), scene);
}

TEST_F(MatchDetailCoordinatorTest, TheSimulatorTakesOverTheStackWithItsOwnMain) {
    auto scene = openScene();
    auto model = sceneModel();
    // The answer further down names the same two teams, 101 and 202, in the same order.
    model->teamIdentifiers = {101, 202};
    // A null answer has nothing to simulate, and the route must leave the scene on top instead of
    // pushing an empty result.
    trigger(MatchDetailRoute::simulator(model, nullptr));
    EXPECT_EQ(top(), scene) << "no answer to simulate: nothing";

    auto response = std::make_shared<ProjectionsInfoResult>();
    response->teams.resize(2);
    response->teams[0].id = 101;
    response->teams[0].formation = "343";
    response->teams[1].id = 202;
    response->teams[1].formation = "442";
    trigger(MatchDetailRoute::simulator(model, response));
    EXPECT_TRUE(std::dynamic_pointer_cast<MatchDetailSimulatorResultsController>(top()))
        << "the simulator's results, pushed by its own coordinator";
    // The root, the scene and the results make three. The scene keeping index 1 shows that the
    // simulator was put above it and did not replace it.
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "on the scene's stack, above the scene";
    EXPECT_EQ(navigation->viewControllers()[1], scene);
}

TEST_F(MatchDetailCoordinatorTest, TheAlertsFirstActionOpensTheSettings) {
    trigger(MatchDetailRoute::of(RouteKind::notificationsAlert));
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(presented());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle, localizedString("general.warning"));
    EXPECT_EQ(alert->message, localizedString("match_detail_opponent_notifications_authorization_warning"));
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[1]->title, localizedString("close"));
    // The shared application keeps its list of opened URLs between tests, so the count is taken
    // first and only its growth by one is checked.
    const auto opened = ui::Application::shared().openedURLs().size();
    // The action is looked up by its title, and the true result shows that an action with that
    // title was there to tap.
    EXPECT_TRUE(alert->tapAction(localizedString("general.proceed")));
    settle();
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), opened + 1);
    EXPECT_EQ(ui::Application::shared().openedURLs().back().absoluteString(), ui::Application::openSettingsURLString);
}

TEST_F(MatchDetailCoordinatorTest, ThePenaltiesShowTheShootOutAsItWasWhenTheRouteRan) {
    storeTeam(1, "Alpha");
    storeTeam(2, "Beta");
    auto container = containerSeen.lock();
    // Taken from the coordinator's own container, so the teams put in here are those that the
    // penalties screen reads.
    auto store = container->makeTeamsRepository();
    // Available, but with no players. Taker 101 therefore has no name to be found, which is why
    // "-" is expected for the home side below.
    auto available = MatchDetailTeamState::empty(MatchDetailTeamState::State::available);
    store->setFirstTeam(available);
    store->setSecondTeam(available);
    auto model = sceneModel();
    model->teamIdentifiers = {1, 2};
    model->matchDetail = MatchDetail{};
    MatchDetailTeam home, away;
    home.penaltyTakers = {{101, true}};
    away.penaltyTakers = {{201, false}};
    model->firstTeamDetail = home;
    model->secondTeamDetail = away;
    trigger(MatchDetailRoute::penaltiesDetail(model));
    auto screen = std::dynamic_pointer_cast<MatchDetailPenaltiesController>(presented());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->modalPresentationStyle, ui::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(screen->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    ASSERT_EQ(screen->sections().size(), 2u);
    // One kick on each side makes a single item: the home and the away taker of the same round
    // share a row.
    ASSERT_EQ(screen->sections()[1].items.size(), 1u);
    EXPECT_EQ(screen->sections()[1].items[0].players->homePlayerName, "-");

    // A later poll changes the store and the model; the screen keeps what it showed.
    auto withPlayer = available;
    MatchDetailPlayerData player;
    player.id = 101;
    player.name = "Rossi";
    withPlayer.players.push_back(player);
    // The store can now name player 101 and the model holds two kicks a side. A screen that still
    // read either of them would show "Rossi" or a second row.
    store->setFirstTeam(withPlayer);
    model->firstTeamDetail->penaltyTakers.push_back({102, true});
    model->secondTeamDetail->penaltyTakers.push_back({202, true});
    settle();
    ASSERT_EQ(screen->sections()[1].items.size(), 1u);
    EXPECT_EQ(screen->sections()[1].items[0].players->homePlayerName, "-");
    trigger(MatchDetailRoute::of(RouteKind::dismiss));
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(top(), root) << "dismiss leaves the stack as it was";
}

TEST_F(MatchDetailCoordinatorTest, ThePenaltiesReadAsAPageAndTheirCloseTakesThemAway) {
    storeTeam(1, "Alpha");
    storeTeam(2, "Beta");
    auto container = containerSeen.lock();
    auto store = container->makeTeamsRepository();
    auto home = MatchDetailTeamState::empty(MatchDetailTeamState::State::available);
    MatchDetailPlayerData taker;
    taker.id = 101;
    // A long name puts the layout to the test: it is the kind that could run into the position
    // column.
    taker.name = "Bartolomeo Santangelo";
    home.players.push_back(taker);
    store->setFirstTeam(home);
    store->setSecondTeam(MatchDetailTeamState::empty(MatchDetailTeamState::State::available));
    auto model = sceneModel();
    model->teamIdentifiers = {1, 2};
    model->matchDetail = MatchDetail{};
    MatchDetailTeam first, second;
    // Two kicks a side give the positions 1° and 2°. Both home kicks belong to 101, the one player
    // in the store, so his name can be looked for on the page.
    first.penaltyTakers = {{101, true}, {101, false}};
    second.penaltyTakers = {{201, false}, {201, true}};
    model->firstTeamDetail = first;
    model->secondTeamDetail = second;
    trigger(MatchDetailRoute::penaltiesDetail(model));
    auto screen = std::dynamic_pointer_cast<MatchDetailPenaltiesController>(presented());
    ASSERT_TRUE(screen);
    settle();
    // The page is read only after settle(), as the positions compared below depend on a finished
    // layout.
    UIDriver page(screen->view());
    // The teams and the kicks, each taker on his side of the position.
    EXPECT_TRUE(page.findByText("Alpha"));
    EXPECT_TRUE(page.findByText("Beta"));
    EXPECT_TRUE(page.findByText("2°"));
    auto name = page.findByText("Bartolomeo Santangelo");
    auto position = page.findByText("1°");
    ASSERT_TRUE(name && position);
    // Each label's bounds start at its own origin, so both edges are converted to the screen
    // view's coordinates before they are compared.
    const double nameEnd = name->convert({name->bounds().maxX(), 0}, screen->view().get()).x;
    const double positionStart = position->convert({0, 0}, screen->view().get()).x;
    // A label of zero width would pass the comparison that follows without showing anything, so
    // that case is ruled out first.
    EXPECT_GT(name->bounds().width(), 0);
    EXPECT_LE(nameEnd, positionStart) << "the home taker stays left of the position";
    EXPECT_TRUE(screen->view()->backgroundColor()) << "a full-screen page hides the match beneath";

    ASSERT_TRUE(page.tap("MatchDetailPenaltiesController.close"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "the close takes the shoot-out away";
    EXPECT_EQ(top(), root);
}

TEST_F(MatchDetailCoordinatorTest, TheLegendAndThePromotionArePresented) {
    trigger(MatchDetailRoute::legend(true));
    auto legend = std::dynamic_pointer_cast<MatchDetailLegendController>(presented());
    ASSERT_TRUE(legend);
    EXPECT_TRUE(legend->viewModel->isLive);
    // The legend goes first, so that what presented() finds afterwards can only be the promotion.
    trigger(MatchDetailRoute::of(RouteKind::dismiss));
    // User defaults outlive a single test. The flag is removed so that the popup counts as not yet
    // shown, and the check at the end sees the value set by this showing.
    fnd::UserDefaults::standard().removeObject("probable_promo_popup");
    trigger(MatchDetailRoute::of(RouteKind::probablePromo));
    EXPECT_TRUE(std::dynamic_pointer_cast<MatchDetailProbablePromoPopupController>(presented()));
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("probable_promo_popup"), true) << "shown once per installation";
}

TEST_F(MatchDetailCoordinatorTest, ACalendarsMatchOpensTheScene) {
    auto realm = RealmManager::shared().realm();
    auto stored = realm->object<RLM_Calendario_Incontri_Incontri>(odb::PropertyValue(std::string("m2")));
    ASSERT_TRUE(stored);
    // The scene is opened from the root screen and the stored match, without handing over the
    // fixture's coordinator. The match has to travel from the stored object into the identifier
    // that the field's view model reports.
    showMatchDetail(*root, *stored, std::nullopt, false);
    settle();
    auto scene = std::dynamic_pointer_cast<MatchDetailTabBarController>(top());
    ASSERT_TRUE(scene);
    // The field is the first tab. at() throws on an empty list instead of reading past its end.
    auto field = std::dynamic_pointer_cast<MatchDetailFieldController>(scene->viewControllers().at(0));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->viewModel->sharedViewModel()->matchIdentifier().matchPK, "m2");
    EXPECT_FALSE(field->viewModel->sharedViewModel()->isLive());
}

TEST_F(MatchDetailCoordinatorTest, TheLiveEntryOpensTheUsersLiveMatchAndNothingOverAnOpenScene) {
    // openCurrentMatchDetail() takes no arguments, so the match has to follow from stored state:
    // the league and the timer are put in place before the call.
    selectLeague(1);
    storeTimer(20, 19);
    // The delegate is made by the test and called directly, so the fixture's coordinator plays no
    // part in opening this scene.
    auto delegate = std::make_shared<AppDelegate>();
    // What a live push or the live shortcut asks for.
    delegate->openCurrentMatchDetail();
    settle();
    auto scene = std::dynamic_pointer_cast<MatchDetailTabBarController>(top());
    ASSERT_TRUE(scene) << "the user's match of the Serie A day, live";
    EXPECT_EQ(scene->matchIdentifier.matchPK, "m1");
    EXPECT_TRUE(scene->isLive);
    EXPECT_EQ(scene->viewControllers().size(), 3u) << "with Live Serie A";

    // The same request with a scene already on top. The unchanged pointer and a depth of two, root
    // and scene, show that nothing was pushed or replaced.
    delegate->openCurrentMatchDetail();
    settle();
    EXPECT_EQ(top(), scene);
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "an open scene stays the only one";
}

} // namespace
} // namespace drovo::test
