// The inbox's category settings as a person uses them: the loaded switches,
// the team's row the only one shown, the change sent as a whole when leaving
// (under the key the server used for the product's category), nothing sent
// when nothing changed, and the answers that keep the switches.
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettingsController.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

using Type = AnnouncementsCenterSettingsType;

// The flags are spliced in as raw JSON members, which lets a test rename one or leave it out.
// Commas are added on both sides, so the text must not be empty or bring its own at either end.
std::string settingsJson(const std::string& flags) {
    return R"({"success":true,"update":true,"data":{"IdUtente":3,"IdLega":12,)" + flags + R"(,"Data":"2024-03-01"}})";
}

class AnnouncementsCenterSettingsScreenTest : public CommunicationsTest {
protected:
    static constexpr const char* configPath = "/v1_messaggi/config";

    void TearDown() override {
        screen.reset();
        CommunicationsTest::TearDown();
    }
    // Serves the reply before the screen is pushed, since showing it starts the request. One
    // request to the path with no overlay left means that the reply has been handled, so the table
    // can be read on return.
    void show(const std::string& reply) {
        server.route(configPath, Route(200, {}, reply, "application/json"));
        screen = std::make_shared<AnnouncementsCenterSettingsController>();
        navigation->pushViewController(screen, false);
        settle();
        ASSERT_TRUE(pumpUntil([&] { return requestsTo(configPath).size() == 1 && overlayCount() == 0; }));
        settle();
    }
    std::shared_ptr<ui::TableView> table() const { return driver().find<ui::TableView>("AnnouncementsCenterSettings.table"); }
    std::shared_ptr<AnnouncementsCenterSettingsCell> cellAt(int row) const {
        return std::dynamic_pointer_cast<AnnouncementsCenterSettingsCell>(table()->cellForRow({0, row}));
    }
    // Reads the switches in row order, including the rows with no height: AdminLega, ZV, SupLega,
    // Squadra, Lega, Reminder.
    std::vector<bool> switches() const {
        std::vector<bool> out;
        for (int row = 0; row < table()->numberOfRows(0); ++row) out.push_back(cellAt(row)->enableButton.lock()->isSelected());
        return out;
    }
    // The team's switch, tapped as a person does.
    void tapTeamSwitch() {
        auto cell = cellAt(3);
        ASSERT_TRUE(cell);
        // The search starts from the cell because the switch's identifier belongs to the kind of
        // cell and not to one row.
        ASSERT_TRUE(UIDriver(cell).tap("AnnouncementsCenterSettingsCell.switch"));
        settle(0.1);
    }
    // Popping the screen makes it disappear, and that is what sends a pending change.
    void leave() {
        navigation->popViewController(false);
        settle();
    }
    std::vector<RecordedRequest> changes() const {
        std::vector<RecordedRequest> out;
        // The settings are loaded from the same path, so only the method tells a change from the
        // load.
        for (const auto& request : requestsTo(configPath))
            if (request.method == "POST") out.push_back(request);
        return out;
    }

    std::shared_ptr<AnnouncementsCenterSettingsController> screen;
};

