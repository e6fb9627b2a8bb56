// The push-topic settings as a person uses them: three rows in their order
// with their texts, switches showing the kept preferences (off when never
// set), and a change kept under its family's own key.
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Scenes/Settings/NotificationSettingsController.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

using Topic = FirebaseMessagingManager::Topic;

// Shows NotificationSettingsController over the standard user defaults, where each topic's choice
// lies under the key preferenceKey() gives. These defaults are shared by the whole process, so the
// keys are removed before and after each test. A test stores what it needs, calls show(), taps a
// switch and reads the key back.
class NotificationSettingsTest : public CommunicationsTest {
protected:
    void SetUp() override {
        CommunicationsTest::SetUp();
        clearPreferences();
    }
    void TearDown() override {
        screen.reset();
        clearPreferences();
        CommunicationsTest::TearDown();
    }
    // Removes the keys instead of storing false, since a topic never chosen and a topic switched
    // off are different states here.
    static void clearPreferences() {
        for (auto topic : FirebaseMessagingManager::allTopics)
            fnd::UserDefaults::standard().removeObject(FirebaseMessagingManager::preferenceKey(topic));
    }
    void show() {
        screen = std::make_shared<NotificationSettingsController>();
        navigation->pushViewController(screen, false);
        settle();
    }
    std::shared_ptr<NotificationSettingsCell> cellAt(int row) const {
        auto table = driver().find<ui::TableView>("NotificationSettings.table");
        return std::dynamic_pointer_cast<NotificationSettingsCell>(table->cellForRow({0, row}));
    }

    std::shared_ptr<NotificationSettingsController> screen;
};

TEST_F(NotificationSettingsTest, ThreeRowsInOrderAllOffBeforeAnyChoice) {
    // With only the user topic stored, row 2 alone is on: each row reads its own key, and an
    // absent key shows as off.
    fnd::UserDefaults::standard().set(FirebaseMessagingManager::preferenceKey(Topic::user), fnd::Value(true));
    show();
    auto table = driver().find<ui::TableView>("NotificationSettings.table");
    ASSERT_EQ(table->numberOfRows(0), 3);
    // The names complete the text keys, so row 0 expects notification_settings_title_live.
    const std::vector<std::string> names{"live", "news", "user"};
    for (int row = 0; row < 3; ++row) {
        auto cell = cellAt(row);
        EXPECT_EQ(cell->titleLabel.lock()->text(), localizedString("notification_settings_title_" + names[row]));
        EXPECT_EQ(cell->descriptionLabel.lock()->text(), localizedString("notification_settings_description_" + names[row]));
        EXPECT_EQ(cell->notificationSwitch.lock()->isOn(), row == 2) << row;
    }
}

TEST_F(NotificationSettingsTest, SwitchingNewsOffAndOnKeepsItUnderItsOwnKey) {
    fnd::UserDefaults::standard().set(FirebaseMessagingManager::preferenceKey(Topic::news), fnd::Value(true));
    show();
    auto news = cellAt(1);
    ASSERT_TRUE(news->notificationSwitch.lock()->isOn());
    // The search starts at the cell, because the switches of all rows share one identifier.
    ASSERT_TRUE(UIDriver(news).tap("NotificationSettingsCell.switch"));
    settle(0.1);
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(FirebaseMessagingManager::preferenceKey(Topic::news)), false);
    // Not even a false may be written for live: its key has to stay absent when news changes.
    EXPECT_FALSE(fnd::UserDefaults::standard().hasValue(FirebaseMessagingManager::preferenceKey(Topic::live)));
    // Live was never stored, so its switch starts off and one tap has to store true.
    ASSERT_TRUE(UIDriver(cellAt(0)).tap("NotificationSettingsCell.switch"));
    settle(0.1);
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(FirebaseMessagingManager::preferenceKey(Topic::live)), true);
}

} // namespace
} // namespace drovo::test
