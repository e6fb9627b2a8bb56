// The inbox categories' endpoints over the loopback server: the load's payload
// read into the six flags, and the change posted as its JSON body.
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettings.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettingsServices.hpp"
#include "Platform/Foundation/JsonParser.hpp"

namespace drovo::test {
namespace {

// Runs one round trip on the settings path: a GET whose reply is decoded into flags, then a POST
// built from those same flags. The key that the decoder found in the reply, "KX" here, is handed
// on with the flags so that the body goes back under it. The server's record of both requests is
// checked last, in the order in which they were sent.
class AnnouncementsSettingsServices : public CommunicationsTest {};

TEST_F(AnnouncementsSettingsServices, TheLoadReadsTheFlagsAndTheChangePostsThemBack) {
    server.route("/v1_messaggi/config",
                 Route(200, {},
                       R"({"success":true,"update":true,"data":{"IdUtente":3,"IdLega":12,"AdminLega":0,"KX":1,)"
                       R"("SupLega":1,"Squadra":1,"Lega":1,"Reminder":1,"Data":"d"}})",
                       "application/json"));
    auto loaded = run(AnnouncementsCenterSettingsService());
    ASSERT_TRUE(loaded && loaded->isSuccess() && loaded->value().data);
    auto settings = decodeAnnouncementsCenterSettings(*loaded->value().data);
    ASSERT_TRUE(settings.isSuccess());
    EXPECT_EQ(settings.value().zvKey, "KX");
    // AdminLega is 0 in the reply and comes first in the categories, so position 0 is off.
    EXPECT_FALSE(settings.value().settings[0].status);

    // Load and change share one path, so the reply is swapped between the two calls; the flag
    // reply carries no settings to decode.
    server.route("/v1_messaggi/config", Route(200, {}, communicationsFlagJson(true), "application/json"));
    auto change = announcementsCenterSettingsChange(settings.value().settings, settings.value().zvKey);
    ASSERT_TRUE(change);
    auto sent = run(AnnouncementsCenterSettingsChangeService(*change));
    ASSERT_TRUE(sent && sent->isSuccess());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_FALSE(requests[1].hasHeader("state"));
    // Both sides are parsed before they are compared, so spacing in the body does not matter.
    EXPECT_EQ(fnd::json::parse(requests[1].body).value(),
              fnd::json::parse(R"({"AdminLega":0,"KX":1,"SupLega":1,"Squadra":1,"Lega":1,"Reminder":1})").value())
        << requests[1].body;
}

} // namespace
} // namespace drovo::test
