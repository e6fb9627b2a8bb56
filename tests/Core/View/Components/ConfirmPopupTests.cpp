// The popups of the "General" layouts and the confirm-popup coordinator:
// configurations applied, answers and completions after dismissal, the
// logout route with a stored user.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupCoordinator.hpp"
#include "Core/ViewControllers/Popups/GenericPopupController.hpp"
#include "Core/ViewControllers/Popups/PopupChooseController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "UIKitTest.hpp"
#include "support/TempDir.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

using DefaultButton = ConfirmPopupConfiguration::DefaultButton;

// Gives each test a plain view controller as the window's root, on which the popups are presented.
// Time moves only through dispatch::TestMode: the 0.31 seconds the tests advance are enough for an
// animated presentation or dismissal to end, so what follows one can be checked right after.
class ConfirmPopups : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        presenter = std::make_shared<ui::ViewController>();
        window->setRootViewController(presenter);
    }
    void TearDown() override {
        // The main table is shared by all tests of the process. The logout text that
        // ConfirmPopupRoutes puts in it would otherwise still be there for the next test.
        fnd::LocalizationTable::main().removeAll();
        UIKitTest::TearDown();
    }
    // Null both when nothing is presented and when the presented controller is of another class,
    // so a test can also use it to check that the popup has gone.
    std::shared_ptr<GenericConfirmPopupController> shown() const {
        return std::dynamic_pointer_cast<GenericConfirmPopupController>(presenter->presentedViewController());
    }
    // Presents the popup for a configuration and lets the presentation end.
    std::shared_ptr<GenericConfirmPopupController> presentConfirm(ConfirmPopupConfiguration configuration) {
        // instantiate() gives null when the "ConfirmPopup" scene builds another class, so this
        // helper needs the regular layout to be registered.
        auto popup = GenericConfirmPopupController::instantiate();
        // Set before the presentation, because the tests read labels, buttons and frames as soon
        // as this helper returns.
        popup->configuration = std::move(configuration);
        presenter->present(popup, true);
        dispatch::TestMode::advance(0.31);
        return popup;
    }
    // Records the popup's answers in `recorded`.
    void listen(const std::shared_ptr<GenericConfirmPopupController>& popup) {
        // The subscription holds its own reference to the vector. A second listen() can therefore
        // point `recorded` at a new one while the first subscription stays in the bag, and a late
        // answer of the first popup cannot land among those of the second.
        auto out = std::make_shared<std::vector<bool>>();
        popup->relay().asObservable().subscribe([out](const bool& v) { out->push_back(v); }).disposed(bag);
        recorded = out;
    }
    std::shared_ptr<ui::ViewController> presenter;
    std::shared_ptr<std::vector<bool>> recorded;
    rx::DisposeBag bag;
};

TEST_F(ConfirmPopups, ADescriptionAloneKeepsTheLayoutsTitleAndButtons) {
    // The braces give title, description, default button and button titles, in this order. The
    // last nullopt leaves the captions to the layout, hence "Conferma" on the accepting button
    // below.
    auto popup = presentConfirm({std::nullopt, ui::AttributedString("Vuoi uscire?"), DefaultButton::right, std::nullopt});
    test::UIDriver driver(popup->view());
    EXPECT_EQ(popup->descriptionLabel.lock()->attributedText()->string, "Vuoi uscire?");
    // No title given, none shown: the description takes the title's place.
    EXPECT_TRUE(driver.find("ConfirmPopup.title")->isHidden());
    EXPECT_EQ(popup->descriptionLabel.lock()->frame().minY(), driver.find("ConfirmPopup.title")->frame().minY());
    EXPECT_EQ(driver.text("ConfirmPopup.accept"), "Conferma");
    EXPECT_EQ(popup->leftButton.lock()->backgroundColor(), assetColor("iceBlueTwo")) << "the layout's look";
    EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(popup->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
}

TEST_F(ConfirmPopups, LeftOrSingleDefaultRestylesTheButtonsAndSingleHidesTheDecliningOne) {
    // Both kinds give the same colours and captions; the hidden right button and the width of the
    // left one are what sets them apart.
    for (auto kind : {DefaultButton::left, DefaultButton::singleButton}) {
        auto popup = presentConfirm({ui::AttributedString("Formazione"), ui::AttributedString("Manca il portiere"), kind,
                                     ConfirmPopupConfiguration::ButtonTitles{"Sì", "No"}});
        auto left = popup->leftButton.lock(), right = popup->rightButton.lock();
        EXPECT_EQ(popup->titleLabel.lock()->attributedText()->string, "Formazione");
        EXPECT_EQ(left->title(ui::controlStateNormal), "Sì");
        EXPECT_EQ(right->title(ui::controlStateNormal), "No");
        EXPECT_EQ(left->backgroundColor(), assetColor("azul"));
        EXPECT_EQ(left->titleColor(ui::controlStateNormal), ui::Color::white());
        EXPECT_EQ(right->backgroundColor(), assetColor("iceBlueTwo"));
        EXPECT_EQ(right->titleColor(ui::controlStateNormal), ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0));
        EXPECT_EQ(right->isHidden(), kind == DefaultButton::singleButton);
        // A lone button spans the pair's row, not its left half.
        if (kind == DefaultButton::singleButton) {
            // The hidden button still has a frame, and its right edge marks the end of the row
            // that the lone button has to reach.
            EXPECT_DOUBLE_EQ(left->frame().maxX(), right->frame().maxX());
        } else {
            EXPECT_LT(left->frame().maxX(), right->frame().minX());
        }
        // Called directly and not through a tap, since the declining button is hidden in the
        // single-button round. The popup has to be gone before the next round presents on the same
        // presenter.
        popup->declineButtonPressed();
        dispatch::TestMode::advance(0.31);
    }
}

