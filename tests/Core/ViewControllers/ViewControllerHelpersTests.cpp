// The screen-switching helpers as a feature's screen uses them: the drop-down
// sheet, the confirmation popup as a stream, the in-app web page, going back
// and the forced logout on a real database file.
#include <gtest/gtest.h>

#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/OnBoarding/AccountScreenTestSupport.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/ViewControllers/Popups/DropDownController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/ViewControllerHelpers.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "support/DatabaseFaults.hpp"

namespace drovo::test {
namespace {

// A row for the drop-down: the title is what the list has to show, the identifier is what the
// tests read back from the choice.
class HelpersDropdownItem : public DropdownItem {
public:
    HelpersDropdownItem(std::string title, std::string identifier)
        : title_(std::move(title)), identifier_(std::move(identifier)) {}
    std::string title() const override { return title_; }
    std::string identifier() const override { return identifier_; }

private:
    std::string title_;
    std::string identifier_;
};

// Adds to the account screens' fixture a plain screen to call the helpers on and a way to find
// what is presented, whichever controller did the presenting.
class ScreenSwitchingTest : public AccountScreenTest {
protected:
    // A plain screen pushed over the onboarding, the helpers' receiver.
    std::shared_ptr<ui::ViewController> pushScreen() {
        auto screen = std::make_shared<ui::ViewController>();
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }
    // What shows over the stack (the navigation controller presents for its screens).
    std::shared_ptr<ui::ViewController> presented() const {
        // Asks the stack first and its top screen second, so the result is null only when neither
        // presents anything.
        if (auto over = navigation->presentedViewController()) return over;
        return top()->presentedViewController();
    }
    // Null both when nothing is presented and when what is presented is not the confirmation
    // popup.
    std::shared_ptr<GenericConfirmPopupController> shownPopup() const {
        return std::dynamic_pointer_cast<GenericConfirmPopupController>(presented());
    }
};

TEST_F(ScreenSwitchingTest, TheDropDownSlidesUpOverTheScreenAndAChoiceReachesTheCaller) {
    auto screen = pushScreen();
    std::vector<std::string> chosen;
    // MI is handed in along with the items while the tapped first row is Roma, so the RM that
    // arrives can come only from the tap.
    presentDropDown(*screen, "Provincia",
                    {std::make_shared<HelpersDropdownItem>("Roma", "RM"), std::make_shared<HelpersDropdownItem>("Milano", "MI")},
                    std::string("MI"), [&](const DropdownItemPtr& item) { chosen.push_back(item->identifier()); });
    settle();
    auto list = std::dynamic_pointer_cast<DropDownController>(presented());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(list->modalTransitionStyle, ui::ModalTransitionStyle::coverVertical);
    EXPECT_EQ(UIDriver(list).text("DropDown.subtitle"), "Provincia");
    // The controller exposes its table through a weak pointer, which has to be locked before use.
    list->tableView.lock()->tapRow({0, 0});
    settle();
    EXPECT_EQ(chosen, std::vector<std::string>{"RM"});
    // Choosing a row also closes the sheet; the caller does not dismiss it.
    EXPECT_FALSE(presented());
}

TEST_F(ScreenSwitchingTest, TheConfirmationPopupEmitsOneTrueOnConfirmingAndNothingOnClosing) {
    auto screen = pushScreen();
    // Values and completion are kept apart, because a stream may complete without a value or emit
    // without completing.
    struct Heard {
        std::vector<bool> values;
        bool completed = false;
    };
    // The callbacks hold the record by reference, so it must outlive the subscription. Below, each
    // record is declared before its subscription and is therefore destroyed after it.
    auto listen = [&](Heard& heard) {
        return confirmationPopup(*screen, ui::AttributedString("Eliminare l'invito?"))
            .subscribe([&heard](bool value) { heard.values.push_back(value); }, nullptr, [&heard] { heard.completed = true; });
    };

    Heard accepted;
    auto first = listen(accepted);
    settle();
    ASSERT_TRUE(shownPopup());
    EXPECT_EQ(UIDriver(shownPopup()).text("ConfirmPopup.description"), "Eliminare l'invito?");
    ASSERT_TRUE(UIDriver(window).tap("ConfirmPopup.accept"));
    settle();
    // One confirmation gives a single true, then the stream completes and the popup is gone.
    EXPECT_EQ(accepted.values, std::vector<bool>{true});
    EXPECT_TRUE(accepted.completed);
    EXPECT_FALSE(shownPopup());

    Heard declined;
    auto second = listen(declined);
    settle();
    // Disposing does not take the popup away.
    second.dispose();
    settle();
    ASSERT_TRUE(shownPopup());
    ASSERT_TRUE(UIDriver(window).tap("ConfirmPopup.decline"));
    settle();
    // The subscriber has already let go, so neither a value nor the completion reaches it, yet the
    // button still closes the popup.
    EXPECT_TRUE(declined.values.empty());
    EXPECT_FALSE(declined.completed);
    EXPECT_FALSE(shownPopup());
}

TEST_F(ScreenSwitchingTest, TheConfirmationPopupCompletesAtOnceWithoutItsSceneAndShowsNothingWithoutItsScreen) {
    // Kept so that the real scene can be registered again after the first half replaces it.
    auto popupScene = [] { return std::make_shared<GenericConfirmPopupController>(); };
    {
        auto screen = pushScreen();
        // Puts a plain screen under the popup's storyboard and scene names, so the helper finds a
        // scene that is not a popup.
        ui::LayoutBuilderRegistry::shared().registerScene(GenericConfirmPopupController::storyboard,
                                                          GenericConfirmPopupController::sceneIdentifier,
                                                          [] { return std::make_shared<ui::ViewController>(); });
        std::vector<bool> values;
        bool completed = false;
        auto subscription = confirmationPopup(*screen, ui::AttributedString("x"))
                                .subscribe([&](bool v) { values.push_back(v); }, nullptr, [&] { completed = true; });
        // Checked before anything settles: the stream must complete during the subscription itself
        // and not leave its subscriber waiting for an answer that cannot come.
        EXPECT_TRUE(values.empty());
        EXPECT_TRUE(completed);
        settle();
        EXPECT_FALSE(presented());
    }
    // The registry is shared, so the real scene goes back. The second half needs it too: with the
    // popup available, only the missing screen can explain that nothing appears.
    ui::LayoutBuilderRegistry::shared().registerScene(GenericConfirmPopupController::storyboard,
                                                      GenericConfirmPopupController::sceneIdentifier, popupScene);
    // The stream holds its screen weakly: once the screen is gone nothing is presented.
    auto screen = std::make_shared<ui::ViewController>();
    // The stream is made while its screen lives and subscribed to after the screen has gone, so
    // the screen has to be looked up again at subscription.
    auto popup = confirmationPopup(*screen, ui::AttributedString("x"));
    std::weak_ptr<ui::ViewController> weakScreen = screen;
    screen.reset();
    EXPECT_TRUE(weakScreen.expired());
    auto subscription = popup.subscribe([](bool) { ADD_FAILURE() << "nothing to confirm"; });
    settle();
    EXPECT_FALSE(presented());
}

TEST_F(ScreenSwitchingTest, AWebPageIsPushedEvenForABadAddressWhichToasts) {
    auto screen = pushScreen();
    openWebPage(*screen, "https://example.test/regolamento", std::string("Regolamento"), std::nullopt);
    settle();
    auto page = std::dynamic_pointer_cast<WebViewController>(top());
    ASSERT_TRUE(page);
    EXPECT_EQ(toastText(), "");

    openWebPage(*page, "not a url at all", std::nullopt, std::nullopt);
    // Waits a tenth of a second in place of the default, so the toast is read soon after it
    // appears.
    settle(0.1);
    EXPECT_TRUE(std::dynamic_pointer_cast<WebViewController>(top()));
    // The bad address gets a page of its own on top of the first one; the existing page is not
    // reused.
    EXPECT_NE(top(), page);
    EXPECT_EQ(toastText(), "Impossibile caricare il contenuto");

    // This screen was never put on a stack, so both helpers find no navigation controller and must
    // do nothing.
    auto alone = std::make_shared<ui::ViewController>();
    openWebPage(*alone, "https://example.test/", std::nullopt, std::nullopt);
    popViewController(*alone);
    settle();
    // The four are the onboarding's root, the plain screen, the page with the good address and the
    // one with the bad address.
    EXPECT_EQ(navigation->viewControllers().size(), 4u) << "no navigation controller: nothing pushed or popped";

    popViewController(*top());
    settle();
    EXPECT_EQ(top(), page);
}

// An alert that says nothing true any more closes before the screen moves on:
// at once when it stands, after its coming in when it is still coming in;
// with no alert on top the next step runs now, and what else is presented
// stays.
TEST_F(ScreenSwitchingTest, AShownAlertClosesBeforeTheNextStepEvenWhileItIsStillComingIn) {
    // Each row sets up what is on top and whether the call comes before its transition has ended.
    // The last row is the contrast: a presented screen that is no alert.
    const struct {
        const char* name;
        bool alert;
        // Asked right after the alert was presented, before its transition ended.
        bool whileComingIn;
    } cases[] = {
        {"an alert standing", true, false}, {"an alert still coming in", true, true}, {"another screen on top", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = pushScreen();
        std::shared_ptr<ui::ViewController> shown;
        if (c.alert) {
            auto alert =
                std::make_shared<ui::AlertController>("Attenzione", "La richiesta è scaduta.", ui::AlertController::Style::alert);
            alert->addAction("Annulla", ui::AlertAction::Style::cancel);
            shown = alert;
        } else {
            shown = std::make_shared<ui::ViewController>();
        }
        navigation->present(shown, true);
        // Skipping the wait here is what leaves the alert in the middle of its transition when the
        // helper is called.
        if (!c.whileComingIn) settle();
        int steps = 0;
        closeShownAlert(navigation, [&] { ++steps; });
        settle();
        EXPECT_EQ(steps, 1) << "the next step runs once";
        // For an alert the two must differ after the call. For the other screen they must be the
        // same object, since the helper leaves it up.
        EXPECT_EQ(presented() == shown, !c.alert) << "only an alert closes";
        // The helper left this screen presented, so the test takes it down itself before popping
        // the one beneath.
        if (!c.alert) {
            navigation->dismiss(false);
            settle();
        }
        // Removes the screen pushed at the start of the round, so the stack does not grow from
        // case to case.
        navigation->popViewController(false);
        settle();
    }
    // A null screen is not the same as a screen without an alert: there the step runs at once,
    // here it must not run at all.
    std::shared_ptr<ui::ViewController> gone;
    int steps = 0;
    closeShownAlert(gone, [&] { ++steps; });
    EXPECT_EQ(steps, 0) << "no screen left: nothing to move on";
}

// Fills in what a logout has to clear: a login, an update stamp, a player's role and the push
// topics. The first three lie in the database and the topics are switched through the messaging
// manager, so a test can see whether both sides change together.
class ForceLogoutTest : public ScreenSwitchingTest {
protected:
    void SetUp() override {
        ScreenSwitchingTest::SetUp();
        ASSERT_TRUE(RLM_Login::replace(7, "mario", "user-tok", "sb"));
        auto stamps = std::make_shared<RLM_DrovoUpdateCheck>();
        stamps->id_lega = 12;
        RealmManager::shared().saveObject(stamps);
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = 99;
        player->ruolo = "Por";
        RealmManager::shared().saveObject(player);
        FirebaseMessagingManager::shared().enableAllTopics();
    }
    static std::size_t stored(const std::string& className) { return realm().objects(className).size(); }
    // Tells a deleted player, reported as <gone>, from one that is still stored with an empty
    // role.
    static std::string role() {
        auto player = realm().object<RLM_Calciatori>(std::int64_t{99});
        return player ? player->ruolo() : "<gone>";
    }
};

TEST_F(ForceLogoutTest, ClearsTheLoginTheStampsAndTheRolesThenRestartsTheOnboarding) {
    auto screen = pushScreen();
    forceLogout(*screen);
    settle();
    EXPECT_EQ(stored(RLM_Login::className), 0u);
    EXPECT_EQ(stored(RLM_DrovoUpdateCheck::className), 0u);
    // The player's row survives and only its role is emptied; a deleted row would read <gone>.
    EXPECT_EQ(role(), "");
    EXPECT_FALSE(FirebaseMessagingManager::isPushEnabled(FirebaseMessagingManager::Topic::live));
    // The root of the stack is now the choice screen, and the screen that asked for the logout is
    // no longer anywhere on it.
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(navigation->viewControllers().front()));
    EXPECT_FALSE(std::count(navigation->viewControllers().begin(), navigation->viewControllers().end(), screen));
}

TEST_F(ForceLogoutTest, AWriteThatCannotCommitLeavesEverythingAsItWas) {
    const auto file = fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName;
    // Makes the database refuse deletes of the update stamps alone. The login could still be
    // deleted by itself, so finding it afterwards shows that both deletes share one transaction.
    refuseOnDatabaseFile(file, "keep_stamps", "DELETE", RLM_DrovoUpdateCheck::className);
    auto screen = pushScreen();
    forceLogout(*screen);
    settle();
    EXPECT_EQ(stored(RLM_Login::className), 1u) << "the login's delete is rolled back with the stamps'";
    EXPECT_EQ(stored(RLM_DrovoUpdateCheck::className), 1u);
    EXPECT_EQ(role(), "Por");
    // Push topics and the stack are outside the database, and no rollback would bring them back.
    // They are unchanged because the logout touches them only once the write has been committed.
    EXPECT_TRUE(FirebaseMessagingManager::isPushEnabled(FirebaseMessagingManager::Topic::live));
    EXPECT_EQ(top(), screen);
    // Lifts the refusal by the name it was set under. The checks above do not stop the test when
    // they fail, so this line is still reached.
    allowOnDatabaseFile(file, "keep_stamps");
}

} // namespace
} // namespace drovo::test
