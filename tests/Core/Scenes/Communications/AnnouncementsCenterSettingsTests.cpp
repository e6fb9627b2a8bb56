// The inbox's category flags: decoding under "ZV" or its older "KX", the
// change body by position under the key the reply carried, and the texts.
#include <gtest/gtest.h>

#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettings.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {
namespace {

using Type = AnnouncementsCenterSettingsType;

// Parses the text and hands it to the decoder. A function that returns a value cannot use the
// ASSERT macros, so a text that is not JSON is reported through EXPECT, with the text itself as
// the message.
fnd::Result<AnnouncementsCenterSettings> decodeSettings(const std::string& text) {
    auto json = fnd::json::parse(text);
    EXPECT_TRUE(json.isSuccess()) << text;
    return decodeAnnouncementsCenterSettings(json.value());
}

TEST(AnnouncementsCenterSettings, FlagsOtherThanZeroAreOnInTheCategoriesOrder) {
    auto decoded = decodeSettings(
        R"({"IdUtente":3,"IdLega":12,"AdminLega":0,"ZV":1,"SupLega":2,"Squadra":1,"Lega":1,"Reminder":1,"Data":"d"})");
    ASSERT_TRUE(decoded.isSuccess());
    // SupLega is 2 and still reads as on, while AdminLega at 0 is the one flag that is off. The
    // order matters as much as the values, because the change body is later built by position.
    EXPECT_EQ(decoded.value().settings, (std::vector<AnnouncementsCenterSetting>{{false, Type::leagueAdmin},
                                                                                 {true, Type::zv},
                                                                                 {true, Type::leagueSupport},
                                                                                 {true, Type::team},
                                                                                 {true, Type::league},
                                                                                 {true, Type::reminder}}));
    EXPECT_EQ(decoded.value().zvKey, "ZV");
    EXPECT_EQ(decoded.value().leagueId, 12);
}

TEST(AnnouncementsCenterSettings, AReplyWithKXDecodesAndTheChangeGoesBackUnderKX) {
    auto decoded = decodeSettings(
        R"({"IdUtente":3,"IdLega":12,"AdminLega":1,"KX":0,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1,"Data":"d"})");
    ASSERT_TRUE(decoded.isSuccess());
    EXPECT_EQ(decoded.value().zvKey, "KX");
    // The second position keeps the type zv whichever key the reply used; only zvKey remembers the
    // difference. KX is 0 here, so the flag is off.
    EXPECT_EQ(decoded.value().settings[1], (AnnouncementsCenterSetting{false, Type::zv}));
    auto body = announcementsCenterSettingsChange(decoded.value().settings, decoded.value().zvKey);
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->count("KX"));
    EXPECT_FALSE(body->count("ZV"));
}

// The five replies fail for different reasons: no Reminder, neither ZV nor KX, a null ZV,
// AdminLega as a string, and Data as a number. In the third, a valid KX does not rescue the null
// ZV, so the older key stands in only when ZV is absent.
TEST(AnnouncementsCenterSettings, AMissingOrMistypedKeyFailsTheWholeReply) {
    for (
        const std::string& text :
        {std::string(R"({"IdUtente":3,"IdLega":12,"AdminLega":0,"ZV":1,"SupLega":1,"Squadra":1,"Lega":1,"Data":"d"})"),
         std::string(R"({"IdUtente":3,"IdLega":12,"AdminLega":0,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1,"Data":"d"})"),
         std::string(
             R"({"IdUtente":3,"IdLega":12,"AdminLega":0,"ZV":null,"KX":1,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1,"Data":"d"})"),
         std::string(
             R"({"IdUtente":3,"IdLega":12,"AdminLega":"0","ZV":1,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1,"Data":"d"})"),
         std::string(
             R"({"IdUtente":3,"IdLega":12,"AdminLega":0,"ZV":1,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1,"Data":4})")})
        EXPECT_TRUE(decodeSettings(text).isFailure()) << text;
}

TEST(AnnouncementsCenterSettings, TheChangeTakesTheSixFlagsByPositionAsOneOrZero) {
    // The values alternate so that two neighbours changing places would show in the body.
    const std::vector<bool> flags{true, false, true, false, true, false};
    std::vector<AnnouncementsCenterSetting> settings;
    // The cast relies on the enum counting from 0 in the categories' order: index 0 is AdminLega
    // and index 5 is Reminder.
    for (std::size_t i = 0; i < flags.size(); ++i) settings.push_back({flags[i], static_cast<Type>(i)});
    // With no key passed, the second flag goes out under "ZV".
    auto body = announcementsCenterSettingsChange(settings);
    ASSERT_TRUE(body);
    EXPECT_EQ(fnd::Value(*body),
              fnd::json::parse(R"({"AdminLega":1,"ZV":0,"SupLega":1,"Squadra":0,"Lega":1,"Reminder":0})").value());
    settings.pop_back();
    EXPECT_FALSE(announcementsCenterSettingsChange(settings)) << "not six: nothing is sent";
}

TEST(AnnouncementsCenterSettings, TheReminderShowsTheTeamsTextsAndTheProductsFallBackToKX) {
    EXPECT_EQ(announcementsCenterSettingTitle(Type::reminder), announcementsCenterSettingTitle(Type::team));
    // The table is shared by the whole process, and the order of these steps matters: the fallback
    // to the kx text can only be seen while the zv text has not been set. Once both exist, the zv
    // text wins.
    auto& table = fnd::LocalizationTable::main();
    table.setText("kx_setting_title", "Notizie");
    EXPECT_EQ(announcementsCenterSettingTitle(Type::zv), "Notizie");
    table.setText("zv_setting_title", "Avvisi");
    EXPECT_EQ(announcementsCenterSettingTitle(Type::zv), "Avvisi");
    // No text was set for the description, so the key itself comes back.
    EXPECT_EQ(announcementsCenterSettingDescription(Type::zv), "zv_setting_description");
}

} // namespace
} // namespace drovo