TEST_F(ConfirmPopups, WithACompletionAcceptingRunsItAfterTheDismissalAndEmitsNothingDecliningEmitsFalse) {
    int accepted = 0;
    auto popup = presentConfirm({std::nullopt, ui::AttributedString("Elimina invito?"), DefaultButton::right, std::nullopt});
    popup->completionBlock = [&] { ++accepted; };
    listen(popup);
    ASSERT_TRUE(test::UIDriver(popup->view()).tap("ConfirmPopup.accept"));
    // 0.29 and then 0.02 seconds bracket the end of the dismissal: the completion must still be
    // waiting at 0.29 and must have run by 0.31.
    dispatch::TestMode::advance(0.29);
    EXPECT_EQ(accepted, 0);
    dispatch::TestMode::advance(0.02);
    EXPECT_EQ(accepted, 1);
    // With a completion block set, acceptance goes to the block alone. A listener on the relay
    // that waits for `true` would hear nothing.
    EXPECT_TRUE(recorded->empty());

    auto second = presentConfirm({std::nullopt, ui::AttributedString("Elimina invito?"), DefaultButton::right, std::nullopt});
    second->completionBlock = [&] { ++accepted; };
    listen(second);
    ASSERT_TRUE(test::UIDriver(second->view()).tap("ConfirmPopup.decline"));
    EXPECT_TRUE(recorded->empty()) << "not before the dismissal";
    dispatch::TestMode::advance(0.31);
    EXPECT_THAT(*recorded, testing::ElementsAre(false));
    // Still the 1 from the first popup: declining answers `false` on the relay and leaves the
    // second popup's block alone.
    EXPECT_EQ(accepted, 1);
}

