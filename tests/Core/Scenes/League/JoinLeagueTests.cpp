// The join league screen and flow driven as a person uses them: the panels
// following the stored user's confirmation live, pulls asking for the profile,
// the flow's routes from the first screen through the choice, and the
// registration start with the confirmation-mail screen over it.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormController.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateOpenLeagueFormController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListController.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueController.hpp"
#include "Core/Scenes/League/Join/JoinChoiceController.hpp"
#include "Core/Scenes/League/Join/JoinLeagueController.hpp"
#include "Core/Scenes/League/Join/JoinLeagueCoordinator.hpp"
#include "Core/Scenes/League/Join/JoinLeagueViewModel.hpp"
#include "Core/Scenes/Shared/Account/ConfirmationMailController.hpp"
#include "LeagueScreenTestSupport.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo::test {
namespace {

// Shows the join-league screen through its coordinator and checks how it follows the stored user
// and where its buttons lead. A test stores the user first, then opens the screen with
// showJoinScreen(); what the screen allows depends on that user's confirmation and visible
// leagues. Later changes are written to the same stored object, and the test settles before it
// looks again. Pulls to refresh are timed with the test clock, so the half-second window passes
// without real waiting.
class JoinLeagueScreenTest : public LeagueScreenTest {
protected:
    void TearDown() override {
        // The table is shared by the process. Text set by the registration test would otherwise
        // replace the bare keys that other tests expect to read.
        fnd::LocalizationTable::main().removeAll();
        LeagueScreenTest::TearDown();
    }
    // The league is appended before the save, so the user and its league are stored together and
    // the screen never sees one without the other.
    static void storeUser(std::int64_t confirmed, bool withVisibleLeague) {
        auto user = std::make_shared<RLM_Utenti>();
        user->id = userId;
        user->username = "mario";
        user->confermato = confirmed;
        user->email = "mario@example.org";
        if (withVisibleLeague) user->drovo.append(entry(12));
        RealmManager::shared().saveObject(user);
    }
    // Changes one field of the stored object inside a write transaction, which is what an open
    // screen can observe. storeUser() must have run before: the object is used without a check.
    static void setConfirmed(std::int64_t confirmed) {
        auto handle = realm();
        auto user = handle.object<RLM_Utenti>(userId);
        RealmManager::writeTransaction(handle, [&](odb::Database&) { return user->confermato.set(confirmed); });
    }
    // The join screen shown by the flow, as after login.
    std::shared_ptr<JoinLeagueController> showJoinScreen(JoinLeagueRoute::Origin origin = JoinLeagueRoute::Origin::login) {
        // The origin decides how the screen arrives: after login or registration it becomes the
        // whole stack, from the side menu it is pushed over what is there.
        auto flow = std::make_shared<JoinLeagueCoordinator>(navigation);
        flow->trigger(JoinLeagueRoute::main(origin));
        settle();
        // Looks through the whole stack, not just at its top. A screen presented over the stack is
        // not part of it, and the result is null when no join screen is found, which the callers
        // assert on.
        for (const auto& screen : navigation->viewControllers())
            if (auto join = std::dynamic_pointer_cast<JoinLeagueController>(screen)) return join;
        return nullptr;
    }
};

TEST_F(JoinLeagueScreenTest, AnUnconfirmedUserSeesTheConfirmationPanelUntilTheStoredUserIsConfirmed) {
    storeUser(0, false);
    auto screen = showJoinScreen();
    ASSERT_TRUE(screen);
    auto ui = driver();
    EXPECT_FALSE(ui.find("JoinLeague.confirmAccount")->isHidden());
    // The panel tells why the rest is faded, naming the address to confirm.
    const auto why = ui.find<ui::Label>("JoinLeague.confirmText");
    ASSERT_TRUE(why);
    // The label may carry its text with or without attributes: the attributed string is read
    // first, then the plain one, and an empty string stands for neither.
    const std::string told = why->attributedText() ? why->attributedText()->string : why->text().value_or("");
    EXPECT_EQ(
        told,
        "Non hai ancora confermato il tuo indirizzo e-mail mario@example.org\n\nFallo subito se vuoi continuare a giocare.");
    EXPECT_EQ(ui.find<ui::Button>("JoinLeague.create")->currentTitle(), "Crea");
    EXPECT_EQ(ui.find<ui::Button>("JoinLeague.enter")->currentTitle(), "Entra");
    EXPECT_EQ(ui.find("JoinLeague.createView")->alpha(), 0.5);
    EXPECT_EQ(ui.find("JoinLeague.enterView")->alpha(), 0.5);
    EXPECT_FALSE(ui.find<ui::Button>("JoinLeague.create")->isEnabled());
    EXPECT_FALSE(ui.find<ui::Button>("JoinLeague.enter")->isEnabled());
    // The pull control is attached to the scroll view only while there is a confirmation to wait
    // for. The screen keeps its own reference, so after the change below the scroll view has none
    // although the member still exists.
    EXPECT_EQ(screen->scrollView.lock()->refreshControl(), screen->refreshControl);
    EXPECT_FALSE(screen->navigationItem().rightBarButtonItem()) << "no logout in the bar while unconfirmed";

    // The account is confirmed elsewhere (a profile answer): the screen follows.
    setConfirmed(1);
    // Nothing tells the screen to reload; settling lets the change of the stored user reach it.
    // The views found earlier are the same ones, now updated in place.
    settle();
    EXPECT_TRUE(ui.find("JoinLeague.confirmAccount")->isHidden());
    EXPECT_EQ(ui.find("JoinLeague.createView")->alpha(), 1.0);
    EXPECT_TRUE(ui.find<ui::Button>("JoinLeague.create")->isEnabled());
    EXPECT_FALSE(screen->scrollView.lock()->refreshControl()) << "no pull to refresh once confirmed";
    EXPECT_EQ(screen->navigationItem().rightBarButtonItem(), screen->logoutBarButtonItem)
        << "a confirmed user without a visible league gets the logout";
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "set as the whole stack after login";
}

TEST_F(JoinLeagueScreenTest, AConfirmedUserWithAVisibleLeagueHasNoLogoutInTheBar) {
    // Confirmed like the user at the end of the previous test, but with a league to go to, which
    // is what removes the logout.
    storeUser(1, true);
    auto screen = showJoinScreen();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->navigationItem().rightBarButtonItem());
}

