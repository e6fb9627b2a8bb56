// The sponsor warning as the user meets it after setting up a league: the
// team's logo and shirt fetched from the configured hosts, and the proceed
// button that closes the notice and opens the shirt editor on the
// presenter's stack, or nothing when the presenter has gone.
#include <gtest/gtest.h>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtViewModel.hpp"
#include "Core/Scenes/Teams/Shirt/SponsorWarningController.hpp"
#include "Core/View/Components/Popups/WarningControllerDelegate.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

namespace {
// The main tab bar's part here: a screen on a navigation stack that presents the notice.
class WarningPresenter : public ui::ViewController, public WarningControllerDelegate {};
} // namespace

// Points both image hosts of the configuration at one loopback server and presents the notice from
// a screen that is also its delegate. A test then reads the outcome in two places: the paths the
// server was asked for, and the screens left on the presenter's navigation stack.
class SponsorWarningTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Both addresses lead to the same server, so only the prefix tells a logo from a shirt: a
        // shirt named sponsor-5.png arrives as /shirt/sponsor-5.png. They must be applied before a
        // notice is presented, since its images are fetched from them.
        applyServerConfiguration({{"url_logo_squadra", server.url("/logo/")}, {"url_maglia", server.url("/shirt/")}});
        window = std::make_shared<ui::Window>();
        presenter = std::make_shared<WarningPresenter>();
        navigation = std::make_shared<ui::NavigationController>(presenter);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        dispatch::TestMode::runUntilIdle();
    }
    // The order matters: the window goes first, then the queued work runs out, and only then does
    // the server stop, so work still waiting does not meet a closed port.
    void TearDown() override {
        window.reset();
        ui::Application::shared().reset();
        dispatch::TestMode::runUntilIdle();
        server.stop();
        // The configuration is shared and outlives the fixture. An empty record replaces the
        // server's addresses, which would otherwise reach the next test after the server has
        // stopped.
        ConfigurationValues::shared().update(RLM_Check());
        ShellTest::TearDown();
    }
    static std::shared_ptr<RLM_Fantasquadre> team(std::int64_t id, const std::string& name, const std::string& logo,
                                                  const std::string& shirt, const std::string& sponsorShirt) {
        auto t = std::make_shared<RLM_Fantasquadre>();
        t->id = id;
        t->nome = name;
        t->logo = logo;
        t->maglia = shirt;
        t->maglia_sponsor = sponsorShirt;
        return t;
    }
    // Hands the notice its team and delegate before presenting it, then moves the virtual clock
    // one second so that the animated transition has ended and a tap meets a screen at rest. The
    // team may be null.
    std::shared_ptr<SponsorWarningController> present(std::shared_ptr<RLM_Fantasquadre> shown) {
        auto warning = std::make_shared<SponsorWarningController>();
        warning->team = std::move(shown);
        warning->delegate = presenter;
        presenter->present(warning, true);
        dispatch::TestMode::advance(1);
        return warning;
    }
    // Keeps the order in which the server lists its requests, which the callers compare element by
    // element.
    std::vector<std::string> requestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.requests()) paths.push_back(r.path);
        return paths;
    }

    LoopbackServer server;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<WarningPresenter> presenter;
    std::shared_ptr<ui::NavigationController> navigation;
};