TEST_F(ConfirmPopups, PresentingADescriptionAnswersOnTheRelayAndWithoutPresenterOrSceneASingleFalse) {
    std::vector<bool> got;
    GenericConfirmPopupController::present(presenter, ui::AttributedString("Disattivare la parola d'ordine?"))
        .subscribe([&](const bool& v) { got.push_back(v); })
        .disposed(bag);
    dispatch::TestMode::advance(0.31);
    auto popup = shown();
    ASSERT_TRUE(popup);
    // No completion block is set on this path, and that is what sends the acceptance to the relay:
    // the tap below arrives as `true` at the subscriber.
    EXPECT_FALSE(popup->completionBlock);
    EXPECT_EQ(popup->configuration->defaultButton, DefaultButton::right);
    EXPECT_FALSE(popup->configuration->title);
    test::UIDriver(popup->view()).tap("ConfirmPopup.accept");
    dispatch::TestMode::advance(0.31);
    EXPECT_THAT(got, testing::ElementsAre(true));

    struct Outcome {
        std::vector<bool> values;
        bool completed = false;
    };
    // The clock is not advanced in here, so the outcome holds just what arrives during subscribe()
    // itself. The two failing cases must therefore answer and complete at once, or the caller
    // would see an empty list.
    auto run = [&](const std::shared_ptr<ui::ViewController>& from) {
        Outcome o;
        GenericConfirmPopupController::present(from, ui::AttributedString("x"))
            .subscribe([&](const bool& v) { o.values.push_back(v); }, nullptr, [&] { o.completed = true; });
        return o;
    };
    auto noPresenter = run(nullptr);
    EXPECT_THAT(noPresenter.values, testing::ElementsAre(false));
    EXPECT_TRUE(noPresenter.completed);

    // A "ConfirmPopup" scene of another class gives no popup.
    ui::LayoutBuilderRegistry::shared().registerScene("General", "ConfirmPopup",
                                                      [] { return std::make_shared<ui::ViewController>(); });
    // The class of the built scene is checked, and a mismatch gives null instead of a controller
    // of the wrong type. present() then answers as it does without a presenter, and nothing
    // appears on the screen.
    EXPECT_FALSE(GenericConfirmPopupController::instantiate());
    auto wrongScene = run(presenter);
    EXPECT_THAT(wrongScene.values, testing::ElementsAre(false));
    EXPECT_TRUE(wrongScene.completed);
    EXPECT_FALSE(presenter->presentedViewController());
}

TEST_F(ConfirmPopups, TheMessagePopupShowsItsTextAndCompletesAfterClosing) {
    auto popup = std::make_shared<GenericPopupController>();
    int done = 0;
    popup->textDescription = "Operazione completata";
    popup->completion = [&] { ++done; };
    presenter->present(popup, false);
    test::UIDriver driver(popup->view());
    EXPECT_EQ(driver.text("GenericPopup.description"), "Operazione completata");
    driver.tap("GenericPopup.confirm");
    // The popup was presented without animation, but its closing still takes time, so the
    // completion is pending right after the tap.
    EXPECT_EQ(done, 0);
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(done, 1);
}

TEST_F(ConfirmPopups, TheChoosePopupShowsItsOptionsHidesAMissingSecondAndRunsTheChosenOneAfterClosing) {
    int first = 0, second = 0;
    auto popup = std::make_shared<PopupChooseController>();
    // Only the first model is set. The missing second one must hide its whole button view and
    // leave its caption empty.
    popup->firstModel = PopupChooseModel{"Fotocamera", ui::Color(1, 0, 0), [&] { ++first; }};
    presenter->present(popup, false);
    test::UIDriver driver(popup->view());
    EXPECT_EQ(driver.text("PopupChoose.first"), "Fotocamera");
    EXPECT_EQ(popup->firstButton.lock()->titleColor(ui::controlStateNormal), ui::Color(1, 0, 0));
    EXPECT_TRUE(popup->secondButtonView.lock()->isHidden());
    EXPECT_EQ(driver.text("PopupChoose.second"), "");
    driver.tap("PopupChoose.first");
    EXPECT_EQ(first, 0);
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(first, 1);

    auto both = std::make_shared<PopupChooseController>();
    both->firstModel = PopupChooseModel{"Fotocamera", ui::Color(1, 0, 0), [&] { ++first; }};
    both->secondModel = PopupChooseModel{"Galleria", ui::Color(0, 0, 1), [&] { ++second; }};
    presenter->present(both, false);
    EXPECT_FALSE(both->secondButtonView.lock()->isHidden());
    test::UIDriver(both->view()).tap("PopupChoose.close");
    dispatch::TestMode::advance(0.31);
    // The 1 comes from the first popup, whose option was chosen. Had the close button run either
    // action of this popup, the sum would be 2.
    EXPECT_EQ(first + second, 1) << "closing runs nothing";
}

