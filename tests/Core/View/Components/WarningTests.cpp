// The warning screen with a stored check, the store link, the rounded label,
// the application's name and the announcements bell.
#include <gmock/gmock.h>

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/View/Components/Buttons/AzureButton.hpp"
#include "Core/View/Components/Game/BellView.hpp"
#include "Core/View/Components/Labels/RoundedLabel.hpp"
#include "Core/View/Components/Navigation/AppStorePage.hpp"
#include "Core/ViewControllers/Popups/WarningController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "UIKitTest.hpp"
#include "support/TempDir.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

// Builds the record in memory only; it is stored when storeCheck puts it into a check.
std::shared_ptr<RLM_Check_Update> warningVersion(const std::string& cod, const std::string& platform,
                                                 const std::string& message) {
    auto entry = std::make_shared<RLM_Check_Update>();
    entry->cod = cod;
    entry->platform = platform;
    entry->message = message;
    return entry;
}

class Warnings : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // Comes before anything is saved, so that the checks of each test land in its own
        // temporary folder and a test that saves none finds none.
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        // A copy by value, taken before the main bundle is replaced below; TearDown puts this copy
        // back.
        previousBundle = *fnd::Bundle::main();
        auto info = previousBundle.infoDictionary();
        info[ApplicationKeys::appStoreHostKey] = "apps.example.com";
        fnd::Bundle::setMain(fnd::Bundle(info));
        fnd::LocalizationTable::main().addTexts({
            {"warning_controller.app_update_button_title", "Aggiorna"},
            {"warning_controller.profile_update_button_title", "Esci"},
            {"warning_controller.profile_update_desc", "Devi aggiornare il profilo"},
            {"announcements_center", "Centro avvisi"},
        });
        presenter = std::make_shared<ui::ViewController>();
        window->setRootViewController(presenter);
        // The list belongs to the shared application object. Without this scheme the store page
        // would not open.
        ui::Application::shared().setOpenableSchemes({"itms-apps"});
    }
    // The bundle, the texts and the configuration values are shared by the whole process, so each
    // is put back here; otherwise the host or the identifier of one test would reach the next.
    void TearDown() override {
        fnd::Bundle::setMain(previousBundle);
        fnd::LocalizationTable::main().removeAll();
        // Updating from a check without entries empties the configuration.
        ConfigurationValues::shared().update(*std::make_shared<RLM_Check>());
        UIKitTest::TearDown();
    }
    // Fills the persistent store, from which the notice takes its message. The store identifier
    // takes another path: it comes from ConfigurationValues, which this function does not touch.
    static void storeCheck(std::vector<std::shared_ptr<RLM_Check_Update>> versions) {
        auto check = std::make_shared<RLM_Check>();
        check->update_version.set(versions);
        RealmManager::shared().saveObject(check);
    }
    // The presenter must already be the window's root, as SetUp arranges. Presenting without
    // animation lets a test read and tap the screen straight away.
    std::shared_ptr<WarningController> presentWarning(WarningType type) {
        auto warning = std::make_shared<WarningController>(type, nullptr);
        warning->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
        presenter->present(warning, false);
        return warning;
    }
    test::TempDir dir;
    fnd::Bundle previousBundle;
    std::shared_ptr<ui::ViewController> presenter;
};

TEST_F(Warnings, TheUpdateNoticeShowsTheFirstIOSMessageAndItsButtonOpensTheStorePageWhileTheNoticeStays) {
    // The entry for all platforms comes first and is passed over; of the two IOS entries the
    // earlier one wins. The expected text is therefore the second in the list.
    storeCheck({warningVersion("update_all", "ALL", "Per tutti"), warningVersion("update_ios", "IOS", "Aggiorna Drovo"),
                warningVersion("update_ios_2", "IOS", "Un altro messaggio")});
    auto check = std::make_shared<RLM_Check>();
    auto entry = std::make_shared<RLM_Check_Data>();
    entry->cod = "drovo_appstore_identifier";
    // The space inside the value shows the escaping: "1234 5" ends up as "id1234%205" in the
    // address.
    entry->value = "1234 5";
    entry->platform = "ALL";
    check->configuration.append(entry);
    ConfigurationValues::shared().update(*check);

    auto warning = presentWarning(WarningType::appUpdate);
    test::UIDriver driver(warning->view());
    EXPECT_EQ(driver.text("Warning.description"), "Aggiorna Drovo");
    EXPECT_EQ(driver.text("Warning.action"), "Aggiorna");
    EXPECT_EQ(warning->screenName(), "update_app");
    ASSERT_TRUE(driver.tap("Warning.action"));
    // Lets the work queued by the tap finish before the opened addresses are read.
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), 1u);
    EXPECT_EQ(ui::Application::shared().openedURLs()[0].absoluteString(), "itms-apps://apps.example.com/it/app/id1234%205")
        << "the identifier is one path component";
    EXPECT_EQ(presenter->presentedViewController(), warning);
}