// Covers the two choices the notice makes about images: an empty logo asks for nothing, and the
// sponsor's shirt goes before the plain one, which is used only when the sponsor's name is empty.
TEST_F(SponsorWarningTest, TheLogoAndTheSponsorShirtOrElseThePlainShirtAreFetched) {
    auto warning = present(team(5, "Real Mattone", "", "plain-5.png", "sponsor-5.png"));
    EXPECT_EQ(warning->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(warning->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    EXPECT_EQ(warning->screenName(), "dashboard_mandatory_shirt_sponsor");
    // The request reaches the server in its own time, so the test waits for the count instead of
    // relying on a step of the virtual clock.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 1; }));
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{"/shirt/sponsor-5.png"}) << "no logo: nothing fetched for it";
    // Closed without animation, so the presenter is free to present the second notice straight
    // away.
    warning->dismiss(false);

    auto plain = present(team(6, "Atletico Ma Non Troppo", "logo-6.png", "plain-6.png", ""));
    // The server's list is not cleared between the notices: one request from the first, plus the
    // logo and the shirt of the second, make three.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 3; }));
    auto paths = requestedPaths();
    // The second notice's two requests may arrive in either order. Sorting from the second element
    // on puts /logo/ before /shirt/ and leaves the first notice's request at the head.
    std::sort(paths.begin() + 1, paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/shirt/sponsor-5.png", "/logo/logo-6.png", "/shirt/plain-6.png"}));
}

TEST_F(SponsorWarningTest, ProceedOpensTheEditorForTheStoredTeamOnThePresentersStack) {
    ASSERT_TRUE(RLM_Login::replace(1, "mario", "tok", "sb"));
    {
        auto realm = database();
        auto login = RLM_Login::current(realm);
        ASSERT_TRUE(login);
        // The editor's team is looked up through the current login, so the login has to name team
        // 9 before the button is tapped.
        RealmManager::updateFields(realm, [&] { login->id_squadra = 9; });
    }
    store(team(9, "Sporting Lisbona Nord", "", "plain-9.png", ""));
    // Same id as the stored team but another name, so the name the editor ends up with tells which
    // of the two objects it read.
    auto warning = present(team(9, "name when presented", "", "plain-9.png", ""));

    // The only way on is a button a person sees: a filled one, its title in another colour.
    auto proceed = UIDriver(warning).find<ui::Button>("SponsorWarning.proceed");
    // The button and both colours are tested for presence first, because the lines below
    // dereference them.
    ASSERT_TRUE(proceed && proceed->backgroundColor() && proceed->titleColor(ui::controlStateNormal));
    EXPECT_NE(*proceed->backgroundColor(), ui::Color::white());
    EXPECT_NE(*proceed->titleColor(ui::controlStateNormal), *proceed->backgroundColor());
    EXPECT_EQ(proceed->titleLabel()->text(), "Personalizza la maglia");
    ASSERT_TRUE(UIDriver(warning).tap("SponsorWarning.proceed"));
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(presenter->presentedViewController());
    auto editor = std::dynamic_pointer_cast<EditTeamShirtController>(navigation->topViewController());
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->viewModel()->team());
    EXPECT_EQ(editor->viewModel()->team()->id(), 9);
    // The editor holds a frozen snapshot of the stored row: its name is the stored one, not the
    // one the notice was presented with.
    EXPECT_TRUE(editor->viewModel()->team()->isFrozen());
    EXPECT_EQ(editor->viewModel()->team()->nome(), "Sporting Lisbona Nord");
}

TEST_F(SponsorWarningTest, ProceedWithThePresenterGoneOnlyClosesTheNotice) {
    auto warning = present(nullptr);
    // Only the delegate is taken away. The presenting screen itself stays alive, so the test can
    // still see that the notice closed and that the stack kept its single root.
    warning->delegate.reset();
    ASSERT_TRUE(UIDriver(warning).tap("SponsorWarning.proceed"));
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(presenter->presentedViewController());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

// With the delegate in place the editor is pushed even though no team was shown or stored. Its
// view model then has a null team, which code using the editor has to expect.
TEST_F(SponsorWarningTest, WithoutAStoredTeamTheEditorOpensEmpty) {
    auto warning = present(nullptr);
    ASSERT_TRUE(UIDriver(warning).tap("SponsorWarning.proceed"));
    dispatch::TestMode::advance(1);
    auto editor = std::dynamic_pointer_cast<EditTeamShirtController>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->viewModel()->team());
    EXPECT_TRUE(server.requests().empty()) << "no team: no image asked for";
}

} // namespace drovo::test