TEST_F(JoinLeagueScreenTest, PullsWithinHalfASecondAskForTheProfileOnce) {
    storeUser(0, false);
    // A failing answer brings no new profile, so the user stays unconfirmed and the pull control
    // stays attached for the second pull.
    server.route("/v1_utente/profilo", Route(500, {}, "", "application/json"));
    auto screen = showJoinScreen();
    ASSERT_TRUE(screen);
    // A pull, then two more value changes of the control within the half second.
    ASSERT_TRUE(screen->refreshControl->pull());
    // The extra events come 0.1 and 0.2 seconds after the pull, well inside the window.
    for (int more = 0; more < 2; ++more) {
        dispatch::TestMode::advance(0.1);
        screen->refreshControl->sendActions(ui::valueChanged);
    }
    // 0.6 seconds is past the half second whether it is counted from the pull or from the last
    // event, so a second request would have been sent by now if one were due.
    dispatch::TestMode::advance(0.6);
    ASSERT_TRUE(pumpUntil([&] { return !screen->refreshControl->isRefreshing(); }));
    settle();
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"v1_utente/profilo"}));
    EXPECT_NE(toastText(), "") << "the failure shows in the toast";
    // A failure does not stop later pulls.
    ASSERT_TRUE(screen->refreshControl->pull());
    dispatch::TestMode::advance(0.6);
    // The count includes the first pull's request, so 2 means that this pull sent exactly one
    // more.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2; }));
}