TEST_F(AnnouncementsCenterSettingsScreenTest, TheLoadedFlagsShowWithOnlyTheTeamsRowVisible) {
    // The reminder's 2 is shown as on: a flag does not have to be exactly 1.
    show(settingsJson(R"("AdminLega":0,"ZV":1,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":2)"));
    ASSERT_EQ(table()->numberOfRows(0), 6);
    EXPECT_EQ(switches(), (std::vector<bool>{false, true, true, true, true, true}));
    for (int row = 0; row < 6; ++row) {
        // The other rows are still in the table with a height of 0, so row numbers match the
        // positions of the flags and the team stays at row 3.
        auto height = table()->delegate()->heightForRow(*table(), {0, row});
        if (row == 3) {
            EXPECT_EQ(height, ui::TableView::automaticDimension);
        } else {
            EXPECT_EQ(height, 0.0) << row;
        }
    }
    auto team = cellAt(3);
    EXPECT_EQ(team->settingTitleLabel.lock()->text(), localizedString("team_setting_title"));
    EXPECT_EQ(cellAt(5)->settingTitleLabel.lock()->text(), localizedString("team_setting_title")) << "the reminder's texts";
    leave();
    EXPECT_TRUE(changes().empty()) << "nothing changed, nothing sent";
}

TEST_F(AnnouncementsCenterSettingsScreenTest, LeavingSendsAllSixFlagsWithTheTeamsToggled) {
    show(settingsJson(R"("AdminLega":1,"ZV":0,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":0)"));
    // The path's reply is replaced once the settings are loaded, so the change sent on leaving
    // gets the answer true.
    server.route(configPath, Route(200, {}, communicationsFlagJson(true), "application/json"));
    tapTeamSwitch();
    EXPECT_EQ(switches(), (std::vector<bool>{true, false, true, false, true, false}));
    // Cells made again by a reload can show the choice only if it is kept outside them.
    table()->reloadData();
    EXPECT_EQ(switches(), (std::vector<bool>{true, false, true, false, true, false})) << "rows made again keep the choice";
    // settings() holds what the server last confirmed, apart from the choice on screen; the
    // difference between the two is what leads to a request.
    EXPECT_EQ(screen->settings()[3].status, true) << "the loaded state stays as the server has it";
    leave();
    ASSERT_TRUE(pumpUntil([&] { return changes().size() == 1 && overlayCount() == 0; }));
    settle(0.2);
    // Both sides are parsed, so the comparison is of values and not of spacing. The body carries
    // the six flags as 0 or 1, with Squadra turned from 1 to 0, and none of the ids or the date of
    // the reply.
    EXPECT_EQ(fnd::json::parse(changes()[0].body).value(),
              fnd::json::parse(R"({"AdminLega":1,"ZV":0,"SupLega":1,"Squadra":0,"Lega":1,"Reminder":0})").value())
        << changes()[0].body;
    EXPECT_FALSE(changes()[0].hasHeader("state"));
    EXPECT_EQ(toastText(), localizedString("settings_changed"));
}

TEST_F(AnnouncementsCenterSettingsScreenTest, AReplyUnderKXIsSentBackUnderKX) {
    // KX takes the place of ZV here and fills the same row, so the switches look the same
    // whichever key arrives; the difference shows only in the body sent back.
    show(settingsJson(R"("AdminLega":1,"KX":1,"SupLega":1,"Squadra":0,"Lega":1,"Reminder":1)"));
    server.route(configPath, Route(200, {}, communicationsFlagJson(true), "application/json"));
    EXPECT_EQ(switches(), (std::vector<bool>{true, true, true, false, true, true}));
    tapTeamSwitch();
    leave();
    ASSERT_TRUE(pumpUntil([&] { return changes().size() == 1; }));
    EXPECT_EQ(fnd::json::parse(changes()[0].body).value(),
              fnd::json::parse(R"({"AdminLega":1,"KX":1,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1})").value())
        << changes()[0].body;
}

TEST_F(AnnouncementsCenterSettingsScreenTest, ToggledTwiceSendsNothing) {
    show(settingsJson(R"("AdminLega":1,"ZV":1,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1)"));
    tapTeamSwitch();
    tapTeamSwitch();
    // The second tap brings the switch back to the loaded value, so leaving finds nothing to send.
    EXPECT_TRUE(switches()[3]);
    leave();
    // The condition is never met, so this just runs the loop for 0.3 seconds. A request sent by
    // mistake gets time to arrive before the check that there is none.
    pumpUntil([] { return false; }, 0.3);
    EXPECT_TRUE(changes().empty());
}

TEST_F(AnnouncementsCenterSettingsScreenTest, AReplyWithoutAFlagToastsAndLeavesTheTableEmpty) {
    // Reminder is missing, and one missing flag is enough to refuse the whole reply: no rows are
    // shown, and leaving has nothing to send.
    show(settingsJson(R"("AdminLega":1,"ZV":1,"SupLega":1,"Squadra":1,"Lega":1)"));
    EXPECT_EQ(table()->numberOfRows(0), 0);
    EXPECT_FALSE(toastText().empty());
    leave();
    pumpUntil([] { return false; }, 0.3);
    EXPECT_TRUE(changes().empty());
}

TEST_F(AnnouncementsCenterSettingsScreenTest, AFalseAnswerToastsTheErrorAndKeepsTheSwitches) {
    show(settingsJson(R"("AdminLega":1,"ZV":1,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1)"));
    // The request itself succeeds with status 200; the refusal is in the flag inside the body.
    server.route(configPath, Route(200, {}, communicationsFlagJson(false), "application/json"));
    tapTeamSwitch();
    // Another screen over the settings makes them disappear, so the change goes.
    auto over = std::make_shared<ui::ViewController>();
    navigation->pushViewController(over, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return changes().size() == 1 && overlayCount() == 0; }));
    settle(0.2);
    EXPECT_EQ(toastText(), localizedString("general.error"));
    navigation->popViewController(false);
    settle();
    // The choice is off while the confirmed state is still on. That remaining difference makes the
    // next departure send the change again.
    EXPECT_EQ(switches(), (std::vector<bool>{true, true, true, false, true, true})) << "the user's choice stays";
    EXPECT_TRUE(screen->settings()[3].status) << "the server kept its flags";

    server.route(configPath, Route(200, {}, communicationsFlagJson(true), "application/json"));
    leave();
    ASSERT_TRUE(pumpUntil([&] { return changes().size() == 2; })) << "leaving again sends the change again";
}

TEST_F(AnnouncementsCenterSettingsScreenTest, AnAcceptedChangeIsNotSentTwice) {
    show(settingsJson(R"("AdminLega":1,"ZV":1,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1)"));
    // The counterpart of the refused change: this time the server accepts, so the choice becomes
    // the confirmed state.
    server.route(configPath, Route(200, {}, communicationsFlagJson(true), "application/json"));
    tapTeamSwitch();
    auto over = std::make_shared<ui::ViewController>();
    navigation->pushViewController(over, false);
    settle();
    // The first change must have been answered before going back; otherwise the second departure
    // could come before the server's acceptance is known.
    ASSERT_TRUE(pumpUntil([&] { return changes().size() == 1 && overlayCount() == 0; }));
    navigation->popViewController(false);
    settle();
    leave();
    pumpUntil([] { return false; }, 0.3);
    // The screen disappeared twice, once covered and once popped, and the second time there was no
    // difference left to send.
    EXPECT_EQ(changes().size(), 1u);
}

} // namespace
} // namespace drovo::test