// Adds to the popups a stored user with an open session and a navigation stack as the window's
// root, which the coordinator presents from. The order in SetUp matters: data folder first, then
// the user's record, then the session started from it, and the stack last.
class ConfirmPopupRoutes : public ConfirmPopups {
protected:
    void SetUp() override {
        ConfirmPopups::SetUp();
        // Comes before the realm and the session are used, so that what they store goes to this
        // test's temporary folder. A fatal failure in SetUp skips the test body, but TearDown
        // still runs.
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        fnd::LocalizationTable::main().setText("side_menu_logout_confirm", "Vuoi davvero uscire?");
        auto user = std::make_shared<RLM_Utenti>();
        user->id = 7;
        user->username = "anna";
        user->utente_token = "token-anna";
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::save(db, user); });
        ASSERT_TRUE(UserSessionManager::shared().startSession(*user));
        stack = std::make_shared<MainNavigationController>(std::make_shared<ui::ViewController>());
        // The inherited shown() looks at `presenter`. Without this line it would ask the plain
        // controller of the base SetUp, which is no longer the root, and would find no popup.
        presenter = stack;
        window->setRootViewController(stack);
        coordinator = std::make_shared<GenericConfirmPopupCoordinator>(stack);
    }
    void TearDown() override {
        // The session manager is shared as well, so the user must not stay logged in for the next
        // test. This also runs after the test that has already logged out.
        UserSessionManager::logout();
        ConfirmPopups::TearDown();
    }
    // Destroyed with the fixture, thus after TearDown, so the folder is still there during the
    // logout.
    test::TempDir dir;
    std::shared_ptr<MainNavigationController> stack;
    std::shared_ptr<GenericConfirmPopupCoordinator> coordinator;
};

TEST_F(ConfirmPopupRoutes, MainPresentsTheCallersConfigurationAndRunsItsCompletionOnAcceptance) {
    int confirmed = 0;
    coordinator->trigger(
        GenericConfirmPopupRoute::main({ui::AttributedString("Annulla calcolo"),
                                        ui::AttributedString("Vuoi annullare il calcolo?"), DefaultButton::left, std::nullopt},
                                       [&] { ++confirmed; }));
    dispatch::TestMode::advance(0.31);
    auto popup = shown();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->titleLabel.lock()->attributedText()->string, "Annulla calcolo");
    test::UIDriver(popup->view()).tap("ConfirmPopup.accept");
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(confirmed, 1);

    // The same route without its second argument: there is no completion to run, and acceptance
    // must still close the popup.
    coordinator->trigger(GenericConfirmPopupRoute::main(
        {std::nullopt, ui::AttributedString("Solo chiudere"), DefaultButton::right, std::nullopt}));
    dispatch::TestMode::advance(0.31);
    ASSERT_TRUE(shown());
    test::UIDriver(shown()->view()).tap("ConfirmPopup.accept");
    dispatch::TestMode::advance(0.31);
    EXPECT_FALSE(shown()) << "without completion accepting only closes";
}

TEST_F(ConfirmPopupRoutes, LogoutDeclinedKeepsTheUserAcceptedLandsOnOnboardingLoggedOut) {
    coordinator->trigger(GenericConfirmPopupRoute::logout());
    dispatch::TestMode::advance(0.31);
    auto popup = shown();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->descriptionLabel.lock()->attributedText()->string, "Vuoi davvero uscire?");
    EXPECT_TRUE(test::UIDriver(popup->view()).find("ConfirmPopup.title")->isHidden()) << "no title of its own";
    test::UIDriver(popup->view()).tap("ConfirmPopup.decline");
    dispatch::TestMode::advance(0.31);
    EXPECT_TRUE(UserSessionManager::shared().isLoggedIn());
    // Declining leaves the very same stack as the window's root, not an equal new one.
    EXPECT_EQ(window->rootViewController(), stack);

    coordinator->trigger(GenericConfirmPopupRoute::logout());
    dispatch::TestMode::advance(0.31);
    test::UIDriver(shown()->view()).tap("ConfirmPopup.accept");
    // This one step covers both the dismissal and the logout that follows it, with the change of
    // the window's root.
    dispatch::TestMode::advance(0.31);
    EXPECT_FALSE(UserSessionManager::shared().isLoggedIn());
    // The stored user has the id 7; 0 is what the manager answers when nobody is logged in.
    EXPECT_EQ(UserSessionManager::shared().identifier(), 0);
    auto landed = std::dynamic_pointer_cast<MainNavigationController>(window->rootViewController());
    ASSERT_TRUE(landed);
    EXPECT_NE(landed, stack);
    // A new stack with the choice screen as its only controller, so there is no way back to the
    // screens of the user who left.
    ASSERT_EQ(landed->viewControllers().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(landed->topViewController()));
    // The choice screen's router keeps the onboarding (and its stack) alive until the stack moves on.
    landed->setViewControllers({}, false);
    dispatch::TestMode::runUntilIdle();
}

} // namespace
} // namespace drovo
