// The set-up checklist as its league's creator meets it: the greeting for
// a private or an open league, the four steps and where they lead, and the
// skip to the main tab bar with or without the sponsor-shirt notice.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calendar/CalendarResources.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsController.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueController.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueCoordinator.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueViewModel.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupStepView.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/Shirt/SponsorWarningController.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "CreateLeagueTestSupport.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo::test {
namespace {

// The fixture opens the checklist through the creation flow's own setup route, so the tests see
// the stack as the flow leaves it. A test that needs a stored league or team saves it and makes it
// current before openChecklist, then acts through tapStep or the skip button and reads the result
// from the navigation stack.
class SetupLeagueTest : public CreateLeagueScreenTest {
protected:
    void SetUp() override {
        CreateLeagueScreenTest::SetUp();
        // The competitions step and the skip lead to screens of other flows, so their resources
        // and layouts are registered before a test navigates to them.
        registerCalendarResources();
        SponsorWarningController::registerLayout();
        // The factory hands out a new plain tab bar controller each time, and the tests recognise
        // it by its type alone.
        ui::LayoutBuilderRegistry::shared().registerScene(MainTabBarController::storyboard, MainTabBarController::sceneIdentifier,
                                                          [] { return std::make_shared<MainTabBarController>(); });
    }
    void TearDown() override {
        // The fixture owns a strong reference, so it lets go first; otherwise the controller would
        // outlive the base class's clean-up.
        checklist.reset();
        CreateLeagueScreenTest::TearDown();
    }
    // The creation flow hands over: the checklist replaces the stack.
    void openChecklist() {
        // With a screen already on the stack, a count of 1 after the start can only come from a
        // replaced stack; a push on top would leave at least 2.
        navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        start(CreateLeagueRoute::setup());
        checklist = std::dynamic_pointer_cast<SetupLeagueController>(top());
        ASSERT_TRUE(checklist);
    }
    // The index counts from 0 in the order participants, rules, market, competitions, so 1 is the
    // rules step. The tap goes straight to the step's recognizer, and settle lets the navigation
    // finish before the caller looks at the stack. A failed assertion here leaves only this
    // helper, not the calling test.
    void tapStep(int index) {
        auto step = checklist->setupStepViews[static_cast<std::size_t>(index)].lock();
        ASSERT_TRUE(step);
        ASSERT_TRUE(step->tapRecognizer->tap({10, 10}));
        settle();
    }
    // A stored team of the login with that sponsor shirt.
    void storeTeam(const std::string& sponsorShirt) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = 770;
        team->maglia_sponsor = sponsorShirt;
        RealmManager::shared().saveObject(team);
        auto league = entry(77);
        // The league must name team 770 before makeCurrent receives it, because this identifier is
        // what ties the current league to the stored team.
        league->id_squadra = 770;
        makeCurrent(*league);
    }

    std::shared_ptr<SetupLeagueController> checklist;
};

TEST_F(SetupLeagueTest, APrivateLeagueOrNoLeagueGreetsWithThePrivateTexts) {
    // This test makes no league current, so the name label falls back to "-".
    openChecklist();
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "nothing to go back to";
    EXPECT_EQ(checklist->screenName(), "league_setup");
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    // The expected strings are text keys, not wording, so the check does not depend on a
    // translation.
    EXPECT_EQ(driver().text("SetupLeague.title"), "setup_league_title");
    EXPECT_EQ(driver().text("SetupLeague.description"), "setup_league_description");
    EXPECT_EQ(driver().text("SetupLeague.leagueName"), "-");
    const char* names[] = {"participants", "rules", "market", "competitions"};
    ASSERT_EQ(checklist->viewModel->steps().size(), 4u);
    // Each step's keys derive from one name: for i = 2 they are setup_market_title,
    // setup_market_description and the image setup_league_market. The loop therefore fixes the
    // order of the steps too, which tapStep relies on.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        const auto& step = checklist->viewModel->steps()[static_cast<std::size_t>(i)];
        EXPECT_EQ(step.title, std::string("setup_") + names[i] + "_title");
        EXPECT_EQ(step.description, std::string("setup_") + names[i] + "_description");
        EXPECT_EQ(step.imageName, std::string("setup_league_") + names[i]);
        auto view = checklist->setupStepViews[static_cast<std::size_t>(i)].lock();
        // This ties view i to step i; without it the view model could be right while the rows show
        // their titles in another order.
        EXPECT_EQ(view->titleLabel.lock()->text(), step.title);
    }
}

TEST_F(SetupLeagueTest, AnOpenLeagueGreetsWithTheOpenTextsAndItsName) {
    auto open = entry(77);
    // Kind 1 is what switches the greeting from the private texts to the open ones.
    open->kind = 1;
    open->nome = "Lega Aperta";
    // The changed league is both stored and made current, so the store and the current league
    // agree on its kind and name when the checklist reads them.
    RealmManager::shared().saveObject(open->detachedCopy());
    makeCurrent(*open);
    openChecklist();
    EXPECT_EQ(driver().text("SetupLeague.title"), "setup_open_league_title");
    EXPECT_EQ(driver().text("SetupLeague.description"), "setup_open_league_description");
    EXPECT_EQ(driver().text("SetupLeague.leagueName"), "Lega Aperta");
}

TEST_F(SetupLeagueTest, TheStepsLeadToTheirScreensAndBackToTheChecklist) {
    openChecklist();
    tapStep(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<WebViewController>(top())) << "the rules page";
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    navigation->popViewController(false);
    settle();
    // The comparison is by pointer: going back must reveal the same controller, not a new
    // checklist. The bar, shown for the rules page, has to be hidden again on return.
    EXPECT_EQ(top(), checklist);
    EXPECT_TRUE(navigation->isNavigationBarHidden());

    tapStep(2);
    ASSERT_NE(top(), checklist) << "the market list on the same stack";
    // Two controllers mean the checklist plus one pushed screen. The pop below restores the
    // checklist so that the next step starts from it.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    navigation->popViewController(false);
    settle();

    tapStep(3);
    EXPECT_TRUE(std::dynamic_pointer_cast<CompetitionsController>(top()));
}

TEST_F(SetupLeagueTest, SkippingWithASponsorShirtShowsTheTabBarAlone) {
    storeTeam("shirt.png");
    openChecklist();
    ASSERT_TRUE(driver().tap("SetupLeague.skip"));
    settle();
    // The tab bar takes the checklist's place; had it been pushed, the count would be 2 and a way
    // back would remain.
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(top()));
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

TEST_F(SetupLeagueTest, SkippingWithoutASponsorShirtShowsTheNoticeOverTheTabBar) {
    // The empty sponsor shirt is the only difference from the test above, so it alone decides that
    // the notice appears.
    storeTeam("");
    openChecklist();
    ASSERT_TRUE(driver().tap("SetupLeague.skip"));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(top()));
    // The notice is presented and not pushed, which is why top() is still the tab bar while the
    // notice is up.
    auto notice = std::dynamic_pointer_cast<SponsorWarningController>(navigation->presentedViewController());
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice->team);
    EXPECT_EQ(notice->team->id(), 770);

    // Its button opens the shirt editor over the tab bar.
    ASSERT_TRUE(UIDriver(notice).tap("SponsorWarning.proceed"));
    settle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    // The two controllers are the tab bar and the shirt editor, so leaving the editor returns to
    // the tab bar and not to the checklist.
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(navigation->viewControllers().front()));
    EXPECT_TRUE(std::dynamic_pointer_cast<EditTeamShirtController>(top()));
}

} // namespace
} // namespace drovo::test
