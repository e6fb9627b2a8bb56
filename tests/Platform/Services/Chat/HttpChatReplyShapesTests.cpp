// The chat client's readers against replies of every wrong shape, over real
// loopback HTTP: each call that reads a record (the channel list, the
// channels of some members, one channel, a created channel, a conversation's
// messages, the connection's user, the profile's update, the merged metadata)
// ends in its error, without a value and without bringing the program down,
// when that record comes back as an array, null, a 10,000-deep array, a
// member of another type, a number out of range, a 5 MB text, a cut body or
// too late; the reply as the service sends it still reads.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Services/Chat/HttpChatClient.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using services::HttpChatClient;
using Error = std::optional<fnd::Error>;

// How one call ended.
struct Ending {
    bool done = false;
    bool value = false;
    Error error;
};

// One reader's call: the path it asks, a reply as the service sends it, where
// in it the record read is, one of its texts and one of its other members.
struct EntryPoint {
    const char* what;
    std::string path;
    json reply;
    std::string record, text, other;
    std::function<void(HttpChatClient&, Ending&)> call;
};

json wireUser(const std::string& id, const std::string& nickname) {
    return {{"user_id", id},
            {"nickname", nickname},
            {"profile_url", nullptr},
            {"metadata", json::object()},
            {"blocked_by_me", false}};
}

json wireMessage() {
    return {{"id", 4},
            {"request_id", "r4"},
            {"created_at", 1704283200000},
            {"sender", wireUser("171", "Luca")},
            {"message", "Chi schiera Lautaro?"},
            {"custom_type", nullptr},
            {"data", ""},
            {"kind", "user"}};
}

json wireChannel() {
    return {{"id", "ch-league-7"},
            {"url", "league-7"},
            {"name", "Lega Demo"},
            {"cover_url", nullptr},
            {"custom_type", "PrivateLeagueGroup"},
            {"data", "{}"},
            {"members", {wireUser("3", "Demo"), wireUser("171", "Luca")}},
            {"member_count", 2},
            {"is_super", false},
            {"push_trigger", "default"},
            {"last_message", wireMessage()},
            {"unread_count", 1},
            {"read_receipts", {{"3", 1704283100000}}},
            {"my_last_read", -1}};
}

// The record as the array of its values (what the spoiled list held).
json asArray(const json& record) {
    json out = json::array();
    for (const auto& value : record) out.push_back(value);
    return out;
}

// The reply with the member at the pointer written as the raw JSON text
// (what the JSON library would not write itself: 1e400, arrays too deep for it).
Route withRawMember(json reply, const std::string& pointer, const std::string& raw) {
    reply[json::json_pointer(pointer)] = "<raw member>";
    auto text = reply.dump();
    text.replace(text.find("\"<raw member>\""), 14, raw);
    return Route(200, {}, text, "application/json");
}

// The member in another type: a text as a number, anything else as a text.
json otherType(const json& value) { return value.is_string() ? json(42) : json("x"); }

class HttpChatReplyShapesTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        // Requests wait half a second for their reply here: a later one is too late.
        client = HttpChatClient::make(backend.base() + "/chat/", {1.0, 0.5, 20});
        connect(*client);
    }

    void connect(HttpChatClient& who) {
        bool done = false;
        who.connect("3", backend.openSession(sample::SampleBackend::demoUsername)->chatToken,
                    [&](const auto&, const Error&) { done = true; });
        ASSERT_TRUE(pumpUntil([&] { return done; }));
        ASSERT_TRUE(who.currentUser());
    }

    std::vector<EntryPoint> entryPoints() {
        auto ended = [](Ending& ending, bool value, const Error& error) {
            ending.value = value;
            ending.error = error;
            ending.done = true;
        };
        auto channelEnded = [ended](Ending& ending) {
            return [&ending, ended](const services::ChatGroupChannelPtr& channel, const Error& error) {
                ended(ending, channel != nullptr, error);
            };
        };
        return {
            {"the channel list",
             "/chat/v1/channels",
             {{"channels", {wireChannel()}}, {"has_next", false}},
             "/channels/0",
             "/channels/0/name",
             "/channels/0/member_count",
             [ended](HttpChatClient& c, Ending& ending) {
                 auto collection = c.createGroupChannelCollection({});
                 collection->loadMore([&ending, ended, collection](const auto& channels, const Error& error) {
                     ended(ending, channels.has_value(), error);
                     collection->dispose();
                 });
             }},
            {"the channels of some members",
             "/chat/v1/channels",
             {{"channels", {wireChannel()}}, {"has_next", false}},
             "/channels/0/members/1",
             "/channels/0/members/1/nickname",
             "/channels/0/members/1/blocked_by_me",
             [ended](HttpChatClient& c, Ending& ending) {
                 services::ChatGroupChannelMembersQuery query;
                 query.userIds = {"3", "171"};
                 c.loadGroupChannels(query, [&ending, ended](const auto& channels, const Error& error) {
                     ended(ending, channels.has_value(), error);
                 });
             }},
            {"one channel",
             "/chat/v1/channel",
             {{"channel", wireChannel()}},
             "/channel",
             "/channel/last_message/message",
             "/channel/last_message/id",
             [channelEnded](HttpChatClient& c, Ending& ending) { c.getGroupChannel("league-7", channelEnded(ending)); }},
            {"a created channel",
             "/chat/v1/channels/create",
             {{"channel", wireChannel()}},
             "/channel",
             "/channel/url",
             "/channel/read_receipts/3",
             [channelEnded](HttpChatClient& c, Ending& ending) {
                 services::ChatGroupChannelCreateParams params;
                 params.isDistinct = true;
                 params.userIds = {"3", "171"};
                 c.createGroupChannel(params, channelEnded(ending));
             }},
            {"a conversation's messages",
             "/chat/v1/messages",
             {{"messages", {wireMessage()}}, {"has_previous", false}, {"has_next", false}},
             "/messages/0",
             "/messages/0/message",
             "/messages/0/id",
             [ended](HttpChatClient& c, Ending& ending) {
                 services::ChatGroupChannel channel;
                 channel.channelURL = "league-7";
                 auto collection = c.createMessageCollection(channel, 0, {});
                 collection->start({}, [&ending, ended, collection](const auto& messages, const Error& error) {
                     ended(ending, messages.has_value(), error);
                     collection->dispose();
                 });
             }},
            {"the connection's user",
             "/chat/v1/connect",
             {{"user", wireUser("3", "Demo")}},
             "/user",
             "/user/nickname",
             "/user/blocked_by_me",
             [this, ended](HttpChatClient&, Ending& ending) {
                 // A client of its own: the connection's reply decides whether it has a user.
                 auto fresh = HttpChatClient::make(backend.base() + "/chat/", {1.0, 0.5, 20});
                 fresh->connect("3", backend.openSession(sample::SampleBackend::demoUsername)->chatToken,
                                [&ending, ended, fresh](const auto& user, const Error& error) {
                                    ended(ending, user.has_value() && fresh->currentUser().has_value(), error);
                                });
             }},
            {"the profile's update",
             "/chat/v1/me",
             {{"user", wireUser("3", "Il Presidente")}},
             "/user",
             "/user/nickname",
             "/user/metadata",
             [ended](HttpChatClient& c, Ending& ending) {
                 services::ChatUserUpdateParams params;
                 params.nickname = "Il Presidente";
                 c.updateCurrentUserInfo(params, [&ending, ended, &c](const Error& error) {
                     // Read, the current user is the service's.
                     ended(ending, !error && c.currentUser() && c.currentUser()->nickname == "Il Presidente", error);
                 });
             }},
            {"the merged metadata",
             "/chat/v1/me/metadata",
             {{"metadata", {{"isProfileComplete", "true"}, {"theme", "dark"}}}},
             "/metadata",
             "/metadata/theme",
             "/metadata/isProfileComplete",
             [ended](HttpChatClient& c, Ending& ending) {
                 c.updateCurrentUserMetaData({{"theme", "dark"}}, [&ending, ended](const auto& merged, const Error& error) {
                     ended(ending, merged.has_value(), error);
                 });
             }},
        };
    }

    sample::SampleBackend backend;
    std::shared_ptr<HttpChatClient> client;
};

