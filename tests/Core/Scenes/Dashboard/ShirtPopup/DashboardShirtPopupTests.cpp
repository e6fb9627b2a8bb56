// The shirt popup as a person uses it: buying and the shop go to the
// dashboard (which closes the popup), declining closes it; every tap counted.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Dashboard/ShirtPopup/DashboardShirtPopupController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Presents the shirt popup on a plain root and follows each button to its effect. Buy and store
// send an action through the actions relay, which SetUp subscribes to and records in sent;
// declining dismisses the popup and sends nothing. No one in the test answers the actions, so a
// popup still on screen after them shows that it does not close itself. Every tap also leaves an
// analytics event, which events lists by name.
class DashboardShirtPopupTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The base to which the shirt's file name is appended. TearDown empties the configuration
        // again.
        applyServerConfiguration({{"url_maglia", "https://shirts.test/"}});
        DashboardShirtPopupController::registerLayout();
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
        window->setRootViewController(home);
        window->makeKeyAndVisible();
        subscription = actions.asObservable().subscribe([this](DashboardShirtAction a) { sent.push_back(a); });
    }
    void TearDown() override {
        // Ended first, because the closure writes into sent.
        subscription.dispose();
        window->setRootViewController(nullptr);
        applyServerConfiguration({});
        ShellTest::TearDown();
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->events()) out.push_back(e.name);
        return out;
    }

    std::shared_ptr<ui::ViewController> home = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::Window> window;
    rx::PublishRelay<DashboardShirtAction> actions;
    std::vector<DashboardShirtAction> sent;
    rx::Disposable subscription;
};

TEST_F(DashboardShirtPopupTest, TheSponsoredShirtShowsAndTheButtonsReachTheDashboardOrClose) {
    auto login = std::make_shared<RLM_Login>();
    login->id_squadra = 7;
    auto team = std::make_shared<RLM_Fantasquadre>();
    team->id = 7;
    // The team has both pictures, so the address checked below shows that the sponsored one is
    // preferred over the plain one.
    team->maglia = "plain.png";
    team->maglia_sponsor = "sponsored.png";
    // Stored before the view model is made, since its shirtURL is checked straight after
    // construction.
    store(login, team);

    auto model = std::make_shared<DashboardShirtPopupViewModel>(actions);
    ASSERT_TRUE(model->shirtURL);
    EXPECT_EQ(model->shirtURL->absoluteString(), "https://shirts.test/sponsored.png");
    auto popup = std::make_shared<DashboardShirtPopupController>(model);
    EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    home->present(popup, false);
    dispatch::TestMode::runUntilIdle();
    UIDriver driver(popup);

    ASSERT_TRUE(driver.tap("DashboardShirtPopup.buy"));
    ASSERT_TRUE(driver.tap("DashboardShirtPopup.store"));
    // Compared as a whole, so the order of the two taps and the absence of extra actions are
    // checked too.
    EXPECT_EQ(sent, (std::vector<DashboardShirtAction>{DashboardShirtAction::buy, DashboardShirtAction::goToStore}));
    EXPECT_EQ(home->presentedViewController(), popup) << "the dashboard closes it, not the popup";

    ASSERT_TRUE(driver.tap("DashboardShirtPopup.noBuy"));
    // Declining closes with a transition, which needs virtual time before the presented controller
    // is gone.
    dispatch::TestMode::advance(1);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(home->presentedViewController(), nullptr);
    // Still the two actions from before: declining is not reported to the dashboard.
    EXPECT_EQ(sent.size(), 2u);
    // The complete list in tap order, so a tap counted twice would fail as well.
    EXPECT_EQ(events(), (std::vector<std::string>{"event_buy_shirt_dashboard_tap", "event_buy_store_dashboard_tap",
                                                  "event_nobuy_shirt_tap"}));
}

// SetUp stores neither a login nor a team, so the view model has no shirt to look up and leaves
// the address empty.
TEST_F(DashboardShirtPopupTest, WithoutALoginThereIsNoShirt) { EXPECT_FALSE(DashboardShirtPopupViewModel(actions).shirtURL); }

} // namespace
} // namespace drovo::test