TEST_F(JoinLeagueScreenTest, RegistrationLeavesTheJoinScreenAloneWithTheMailScreenOverIt) {
    // The placeholder appears twice, so replacing only its first occurrence would fail the
    // comparison below.
    fnd::LocalizationTable::main().setText("resend_confirmation_mail", "Abbiamo scritto a emailAddress: conferma emailAddress.");
    storeUser(0, false);
    {
        // The address differs from the one storeUser() writes, so the notice has to read the
        // stored user. The block lets go of the handle and the object before the flow starts.
        auto handle = realm();
        auto user = handle.object<RLM_Utenti>(userId);
        RealmManager::writeTransaction(handle, [&](odb::Database&) { return user->email.set("mario@x.it"); });
    }
    // One more screen on the stack, so that a count of 1 afterwards shows that registration
    // replaced the stack instead of pushing onto it.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    auto screen = showJoinScreen(JoinLeagueRoute::Origin::register_);
    ASSERT_TRUE(screen);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The mail screen is presented, not pushed, which is why it is looked for here and does not
    // add to the stack's count.
    auto mail = std::dynamic_pointer_cast<ConfirmationMailController>(navigation->presentedViewController());
    ASSERT_TRUE(mail);
    // The notice names the address the new account's mail went to.
    EXPECT_EQ(mail->viewModel.labelText, "Abbiamo scritto a mario@x.it: conferma mario@x.it.");
    EXPECT_EQ(confirmMailText(ConfirmMailType::confirmMail, "a@b.it"), "Abbiamo scritto a a@b.it: conferma a@b.it.");
}

TEST_F(JoinLeagueScreenTest, TheChoiceLeadsToTheFeatureThatTakesOver) {
    // The user has to be confirmed: for an unconfirmed one both buttons are disabled and the taps
    // below would lead nowhere.
    storeUser(1, true);
    struct Case {
        const char* button;
        const char* kind;
        // A predicate and not a type name, because each case checks for a different controller
        // class.
        std::function<bool(const std::shared_ptr<ui::ViewController>&)> landed;
    };
    // Both buttons lead to the same choice screen, so the flow has to remember which was tapped:
    // "JoinChoice.private" ends in the creation form after create and in the entry screen after
    // enter.
    const std::vector<Case> cases = {
        {"JoinLeague.create", "JoinChoice.private",
         [](const std::shared_ptr<ui::ViewController>& top) {
             return std::dynamic_pointer_cast<CreateLeagueFormController>(top) != nullptr;
         }},
        {"JoinLeague.create", "JoinChoice.public",
         [](const std::shared_ptr<ui::ViewController>& top) {
             return std::dynamic_pointer_cast<CreateOpenLeagueFormController>(top) != nullptr;
         }},
        {"JoinLeague.enter", "JoinChoice.public",
         [](const std::shared_ptr<ui::ViewController>& top) {
             return std::dynamic_pointer_cast<LeaguesShowcaseListController>(top) != nullptr;
         }},
        {"JoinLeague.enter", "JoinChoice.private",
         [](const std::shared_ptr<ui::ViewController>& top) {
             return std::dynamic_pointer_cast<EnterLeagueController>(top) != nullptr;
         }},
    };
    auto screen = showJoinScreen(JoinLeagueRoute::Origin::sideMenu);
    ASSERT_TRUE(screen);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " then " + c.kind);
        // Each case starts from the join screen, dropping the choice and the destination that the
        // previous case pushed. In the first pass it is already on top.
        navigation->popToViewController(screen, false);
        settle();
        ASSERT_TRUE(driver().tap(c.button));
        settle();
        ASSERT_TRUE(std::dynamic_pointer_cast<JoinChoiceController>(top()));
        ASSERT_TRUE(driver().tap(c.kind));
        settle();
        EXPECT_TRUE(c.landed(top()));
        auto stack = navigation->viewControllers();
        EXPECT_TRUE(std::dynamic_pointer_cast<JoinChoiceController>(stack[stack.size() - 2]))
            << "above the choice, so back returns to it";
    }
    EXPECT_EQ(navigation->viewControllers().front(), home) << "opened from the side menu: pushed";
}

} // namespace
} // namespace drovo::test