TEST_F(HttpChatReplyShapesTest, EveryReaderEndsInItsErrorOnAReplyOfTheWrongShape) {
    struct Shape {
        const char* what;
        // Whether the call still reads it.
        bool reads;
        // The reply's route, from the reply as sent and the entry point.
        std::function<Route(json, const EntryPoint&)> route;
    };
    auto body = [](const json& reply) { return Route(200, {}, reply.dump(), "application/json"); };
    auto at = [](const std::string& pointer) { return json::json_pointer(pointer); };
    const std::vector<Shape> shapes{
        {"as the service sends it", true, [&](json reply, const EntryPoint&) { return body(reply); }},
        {"with members it does not know", true,
         [&](json reply, const EntryPoint& e) {
             reply[at(e.record)]["nuovo"] = "x";
             return body(reply);
         }},
        {"the record as an array of its values", false,
         [&](json reply, const EntryPoint& e) {
             reply[at(e.record)] = asArray(reply[at(e.record)]);
             return body(reply);
         }},
        {"the record null", false,
         [&](json reply, const EntryPoint& e) {
             reply[at(e.record)] = nullptr;
             return body(reply);
         }},
        {"the record a 10,000-deep array", false,
         [&](json reply, const EntryPoint& e) {
             return withRawMember(reply, e.record, std::string(10000, '[') + std::string(10000, ']'));
         }},
        {"a text as a number", false,
         [&](json reply, const EntryPoint& e) {
             reply[at(e.text)] = otherType(reply[at(e.text)]);
             return body(reply);
         }},
        {"another member in another type", false,
         [&](json reply, const EntryPoint& e) {
             reply[at(e.other)] = otherType(reply[at(e.other)]);
             return body(reply);
         }},
        {"another member 1e300", false,
         [&](json reply, const EntryPoint& e) {
             reply[at(e.other)] = 1e300;
             return body(reply);
         }},
        {"another member 1e400", false, [&](json reply, const EntryPoint& e) { return withRawMember(reply, e.other, "1e400"); }},
        {"a text of 5 MB", false,
         [&](json reply, const EntryPoint& e) {
             reply[at(e.text)] = std::string(5 * 1024 * 1024, 'x');
             return body(reply);
         }},
        {"the reply an array", false, [&](json reply, const EntryPoint&) { return body(json::array({reply})); }},
        {"the body cut in half", false,
         [&](json reply, const EntryPoint&) {
             auto route = body(reply);
             route.closeAfterBytes = route.body.size() / 2;
             return route;
         }},
        {"the reply too late", false,
         [&](json reply, const EntryPoint&) {
             auto route = body(reply);
             route.delaySeconds = 2;
             return route;
         }},
    };
    for (const auto& entry : entryPoints()) {
        for (const auto& shape : shapes) {
            SCOPED_TRACE(std::string(entry.what) + ", " + shape.what);
            backend.server().route(entry.path, shape.route(entry.reply, entry));
            Ending ending;
            entry.call(*client, ending);
            ASSERT_TRUE(pumpUntil([&] { return ending.done; }));
            backend.server().unroute(entry.path);
            EXPECT_EQ(ending.value, shape.reads);
            EXPECT_EQ(ending.error.has_value(), !shape.reads);
            // The client goes on, still connected.
            EXPECT_TRUE(client->currentUser());
        }
    }
}

} // namespace
} // namespace drovo::test