TEST_F(Warnings, WithoutAStoredCheckOrAnIOSEntryTheTextIsEmptyAndTheButtonStillOpensTheStore) {
    // Nothing has been saved yet in this test's folder, so the message is looked up without any
    // check to read.
    auto warning = presentWarning(WarningType::appUpdate);
    EXPECT_EQ(test::UIDriver(warning->view()).text("Warning.description"), "");
    // Now a check exists, but its only entry is for all platforms. It does not serve as a
    // fallback, and the message stays empty.
    storeCheck({warningVersion("update_all", "ALL", "Per tutti")});
    EXPECT_EQ(WarningController::appUpdateMessage(), "");

    // No configuration is loaded here, so the identifier is an empty string. The address then
    // simply ends after "id", and the page is opened all the same.
    openAppStorePage(ConfigurationValues::shared().string(ConfigurationKey::drovoAppIdentifier));
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), 1u);
    EXPECT_EQ(ui::Application::shared().openedURLs()[0].absoluteString(), "itms-apps://apps.example.com/it/app/id");
}

TEST_F(Warnings, TheStorePageOpensOnlyWhenTheSystemCanAndAHostIsConfigured) {
    // The two conditions are taken away one at a time. Here the host is configured and the scheme
    // is not openable; further down the scheme is back and the host is gone.
    ui::Application::shared().setOpenableSchemes({});
    openAppStorePage("42");
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
    ui::Application::shared().setOpenableSchemes({"itms-apps"});
    auto info = fnd::Bundle::main()->infoDictionary();
    // The dictionary is a copy, so erasing the key has no effect until a bundle built from it
    // becomes the main one.
    info.erase(ApplicationKeys::appStoreHostKey);
    fnd::Bundle::setMain(fnd::Bundle(info));
    openAppStorePage("42");
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
}

TEST_F(Warnings, TheProfileNoticeClosesWithItsButton) {
    auto warning = presentWarning(WarningType::profileUpdate);
    test::UIDriver driver(warning->view());
    EXPECT_EQ(driver.text("Warning.description"), "Devi aggiornare il profilo");
    EXPECT_EQ(driver.text("Warning.action"), "Esci");
    EXPECT_EQ(warning->screenName(), "logout_required");
    driver.tap("Warning.action");
    // The screen closes over time after the tap; the clock is moved on before the presenter is
    // asked whether anything is still shown.
    dispatch::TestMode::advance(0.31);
    EXPECT_FALSE(presenter->presentedViewController());
}

TEST_F(Warnings, TheApplicationsNameComesFromItsConfigurationFile) {
    EXPECT_EQ(ApplicationKeys::bundleName(), "Drovo");
    auto info = fnd::Bundle::main()->infoDictionary();
    // A value of another kind counts as no name: the number 3 gives an empty string and is not
    // turned into "3".
    info["CFBundleName"] = 3;
    fnd::Bundle::setMain(fnd::Bundle(info));
    EXPECT_EQ(ApplicationKeys::bundleName(), "");
}

TEST_F(Warnings, ARoundedLabelFollowsItsHeightAtEachLayoutPass) {
    auto label = std::make_shared<RoundedLabel>(ui::Rect{0, 0, 80, 20});
    window->addSubview(label);
    window->layoutIfNeeded();
    // The radius is half the height: 20 gives 10, and 31 gives 15.5 below, without rounding to a
    // whole number.
    EXPECT_EQ(label->layer().cornerRadius, 10);
    EXPECT_TRUE(label->clipsToBounds());
    label->setFrame({0, 0, 80, 31});
    // Changing the frame is followed by a layout pass, which is where the radius is worked out
    // again.
    window->layoutIfNeeded();
    EXPECT_EQ(label->layer().cornerRadius, 15.5);
}

TEST_F(Warnings, TheBellHidesItsBadgeBelowOneAndSpeaksTheCount) {
    auto bell = std::make_shared<BellView>();
    EXPECT_EQ(bell->frame(), (ui::Rect{0, 0, 40, 40}));
    EXPECT_TRUE(bell->isAccessibilityElement);
    EXPECT_EQ(bell->accessibilityTraits, ui::accessibilityTraitButton);
    EXPECT_EQ(bell->bellImageView->frame(), bell->bounds());
    EXPECT_EQ(bell->bellImageView->contentMode, ui::ContentMode::left);
    EXPECT_EQ(bell->bellNotificationLabel->frame(), (ui::Rect{14, 0, 16, 16}));
    EXPECT_EQ(bell->bellNotificationLabel->backgroundColor(), ui::Color(235 / 255.0, 0, 0));
    EXPECT_TRUE(bell->bellNotificationLabel->isHidden());
    struct Case {
        int count;
        bool hidden;
        std::string spoken;
    };
    // The two rules differ below zero. The badge hides for counts under one, while only a count of
    // zero leaves the spoken text bare, so -1 is hidden and still spoken. The hidden label keeps
    // its number as text in either case.
    for (const auto& c : {Case{0, true, "Centro avvisi"}, Case{3, false, "Centro avvisi Hai 3 nuovi avvisi"},
                          Case{-1, true, "Centro avvisi Hai -1 nuovi avvisi"}}) {
        SCOPED_TRACE(c.count);
        // One bell goes through the cases in turn, so the badge has to appear again after 0 and
        // hide again after 3.
        bell->showUnreadCount(c.count);
        EXPECT_EQ(bell->bellNotificationLabel->isHidden(), c.hidden);
        EXPECT_EQ(bell->bellNotificationLabel->text(), std::to_string(c.count));
        EXPECT_EQ(bell->accessibilityLabel, c.spoken);
    }
}

} // namespace
} // namespace drovo
