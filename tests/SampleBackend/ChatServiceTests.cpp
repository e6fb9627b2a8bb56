// The demo's chat service over the wire: the token is checked on every
// call, the league's channels and members come from the season, messages of
// each kind are stored (and kept across a restart on the same state file),
// the other member's answer appears on the program's clock, and untrusted
// payloads are refused without changing anything.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "Platform/Audio/AudioFile.hpp"
#include "SampleBackend/ChatService.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/TempDir.hpp"
#include "support/Tones.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::SampleBackend;

// A fixed start makes times exact: the value goes out as the call's clock, so a stored message's
// created_at can be compared for equality, and later moments are written as offsets from it, such
// as chatTestStart + sample::chatAnswerDelay. Nothing here waits for real time to pass.
constexpr std::int64_t chatTestStart = 1'800'000'000'000;

// Status stays 0 when no HTTP response arrived, so a failed connection can't be mistaken for a
// refusal. The raw text is kept beside the parsed body for failure messages and for searching the
// whole answer for words that must not appear in it.
struct ChatReply {
    int status = 0;
    json body;
    std::string raw;
};

// The helpers are static and take the backend as an argument, so that a test can run one backend,
// destroy it and start a second on the same state file. Tests create their backends themselves;
// the fixture holds only the temporary folder.
class ChatServiceTest : public ::testing::Test {
protected:
    // Stands for the chat token of a session of the demo user, opened for the call.
    static constexpr const char* demoChat = "<demo chat>";

    // A call at a moment of the program's clock, with the demo's token unless told.
    static ChatReply chatCall(SampleBackend& backend, const std::string& method, const std::string& target,
                              const json& body = nullptr, std::int64_t clock = chatTestStart,
                              const std::string& token = demoChat) {
        // The port is asked of the backend on each call, so the request reaches the backend passed
        // in and not an earlier one from the same test.
        httplib::Client client("127.0.0.1", backend.server().port());
        httplib::Headers headers{{"Drovo-Clock", std::to_string(clock)}};
        // Called only where the demoChat placeholder is found, once for the header and once for
        // the body, so a call may open up to two sessions. Tests that compare the whole state
        // therefore drop its "sessions" part first.
        const auto session = [&] { return backend.openSession(SampleBackend::demoUsername)->chatToken; };
        // Three cases: an empty token sends no Chat-Token header at all, the placeholder becomes a
        // session's real token, and another text such as "guess" goes out as it is. The comparison
        // is by content, since token is a std::string.
        if (!token.empty()) headers.emplace("Chat-Token", token == demoChat ? session() : token);
        // Copied because the placeholder inside the body has to be replaced, while the caller's
        // JSON may be a row of a table or a constant that is sent twice.
        json sent = body;
        // The is_object test has to come first: value() throws on JSON that is not an object, and
        // some calls send null or, on purpose, a bare string.
        if (sent.is_object() && sent.value("access_token", "") == demoChat) sent["access_token"] = session();
        // Methods other than GET are sent as POST. The target may carry its own query string, as
        // in "channels?limit=50". A null body is sent as empty text, since dump() would otherwise
        // send the word null.
        auto result = method == "GET"
                          ? client.Get("/chat/v1/" + target, headers)
                          : client.Post("/chat/v1/" + target, headers, sent.is_null() ? "" : sent.dump(), "application/json");
        // Without a response the reply goes back with its defaults, status 0 and a null body, and
        // the caller's status check reports the failure.
        ChatReply reply;
        if (!result) return reply;
        reply.status = result->status;
        reply.raw = result->body;
        // With exceptions switched off, a body that is not JSON gives a discarded value instead of
        // a throw. The status and raw text are still there for the test to report.
        reply.body = json::parse(result->body, nullptr, false);
        return reply;
    }

    // The clock decides what comes back: read one millisecond before an answer is due, the list
    // lacks it; read at the due moment, it has it. The status is checked with EXPECT because
    // ASSERT can't be used in a function that returns a value.
    static json messagesOfChannel(SampleBackend& backend, const std::string& url, std::int64_t clock = chatTestStart) {
        auto reply = chatCall(backend, "GET", "messages?channel=" + url + "&around=0", nullptr, clock);
        EXPECT_EQ(reply.status, 200) << reply.raw;
        return reply.body.value("messages", json::array());
    }

    // A small valid PNG header: 640 x 480.
    static std::string pngBase64() { return "iVBORw0KGgoAAAANSUhEUgAAAoAAAAHgCAYAAAAAAAAA"; }

    // GoogleTest builds a new fixture for each test, so state files of the same name in different
    // tests don't meet. The folder also outlives the backends, which are locals of the test body.
    TempDir dir;
};

// Connect takes its token in the body, the other routes in the Chat-Token header. The first call
// shows the accepted form, and the table then varies the token, leaves it out or claims another
// user.
TEST_F(ChatServiceTest, TheLoginsTokenConnectsTheDemoUserAndEveryCallChecksIt) {
    SampleBackend backend;
    // The last argument is empty so that no header is sent: the connection has to succeed on the
    // token in the body alone.
    auto connected = chatCall(backend, "POST", "connect", {{"user_id", "3"}, {"access_token", demoChat}}, chatTestStart, "");
    ASSERT_EQ(connected.status, 200) << connected.raw;
    EXPECT_EQ(connected.body["user"]["user_id"], "3");
    // Metadata values are text, so this is the word "true" and not a JSON boolean. A boolean sent
    // to me/metadata is refused with 400 in the last test.
    EXPECT_EQ(connected.body["user"]["metadata"]["isProfileComplete"], "true");

    // The token here is the header's; a connect row leaves it empty and puts its token, if it has
    // one, in the body. The row for user 171 uses a valid token of user 3, so what fails there is
    // the match between token and user.
    struct Case {
        const char* what;
        std::string method, target, token;
        json body;
        int status;
    } cases[] = {
        {"connecting with another token", "POST", "connect", "", {{"user_id", "3"}, {"access_token", "guess"}}, 401},
        {"connecting without a token", "POST", "connect", "", {{"user_id", "3"}}, 401},
        {"connecting as someone else", "POST", "connect", "", {{"user_id", "171"}, {"access_token", demoChat}}, 401},
        {"listing without a token", "GET", "channels", "", nullptr, 401},
        {"sending with an unknown token",
         "POST",
         "messages/send",
         "guess",
         {{"channel", "league-7"}, {"request_id", "r1"}, {"message", "ciao"}},
         401},
    };
    for (const auto& c : cases) {
        // The revision is read just before each call, so a change is reported against the row that
        // made it. It has to be equal afterwards: a refused call writes nothing that counts as a
        // new revision.
        const auto before = backend.state().revision();
        auto reply = chatCall(backend, c.method, c.target, c.body, chatTestStart, c.token);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.raw;
        EXPECT_TRUE(reply.body.contains("error")) << c.what;
        EXPECT_EQ(backend.state().revision(), before) << c.what;
    }
}

// The expected number is worked out from the season with isMember, so the test holds for a season
// with other leagues, as long as the first one stays the demo user's and Luca stays second in it.
TEST_F(ChatServiceTest, ListsOneChannelPerLeagueWithItsMembersAndAdministrators) {
    SampleBackend backend;
    auto reply = chatCall(backend, "GET", "channels?limit=50");
    ASSERT_EQ(reply.status, 200) << reply.raw;
    const auto& channels = reply.body["channels"];
    // The leagues the user is in: the open one only once entered.
    const auto& leagues = backend.season().leagues();
    ASSERT_EQ(channels.size(), static_cast<std::size_t>(std::count_if(leagues.begin(), leagues.end(),
                                                                      [&](const auto& l) { return backend.isMember(l); })));
    // Strictly fewer channels than leagues: at least one league must be left out, or the count
    // above would also hold for a service that lists them all.
    ASSERT_LT(channels.size(), leagues.size());
    // The first channel is compared with the season's first league, so this also relies on the
    // channels being listed in the season's order.
    const auto& league = backend.season().leagues().front();
    const auto& first = channels.front();
    EXPECT_EQ(first["name"], league.name);
    EXPECT_EQ(first["custom_type"], "PrivateLeagueGroup");
    ASSERT_EQ(first["members"].size(), league.teams.size());
    EXPECT_EQ(first["members"][1]["nickname"], "Luca");
    // The channel's data is JSON written as text inside the JSON answer, so it has to be parsed a
    // second time before its fields can be read.
    const auto data = json::parse(first["data"].get<std::string>());
    EXPECT_EQ(data["superAdminId"], "3");
    // No message has been sent in this backend, which gives the two empty values: -1 for the last
    // read and null for the last message.
    EXPECT_EQ(first["my_last_read"], -1);
    EXPECT_TRUE(first["last_message"].is_null());
    // A page of one has a next one.
    auto paged = chatCall(backend, "GET", "channels?limit=1");
    // The demo user has to be in at least two leagues for this: with a limit of 1, the first
    // channel fills the page and has_next tells that more remain.
    EXPECT_EQ(paged.body["channels"].size(), 1u);
    EXPECT_TRUE(paged.body["has_next"].get<bool>());
}

TEST_F(ChatServiceTest, EachLeaguesChannelNamesTheAdministratorsItsProfileNames) {
    SampleBackend backend;
    // The open league too, once entered.
    for (const auto& league : backend.season().leagues())
        if (league.open) backend.join(league);
    // Asked after the joins above, because the list follows membership at the time of the call.
    // The next check then expects one channel for each league of the season, which also means that
    // the demo user was already in those that are not open.
    const auto channels = chatCall(backend, "GET", "channels?limit=50").body["channels"];
    ASSERT_EQ(channels.size(), backend.season().leagues().size()) << channels;
    httplib::Client client("127.0.0.1", backend.server().port());
    // The profile route belongs to the app's own API and takes the session's userToken; the chat
    // routes take the chatToken of a session.
    const auto session = backend.openSession(SampleBackend::demoUsername)->userToken;
    for (const auto& channel : channels) {
        const auto data = json::parse(channel["data"].get<std::string>());
        // The league is found through the id in the channel's own data, not by position, so the
        // comparison doesn't depend on the order of the list. The id is text there and has to be
        // converted.
        const auto* league = backend.season().league(std::stoi(data["leagueId"].get<std::string>()));
        ASSERT_NE(league, nullptr) << channel;
        const auto profile = client.Get(
            "/v1_lega/profilo", {{"app_key", SampleBackend::apiKey}, {"user_token", session}, {"lega_token", league->token}});
        ASSERT_TRUE(profile);
        const auto admins = json::parse(profile->body)["data"]["lega"]["admins"];
        // An empty list has to stop the test here: two empty lists would compare equal below and
        // prove nothing.
        ASSERT_FALSE(admins.empty()) << league->name << ": " << profile->body;
        // The profile gives numeric ids and the channel gives text, so they are converted before
        // comparing. The entry with tipo 0 supplies the expected superAdminId and stays in the
        // list of adminIds too.
        json ids = json::array();
        std::string main;
        for (const auto& admin : admins) {
            ids.push_back(std::to_string(admin["id"].get<int>()));
            if (admin["tipo"] == 0) main = ids.back();
        }
        // JSON arrays compare element by element, so the administrators must come in the same
        // order in both places, not just be the same people.
        EXPECT_EQ(data["adminIds"], ids) << league->name;
        EXPECT_EQ(data["superAdminId"], main) << league->name;
    }
}

TEST_F(ChatServiceTest, TheOtherMemberAnswersOnTheProgramsClockAndARestartKeepsTheConversation) {
    const auto file = dir.path() / "state.json";
    {
        // The inner block ends this backend's life before the second one opens the same file. What
        // the second one shows can then only have come through that file.
        SampleBackend backend(SampleBackend::Options{file});
        auto sent = chatCall(backend, "POST", "messages/send",
                             {{"channel", "league-7"}, {"request_id", "r1"}, {"message", "Chi vince?"}});
        ASSERT_EQ(sent.status, 200) << sent.raw;
        // The stored time equals the clock sent with the call, not the machine's time. The checks
        // on the answer's time below depend on this.
        EXPECT_EQ(sent.body["message"]["created_at"], chatTestStart);
        EXPECT_EQ(sent.body["message"]["sender"]["user_id"], "3");
        // Not before its time: the answer is due a few seconds later.
        EXPECT_EQ(messagesOfChannel(backend, "league-7", chatTestStart + sample::chatAnswerDelay - 1).size(), 1u);
        // Together with the check above this pins the exact moment: one message at the delay minus
        // 1, two at the delay itself.
        const auto messages = messagesOfChannel(backend, "league-7", chatTestStart + sample::chatAnswerDelay);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1]["sender"]["nickname"], "Luca");
        EXPECT_EQ(messages[1]["created_at"], chatTestStart + sample::chatAnswerDelay);
        EXPECT_FALSE(messages[1]["message"].get<std::string>().empty());
        auto channel = chatCall(backend, "GET", "channel?url=league-7", nullptr, chatTestStart + sample::chatAnswerDelay);
        // Two messages are in the channel but one is unread: the user's own message doesn't count,
        // the answer does. Listing the messages just before didn't mark it as read either.
        EXPECT_EQ(channel.body["channel"]["unread_count"], 1);
        EXPECT_EQ(channel.body["channel"]["last_message"]["id"], messages[1]["id"]);
    }
    SampleBackend restarted(SampleBackend::Options{file});
    // Read at a later moment than before, after the restart. Still two messages: the answer was
    // kept, and a later clock doesn't add a second answer to the same message.
    const auto kept = messagesOfChannel(restarted, "league-7", chatTestStart + 10'000);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]["message"], "Chi vince?");
    // Newer ones only, for a poll.
    auto after =
        chatCall(restarted, "GET", "messages?channel=league-7&after=" + std::to_string(kept[0]["id"].get<std::int64_t>()));
    // This poll is sent with the default clock, chatTestStart, which is earlier than the answer's
    // created_at. The answer comes back all the same, so a stored message isn't hidden again by an
    // earlier clock.
    ASSERT_EQ(after.body["messages"].size(), 1u);
    EXPECT_EQ(after.body["messages"][0]["id"], kept[1]["id"]);
}

// A voice message is answered with a voice message: a file of its own, with
// its length in the payload, fetched by its address as a phone's recording.
TEST_F(ChatServiceTest, AVoiceMessageIsAnsweredWithARecordingOfTheMembersOwn) {
    // Sends a short recording, lets the answer fall due, then follows the answer from its payload
    // to the file behind it: the fields, the download, the format and finally the sound itself.
    SampleBackend backend;
    auto sent = chatCall(backend, "POST", "files/send",
                         {{"channel", "league-7"},
                          {"request_id", "v1"},
                          {"file", "AAECAw=="},
                          {"mime_type", "audio"},
                          {"custom_type", "FileMessagePayload"},
                          {"data", R"({"type":2,"mediaDuration":1000})"}});
    ASSERT_EQ(sent.status, 200) << sent.raw;
    const auto messages = messagesOfChannel(backend, "league-7", chatTestStart + sample::chatAnswerDelay);
    ASSERT_EQ(messages.size(), 2u);
    const auto& voice = messages[1];
    EXPECT_EQ(voice["sender"]["nickname"], "Luca");
    EXPECT_EQ(voice["kind"], "file");
    EXPECT_EQ(voice["custom_type"], "FileMessagePayload");
    EXPECT_EQ(voice["mime_type"], "audio");
    // The payload travels as JSON text in the data field. The defaults used below, -1 and 0,
    // differ from the expected values, so a missing field fails the check.
    const auto payload = json::parse(voice["data"].get<std::string>(), nullptr, false);
    EXPECT_EQ(payload.value("type", -1), 2);
    // The message sent said 1000 and the answer says 3000, so the length isn't copied from it. It
    // agrees with the 3 seconds measured in the decoded sound further down.
    EXPECT_EQ(payload.value("mediaDuration", 0), 3000);
    EXPECT_NE(voice["file"]["url"], messages[0]["file"]["url"]);

    const auto url = voice["file"]["url"].get<std::string>();
    httplib::Client client("127.0.0.1", backend.server().port());
    // The address is a full URL while the client wants a path, so everything before "/chat/" is
    // cut off. No token header is sent: the address by itself is enough to fetch the file.
    auto fetched = client.Get(url.substr(url.find("/chat/")));
    ASSERT_TRUE(fetched);
    ASSERT_EQ(fetched->status, 200);
    EXPECT_EQ(fetched->get_header_value("Content-Type"), "audio/mp4");
    EXPECT_EQ(voice["file"]["size"], fetched->body.size());
    const auto path = (dir.path() / "answer.m4a").string();
    // The stream is a temporary, destroyed at the end of this statement, so the bytes are written
    // and the file is closed before the probe opens it. A named stream would need an explicit
    // close here.
    std::ofstream(path, std::ios::binary) << fetched->body;
    const auto info = audio::AudioFile::probe(path);
    // ASSERT and not EXPECT, because the lines below call value(), which needs a successful
    // result.
    ASSERT_TRUE(info.isSuccess()) << info.error().localizedDescription();
    EXPECT_EQ(info.value().codec, "aac");
    EXPECT_EQ(info.value().sampleRate, 12000);
    EXPECT_EQ(info.value().channels, 1);
    const auto sound = audio::AudioFile::read(path, 24000);
    ASSERT_TRUE(sound.isSuccess());
    // A tolerance is needed because AAC is coded in whole frames, so the decoded length needn't be
    // exactly 3 seconds. The frequency is measured from the samples and has a margin of 10 around
    // 330 for the same kind of reason.
    EXPECT_NEAR(sound.value().duration(), 3, 0.1);
    EXPECT_NEAR(toneFrequency(sound.value()), 330, 10);

    // A text is still answered in words.
    chatCall(backend, "POST", "messages/send", {{"channel", "league-7"}, {"request_id", "t1"}, {"message", "E allora?"}},
             chatTestStart + 5000);
    // The text went out at +5000, so its answer is due at +5000 plus the delay. Four messages by
    // then: the recording, its answer, the text and its answer, which is at index 3.
    const auto later = messagesOfChannel(backend, "league-7", chatTestStart + 5000 + sample::chatAnswerDelay);
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(later[3]["kind"], "user");
    EXPECT_FALSE(later[3]["message"].get<std::string>().empty());
}

TEST_F(ChatServiceTest, DirectChannelsAreDistinctAndAnsweredByTheOtherMember) {
    SampleBackend backend;
    // Kept in a constant because the same request is sent twice. In this notation a pair of key
    // and value becomes a member of the object, while {"3", "172"} has plain text inside and
    // becomes an array.
    const json create{{"is_distinct", true},
                      {"custom_type", "OneToOneGroup"},
                      {"name", "GC_1TO1_3_172"},
                      {"user_ids", {"3", "172"}},
                      {"data", R"({"userIds":["3","172"]})"}};
    auto made = chatCall(backend, "POST", "channels/create", create);
    ASSERT_EQ(made.status, 200) << made.raw;
    const auto url = made.body["channel"]["url"].get<std::string>();
    EXPECT_EQ(made.body["channel"]["members"].size(), 2u);
    auto again = chatCall(backend, "POST", "channels/create", create);
    EXPECT_EQ(again.body["channel"]["url"], url) << "the same two members get the same channel";
    auto shared = chatCall(backend, "GET", "channels?members=3,172");
    ASSERT_EQ(shared.status, 200);
    // The members filter asks for channels that hold both users, whatever their kind, so the
    // league the two share counts along with their direct channel.
    EXPECT_EQ(shared.body["channels"].size(), 2u) << "the league and the direct channel";

    chatCall(backend, "POST", "messages/send", {{"channel", url}, {"request_id", "d1"}, {"message", "Scambio?"}});
    // In the league channel of the earlier tests Luca answers; here it has to be user 172, the
    // other half of the pair.
    const auto messages = messagesOfChannel(backend, url, chatTestStart + sample::chatAnswerDelay);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1]["sender"]["user_id"], "172");

    // Blocked, the other member stays silent.
    chatCall(backend, "POST", "block", {{"user_id", "172"}});
    chatCall(backend, "POST", "messages/send", {{"channel", url}, {"request_id", "d2"}, {"message", "Ci sei?"}},
             chatTestStart + 5000);
    // The three are the first message, its answer and the second message. By +20'000 an answer to
    // the second, sent at +5000, would have been due, so its absence comes from the block and not
    // from reading too early.
    EXPECT_EQ(messagesOfChannel(backend, url, chatTestStart + 20'000).size(), 3u);
}

// The plain member's chat token and user id.
struct ChatMember {
    // The user id is text because the chat's requests and answers carry ids as text, for example
    // "3" for the demo user.
    std::string token, userId;
};
// The account's key leads to its user id: the two are different numbers, and state records are
// filed under the key while the chat names people by user id. The token is a real one from a new
// session, since chatCall replaces only the demo's placeholder. After a restart the tests call
// this again for the new backend.
ChatMember plainMember(SampleBackend& backend) {
    const auto account = sample::accounts::named(backend.state(), SampleBackend::memberUsername);
    return {backend.openSession(SampleBackend::memberUsername)->chatToken,
            std::to_string(backend.userIdOf(account.value("key", 0)))};
}

// Order is kept, so comparing the result with a list checks the order of the channels as well as
// which ones are there. A channel without a url gives an empty text instead of an exception.
std::vector<std::string> urlsOf(const json& channels) {
    std::vector<std::string> out;
    for (const auto& channel : channels) out.push_back(channel.value("url", ""));
    return out;
}

// A one-to-one channel is its two members' only: another member of the same
// league neither lists it nor reaches it by its address, on any route; a
// league's channel is its league's members' only.
TEST_F(ChatServiceTest, AChannelIsServedOnlyToItsMembers) {
    // Two direct channels are made, one without the member and one with, so the checks cover both
    // sides: what must stay hidden and what must still be shown.
    SampleBackend backend;
    const auto member = plainMember(backend);
    // The demo user's one-to-one channel with Anna (177), with a message in it.
    auto made = chatCall(backend, "POST", "channels/create",
                         {{"is_distinct", true}, {"custom_type", "OneToOneGroup"}, {"user_ids", {"3", "177"}}});
    ASSERT_EQ(made.status, 200) << made.raw;
    const auto secret = made.body["channel"]["url"].get<std::string>();
    chatCall(backend, "POST", "messages/send", {{"channel", secret}, {"request_id", "p1"}, {"message", "Ciao Anna"}});
    // And one with the plain member, which the member does see.
    auto shared = chatCall(backend, "POST", "channels/create",
                           {{"is_distinct", true}, {"custom_type", "OneToOneGroup"}, {"user_ids", {"3", member.userId}}});
    ASSERT_EQ(shared.status, 200) << shared.raw;
    const auto theirs = shared.body["channel"]["url"].get<std::string>();

    // The channel has to show up for the demo user first. Otherwise its absence from the member's
    // list would prove nothing.
    const auto demoList = urlsOf(chatCall(backend, "GET", "channels?limit=50").body["channels"]);
    EXPECT_NE(std::find(demoList.begin(), demoList.end(), secret), demoList.end());

    // The member lists the league they play in and the channel they are in, nothing else.
    const auto memberList = chatCall(backend, "GET", "channels?limit=50", nullptr, chatTestStart, member.token);
    ASSERT_EQ(memberList.status, 200) << memberList.raw;
    const auto* league = backend.season().league(sample::Season::memberLeagueId);
    ASSERT_NE(league, nullptr);
    // An exact list, the league first and then the shared channel, so an extra entry fails as
    // surely as a missing one. The parentheses around the vector are needed: without them the
    // macro would split its arguments at the comma inside the braces.
    EXPECT_EQ(urlsOf(memberList.body["channels"]), (std::vector<std::string>{"league-" + std::to_string(league->id), theirs}))
        << memberList.raw;
    // The raw text is searched because a message could also surface in a field such as
    // last_message, not just through the channel's address.
    EXPECT_EQ(memberList.raw.find("Ciao Anna"), std::string::npos);
    for (const auto& channel : memberList.body["channels"]) {
        const auto ids = channel["members"];
        EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [&](const json& m) { return m["user_id"] == member.userId; })) << channel;
    }
    // The filter names two people the asking member is not one of. It may narrow the member's own
    // list but not widen it, so the direct channel of those two stays out.
    auto filtered = chatCall(backend, "GET", "channels?members=3,177", nullptr, chatTestStart, member.token);
    // Of the channels holding the demo user and Anna, the member is in the league's only.
    EXPECT_EQ(urlsOf(filtered.body["channels"]), std::vector<std::string>{"league-" + std::to_string(league->id)})
        << filtered.raw;

    // Asked by its address, the demo's channel is not there for the member, and nothing changes.
    struct Case {
        // Rows cover reading routes and changing ones. Each body is meant to be valid in itself,
        // so that the refusal comes from the channel and not from a malformed field.
        const char* what;
        std::string method, target;
        json body;
    } cases[] = {
        {"its detail", "GET", "channel?url=" + secret, nullptr},
        {"its messages", "GET", "messages?channel=" + secret + "&around=0", nullptr},
        {"a text sent to it", "POST", "messages/send", {{"channel", secret}, {"request_id", "m1"}, {"message", "Letto!"}}},
        {"its read mark", "POST", "read", {{"channel", secret}}},
        {"its notifications", "POST", "push-trigger", {{"channel", secret}, {"option", "off"}}},
        {"a message deleted from it", "POST", "messages/delete", {{"channel", secret}, {"id", 1}}},
        {"a report in it", "POST", "report", {{"channel", secret}, {"user_id", "177"}, {"category", 1}}},
        {"a file sent to it",
         "POST",
         "files/send",
         {{"channel", secret}, {"request_id", "f1"}, {"mime_type", "image/png"}, {"file", pngBase64()}}},
    };
    // Taken as a copy of the whole state, so a change is noticed wherever a route might have made
    // it. The sessions are left out because they belong to logging in and not to the chat's data.
    const auto data = [&] {
        auto doc = backend.state().snapshot();
        doc.erase("sessions");
        return doc;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = data();
        auto reply = chatCall(backend, c.method, c.target, c.body, chatTestStart, member.token);
        // The member's token was accepted for the listing above, so this isn't a refusal of the
        // token. The answer is 404 with one and the same message on each route, as if the channel
        // didn't exist, and so doesn't confirm that it does.
        EXPECT_EQ(reply.status, 404) << reply.raw;
        EXPECT_EQ(reply.body["error"]["message"], "Canale non trovato") << reply.raw;
        EXPECT_EQ(reply.raw.find("Ciao Anna"), std::string::npos);
        EXPECT_EQ(data(), before);
    }
    // Nor is another league's channel, though the demo user plays there.
    for (const auto& other : backend.season().leagues()) {
        // Skips the member's own league, which they may read, and leagues the demo user isn't in.
        // What remains are channels that do exist for someone, refused here to the member alone.
        if (other.id == league->id || !backend.isMember(other)) continue;
        auto reply =
            chatCall(backend, "GET", "channel?url=league-" + std::to_string(other.id), nullptr, chatTestStart, member.token);
        EXPECT_EQ(reply.status, 404) << other.name << ": " << reply.raw;
    }
    // The demo user still reads it all.
    EXPECT_EQ(messagesOfChannel(backend, secret).front()["message"], "Ciao Anna");
}

// A league's channel follows the league's own membership: in a season where
// the demo user has entered no league yet, there is none to list.
TEST_F(ChatServiceTest, ALeaguesChannelIsListedOnlyOnceTheUserIsInTheLeague) {
    // No state file is set, only the scenario, so the backend starts from the season in which the
    // demo user has joined nothing.
    SampleBackend::Options options;
    options.scenario = "no-league";
    SampleBackend backend(options);
    auto none = chatCall(backend, "GET", "channels?limit=50");
    ASSERT_EQ(none.status, 200) << none.raw;
    EXPECT_EQ(urlsOf(none.body["channels"]), std::vector<std::string>{}) << none.raw;
    const auto& league = backend.season().leagues().front();
    // Leaving the channel out of the list isn't enough: asked for directly, it has to be missing
    // as well until the league is joined.
    EXPECT_EQ(chatCall(backend, "GET", "channel?url=league-" + std::to_string(league.id)).status, 404);
    ASSERT_TRUE(backend.join(league));
    // The same backend is asked again without a restart, so the channel follows from the league's
    // membership at the time of the call.
    EXPECT_EQ(urlsOf(chatCall(backend, "GET", "channels?limit=50").body["channels"]),
              std::vector<std::string>{"league-" + std::to_string(league.id)});
}

// Each account's chat profile is its own: a nickname, a picture or metadata
// set by one account never shows as another's, also after a restart on the
// same state file; an older state's single profile stays the demo account's.
TEST_F(ChatServiceTest, EachAccountKeepsItsOwnChatProfile) {
    const auto file = dir.path() / "state.json";
    // Reads a profile the way the app does when it connects: the token goes in the body and the
    // header is left empty. The user id must belong to the token, or connect answers 401.
    const auto profileOf = [](SampleBackend& backend, const std::string& token, const std::string& userId) {
        auto reply = chatCall(backend, "POST", "connect", {{"user_id", userId}, {"access_token", token}}, chatTestStart, "");
        EXPECT_EQ(reply.status, 200) << reply.raw;
        return reply.body["user"];
    };
    {
        SampleBackend backend(SampleBackend::Options{file});
        const auto member = plainMember(backend);
        // The whole profile is kept, not just the nickname, so the comparison after the demo's
        // changes also covers the picture and the metadata.
        const auto memberBefore = profileOf(backend, member.token, member.userId);
        auto renamed = chatCall(backend, "POST", "me", {{"nickname", "Il Presidente"}, {"profile_image", pngBase64()}});
        ASSERT_EQ(renamed.status, 200) << renamed.raw;
        EXPECT_EQ(renamed.body["user"]["nickname"], "Il Presidente");
        // Sent on a route of its own after the nickname and picture. The checks further down find
        // all three together, so setting metadata doesn't replace the rest of the profile.
        ASSERT_EQ(chatCall(backend, "POST", "me/metadata", {{"metadata", {{"theme", "dark"}}}}).status, 200);

        const auto memberAfter = profileOf(backend, member.token, member.userId);
        EXPECT_EQ(memberAfter, memberBefore);
        // Equality with the earlier profile isn't quite enough: it would also hold if the member
        // had carried this name from the start.
        EXPECT_NE(memberAfter["nickname"], "Il Presidente");

        // The member's own change leaves the demo's as it was.
        ASSERT_EQ(chatCall(backend, "POST", "me", {{"nickname", "Mister Membro"}}, chatTestStart, member.token).status, 200);
        EXPECT_EQ(profileOf(backend, member.token, member.userId)["nickname"], "Mister Membro");
        // A new session is opened for this reading, so the profile belongs to the account and not
        // to the session that changed it.
        const auto demo = profileOf(backend, backend.openSession(SampleBackend::demoUsername)->chatToken, "3");
        EXPECT_EQ(demo["nickname"], "Il Presidente");
        EXPECT_TRUE(demo["profile_url"].is_string());
        EXPECT_EQ(demo["metadata"]["theme"], "dark");
    }
    // The first backend is gone by now. Both names have to come back from the file, each to its
    // own account, and tokens are asked of the new backend.
    SampleBackend restarted(SampleBackend::Options{file});
    const auto member = plainMember(restarted);
    EXPECT_EQ(profileOf(restarted, member.token, member.userId)["nickname"], "Mister Membro");
    EXPECT_EQ(profileOf(restarted, restarted.openSession(SampleBackend::demoUsername)->chatToken, "3")["nickname"],
              "Il Presidente");
}

TEST_F(ChatServiceTest, AnOlderStatesSingleChatProfileStaysTheDemoAccounts) {
    const auto file = dir.path() / "state.json";
    {
        // One backend writes the older shape, a single "me" record for everyone, straight into the
        // state document. A second then opens the file, so the record is met as it would be when
        // starting on an older state.
        SampleBackend backend(SampleBackend::Options{file});
        backend.state().change([](json& doc) { doc["chat"]["me"] = {{"nickname", "Vecchio Nome"}}; });
    }
    SampleBackend backend(SampleBackend::Options{file});
    const auto member = plainMember(backend);
    auto demo = chatCall(backend, "POST", "connect", {{"user_id", "3"}, {"access_token", demoChat}}, chatTestStart, "");
    EXPECT_EQ(demo.body["user"]["nickname"], "Vecchio Nome") << demo.raw;
    // The member has no record in this state and must not fall back to the shared one, which
    // counts as the demo account's.
    auto theirs =
        chatCall(backend, "POST", "connect", {{"user_id", member.userId}, {"access_token", member.token}}, chatTestStart, "");
    EXPECT_NE(theirs.body["user"]["nickname"], "Vecchio Nome") << theirs.raw;
    // A picture set now keeps the older nickname beside it.
    auto pictured = chatCall(backend, "POST", "me", {{"profile_image", pngBase64()}});
    EXPECT_EQ(pictured.body["user"]["nickname"], "Vecchio Nome") << pictured.raw;
}

// The fixture's call for the helpers outside it, at the test's start.
struct ChatServiceTestAccess : ChatServiceTest {
    static ChatReply call(SampleBackend& backend, const std::string& method, const std::string& target,
                          const json& body = nullptr, const std::string& token = demoChat) {
        return chatCall(backend, method, target, body, chatTestStart, token);
    }
};

// The account's other chat records, as one account reads its own. Each kind
// is changed first by the demo account, then by the plain member.
struct AccountRecordKind {
    // One row describes one kind of record: its name, what an account reads before and after the
    // changes, and how to change and read it. The loop of the test that uses it is then the same
    // for each kind.
    const char* what;
    // Three different values per row, so that a mix-up shows: "before" is what an untouched
    // account reads, "demos" what the demo account reads after its change, "members" what the
    // member reads after theirs.
    json before, demos, members;
    // The other user's id matters to the blocked list, while byDemo picks the value to store, so
    // that the two accounts never write the same one.
    std::function<void(SampleBackend&, const std::string& token, const std::string& other, bool byDemo)> change;
    // The token serves for reading through a route as that account; the account key serves for
    // reading the state document directly, where records are filed by key.
    std::function<json(SampleBackend&, const std::string& token, int account, const std::string& other)> read;
};

// Two users of the member's league other than the demo user and the member:
// the first is the one the demo account blocks, the second the member's.
std::pair<std::string, std::string> othersInMembersLeague(SampleBackend& backend, const std::string& member) {
    // Taken from the channel's member list as the demo user sees it, so the result follows the
    // season's order and comes out the same after a restart, which the comparisons across a
    // restart need.
    std::vector<std::string> others;
    const auto url = "league-" + std::to_string(sample::Season::memberLeagueId);
    const auto reply = ChatServiceTestAccess::call(backend, "GET", "channel?url=" + url);
    for (const auto& entry : reply.body["channel"]["members"])
        if (entry["user_id"] != "3" && entry["user_id"] != member) others.push_back(entry["user_id"].get<std::string>());
    // A function with a return value can only use EXPECT, which doesn't stop it. The resize then
    // fills a short list with empty texts, so that reading the first two entries stays within
    // bounds and the failure is reported in the normal way.
    EXPECT_GE(others.size(), 2u);
    others.resize(2);
    return {others[0], others[1]};
}

// Builds the table for the test below. The words "first" and "second" in the blocked lists stand
// for user ids that aren't known until a backend runs; the test puts the real ones in before
// comparing.
std::vector<AccountRecordKind> accountRecordKinds() {
    const auto league = "league-" + std::to_string(sample::Season::memberLeagueId);
    // The rows' functions capture this and the channel name by copy, because they are called after
    // this function has returned and its locals are gone.
    const auto call = [](SampleBackend& backend, const std::string& token, const std::string& route, const json& body) {
        auto reply = ChatServiceTestAccess::call(backend, "POST", route, body, token);
        EXPECT_EQ(reply.status, 200) << route << ": " << reply.raw;
    };
    return {
        {"the blocked users", json::array(), json::array({"first"}), json::array({"second"}),
         [=](SampleBackend& backend, const std::string& token, const std::string& other, bool) {
             call(backend, token, "block", {{"user_id", other}});
         },
         // Who of the league's members reads as blocked by the one asking.
         [=](SampleBackend& backend, const std::string& token, int, const std::string&) {
             // There is no need to read the stored list itself: each member entry of the channel
             // tells whether the asking account has blocked that person, so the same request gives
             // different answers for different tokens.
             auto reply = ChatServiceTestAccess::call(backend, "GET", "channel?url=" + league, nullptr, token);
             EXPECT_EQ(reply.status, 200) << reply.raw;
             json out = json::array();
             for (const auto& entry : reply.body["channel"]["members"])
                 if (entry["blocked_by_me"] == true) out.push_back(entry["user_id"]);
             return out;
         }},
        {"a channel's notifications", "default", "off", "mention_only",
         [=](SampleBackend& backend, const std::string& token, const std::string&, bool byDemo) {
             call(backend, token, "push-trigger", {{"channel", league}, {"option", byDemo ? "off" : "mention_only"}});
         },
         [=](SampleBackend& backend, const std::string& token, int, const std::string&) {
             auto reply = ChatServiceTestAccess::call(backend, "GET", "channel?url=" + league, nullptr, token);
             EXPECT_EQ(reply.status, 200) << reply.raw;
             return reply.body["channel"]["push_trigger"];
         }},
        // The member's token is registered as the device's only one: the demo's stays.
        {"the devices' tokens", json::array(), json::array({"ZGVtbw=="}), json::array({"bWVtYnJv"}),
         [=](SampleBackend& backend, const std::string& token, const std::string&, bool byDemo) {
             call(backend, token, "push-tokens", {{"token", byDemo ? "ZGVtbw==" : "bWVtYnJv"}, {"unique", !byDemo}});
         },
         // No route reads them back: they are what the account's notifications would go to.
         [](SampleBackend& backend, const std::string&, int account, const std::string&) {
             // The path ends in the account's key, not its user id. An account that has registered
             // nothing has no entry, and the default makes that read as an empty list, as the
             // row's "before" value expects.
             return backend.state().get(json::json_pointer("/chat/push_tokens_by/" + std::to_string(account)), json::array());
         }},
    };
}

// The blocked users, the channels' notification settings and the devices'
// tokens are each account's own, as the profile is, also after a restart on
// the same state file.
TEST_F(ChatServiceTest, EachAccountKeepsItsOwnBlockedUsersNotificationsAndDeviceTokens) {
    for (const auto& kind : accountRecordKinds()) {
        SCOPED_TRACE(kind.what);
        // A state file for each kind, named after its row, so that a change made in one round
        // isn't already there when the next round checks its starting values.
        const auto file = dir.path() / (std::string(kind.what) + ".json");
        // Takes the value by copy since it rewrites it. For example ["first"] becomes a list with
        // the id of the first other user. A plain text such as "off" is returned as it is, and so
        // are the device tokens, which match neither word.
        const auto expected = [](json value, const std::pair<std::string, std::string>& others) {
            // The blocked lists name the users by their place in the league.
            if (value.is_array())
                for (auto& entry : value)
                    entry = entry == "first" ? json(others.first) : entry == "second" ? json(others.second) : entry;
            return value;
        };
        const auto memberKey = [](SampleBackend& backend) {
            return sample::accounts::named(backend.state(), SampleBackend::memberUsername).value("key", 0);
        };
        const auto demoToken = [](SampleBackend& backend) { return backend.openSession(SampleBackend::demoUsername)->chatToken; };
        {
            SampleBackend backend(SampleBackend::Options{file});
            const auto member = plainMember(backend);
            const auto others = othersInMembersLeague(backend, member.userId);
            const auto demo = demoToken(backend);
            // The starting value is checked with ASSERT: if the member already had a record, the
            // later comparisons couldn't tell whose change they see.
            ASSERT_EQ(kind.read(backend, member.token, memberKey(backend), others.first), expected(kind.before, others));

            // The demo account changes first and the member is read again straight after. With one
            // record shared by both, the member would now read the demo's value and the second
            // check would fail.
            kind.change(backend, demo, others.first, true);
            EXPECT_EQ(kind.read(backend, demo, sample::accounts::demoKey, others.first), expected(kind.demos, others));
            EXPECT_EQ(kind.read(backend, member.token, memberKey(backend), others.first), expected(kind.before, others));

            // Then the other way round, with a different value. The demo's record is read last,
            // since the member's change is the one that could have overwritten it, as with the
            // token registered as unique.
            kind.change(backend, member.token, others.second, false);
            EXPECT_EQ(kind.read(backend, member.token, memberKey(backend), others.first), expected(kind.members, others));
            EXPECT_EQ(kind.read(backend, demo, sample::accounts::demoKey, others.first), expected(kind.demos, others));
        }
        SampleBackend restarted(SampleBackend::Options{file});
        const auto member = plainMember(restarted);
        // The two ids are worked out again from the restarted backend, and the stored lists have
        // to match them, so the league's people must be the same in the same order.
        const auto others = othersInMembersLeague(restarted, member.userId);
        EXPECT_EQ(kind.read(restarted, member.token, memberKey(restarted), others.first), expected(kind.members, others));
        EXPECT_EQ(kind.read(restarted, demoToken(restarted), sample::accounts::demoKey, others.first),
                  expected(kind.demos, others));
    }
}

// An older state kept one blocked list, one set of notification settings and
// one list of tokens for everyone: they stay the demo account's, and its next
// change is made on top of them.
TEST_F(ChatServiceTest, AnOlderStatesSingleChatRecordsStayTheDemoAccounts) {
    const auto file = dir.path() / "state.json";
    const auto league = "league-" + std::to_string(sample::Season::memberLeagueId);
    // Declared outside the block because the ids chosen with the first backend are needed to check
    // the second.
    std::pair<std::string, std::string> others;
    {
        SampleBackend backend(SampleBackend::Options{file});
        others = othersInMembersLeague(backend, plainMember(backend).userId);
        // Writes the three older records directly, as no route produces this shape. Braces around
        // a single text make a JSON array with one entry, so "blocked" and "push_tokens" are
        // lists, while "push" maps a channel's address to its setting.
        backend.state().change([&](json& doc) {
            doc["chat"]["blocked"] = {others.first};
            doc["chat"]["push"] = {{league, "off"}};
            doc["chat"]["push_tokens"] = {"b2xk"};
        });
    }
    SampleBackend backend(SampleBackend::Options{file});
    const auto member = plainMember(backend);
    const auto memberKey = sample::accounts::named(backend.state(), SampleBackend::memberUsername).value("key", 0);
    // Both values come from one answer about the league's channel, read as the account whose token
    // is given. They are returned as a pair so that one comparison covers them.
    const auto blockedAndPush = [&](const std::string& token) {
        auto reply = ChatServiceTestAccess::call(backend, "GET", "channel?url=" + league, nullptr, token);
        EXPECT_EQ(reply.status, 200) << reply.raw;
        json blocked = json::array();
        for (const auto& entry : reply.body["channel"]["members"])
            if (entry["blocked_by_me"] == true) blocked.push_back(entry["user_id"]);
        return std::pair{blocked, reply.body["channel"]["push_trigger"]};
    };
    EXPECT_EQ(blockedAndPush(demoChat), std::pair(json::array({others.first}), json("off")));
    // The member reads an empty list and "default", exactly what an account without records reads,
    // although the older ones are in the same file.
    EXPECT_EQ(blockedAndPush(member.token), std::pair(json::array(), json("default")));

    // Changes follow for both accounts. The demo's are additions: a second blocked user and,
    // without "unique", a second token, so the older entries must still be there afterwards.
    ASSERT_EQ(chatCall(backend, "POST", "block", {{"user_id", others.second}}).status, 200);
    ASSERT_EQ(chatCall(backend, "POST", "push-tokens", {{"token", "bmV3"}}).status, 200);
    ASSERT_EQ(chatCall(backend, "POST", "push-tokens", {{"token", "bWVtYnJv"}}, chatTestStart, member.token).status, 200);
    auto both = json::array({others.first, others.second});
    // Both lists are sorted before comparing, because the ids are gathered in the order of the
    // channel's members, which needn't be the order in which they were blocked.
    std::sort(both.begin(), both.end());
    auto demoBlocked = blockedAndPush(demoChat).first;
    std::sort(demoBlocked.begin(), demoBlocked.end());
    EXPECT_EQ(demoBlocked, both);
    const auto tokensOf = [&](int account) {
        return backend.state().get(json::json_pointer("/chat/push_tokens_by/" + std::to_string(account)), json::array());
    };
    // Here the order counts: the older token first, the new one after it. The list now stands
    // under the demo account's key, so the older entry was carried over and not lost at the first
    // change.
    EXPECT_EQ(tokensOf(sample::accounts::demoKey), json::array({"b2xk", "bmV3"}));
    EXPECT_EQ(tokensOf(memberKey), json::array({"bWVtYnJv"}));
}

TEST_F(ChatServiceTest, FilesAreStoredWithTheirThumbnailsAndFetchedOnlyWithTheirKey) {
    SampleBackend backend;
    auto sent = chatCall(backend, "POST", "files/send",
                         {{"channel", "league-7"},
                          {"request_id", "f1"},
                          {"file", pngBase64()},
                          {"mime_type", "image"},
                          {"thumbnail_sizes", {{{"width", 320}, {"height", 320}}}},
                          {"custom_type", "FileMessagePayload"},
                          {"data", R"({"type":1,"mediaCaption":"Curva"})"}});
    ASSERT_EQ(sent.status, 200) << sent.raw;
    // A reference into sent.body, so the reply has to stay in place while the file's fields are
    // read below.
    const auto& file = sent.body["message"]["file"];
    ASSERT_EQ(file["thumbnails"].size(), 1u);
    // 640 x 480 fitted in 320 x 320.
    EXPECT_EQ(file["thumbnails"][0]["width"], 320.0);
    // The picture is scaled by the smaller of 320/640 and 320/480, which is 0.5: 640 becomes 320
    // and 480 becomes 240. The proportions are kept and the box isn't filled in height.
    EXPECT_EQ(file["thumbnails"][0]["height"], 240.0);
    EXPECT_EQ(sent.body["message"]["kind"], "file");
    // The payload comes back as the very text that was sent, not parsed and written out again, so
    // spacing and the order of fields are preserved.
    EXPECT_EQ(sent.body["message"]["data"], R"({"type":1,"mediaCaption":"Curva"})");

    const auto url = file["url"].get<std::string>();
    const auto path = url.substr(url.find("/chat/"));
    httplib::Client client("127.0.0.1", backend.server().port());
    // Fetched by a bare client without a Chat-Token header: the key inside the address is what
    // opens the file, as the altered key below shows.
    auto fetched = client.Get(path);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, 200);
    // The upload said just "image", yet the file is served as image/png, so the precise type isn't
    // taken from the request's words.
    EXPECT_EQ(fetched->get_header_value("Content-Type"), "image/png");
    // A PNG file begins with one byte that isn't text, followed by the letters PNG, hence the
    // three characters from position 1.
    EXPECT_EQ(fetched->body.substr(1, 3), "PNG");
    // Everything up to the key is kept, so the file named is one that exists and the key alone is
    // wrong. The answer is 404, the same as for something that isn't there.
    auto guessed = client.Get(path.substr(0, path.find("&key=")) + "&key=0000");
    ASSERT_TRUE(guessed);
    EXPECT_EQ(guessed->status, 404);

    auto audio = chatCall(backend, "POST", "files/send",
                          {{"channel", "league-7"},
                           {"request_id", "a1"},
                           {"file", "AAECAw=="},
                           {"mime_type", "audio"},
                           {"file_name", "3F2504E0-4F89-11D3-9A0C-0305E82C3301.m4a"},
                           {"custom_type", "FileMessagePayload"},
                           {"data", R"({"type":2,"mediaDuration":4200})"}});
    ASSERT_EQ(audio.status, 200) << audio.raw;
    EXPECT_EQ(audio.body["message"]["file"]["name"], "3F2504E0-4F89-11D3-9A0C-0305E82C3301.m4a");
    // The size counts decoded bytes, not the text sent: 8 characters of base64 give 6 bytes, less
    // 2 for the two padding signs, which leaves 4.
    EXPECT_EQ(audio.body["message"]["file"]["size"], 4);

    // Whole numbers written with a decimal point read as whole numbers.
    auto written = chatCall(backend, "POST", "files/send",
                            {{"channel", "league-7"},
                             {"request_id", "a2"},
                             {"file", "AAECAw=="},
                             {"mime_type", "audio"},
                             {"custom_type", "FileMessagePayload"},
                             {"data", R"({"type":2.0,"mediaDuration":4200.0})"}});
    EXPECT_EQ(written.status, 200) << written.raw;
}

TEST_F(ChatServiceTest, RefusesUntrustedPayloadsAndChangesNothing) {
    SampleBackend backend;
    // A request in the shape the service accepts. The rows for files/send each replace or add one
    // field, so the refusal can be put down to that field.
    const json file{{"channel", "league-7"},
                    {"request_id", "f"},
                    {"file", "AAECAw=="},
                    {"mime_type", "audio"},
                    {"custom_type", "FileMessagePayload"},
                    {"data", R"({"type":2,"mediaDuration":10})"}};
    // Works on a copy, so one row's bad value doesn't stay behind for the next. A key the request
    // lacks, such as file_name, is added.
    auto with = [&](const std::string& key, const json& value) {
        json out = file;
        out[key] = value;
        return out;
    };
    // Each row is sent as a POST with the demo's token. For the file that is too large, the length
    // works out at 5592412 characters, a whole number of base64 groups, which decode to 4194309
    // bytes: 5 more than 4 MiB. The text is well formed, so its size is what gets it refused.
    struct Case {
        const char* what;
        std::string target;
        json body;
        int status;
    } cases[] = {
        {"a payload type out of range", "files/send", with("data", R"({"type":9})"), 400},
        {"a payload without a type", "files/send", with("data", R"({"mediaDuration":10})"), 400},
        {"a duration written as text", "files/send", with("data", R"({"type":2,"mediaDuration":"10"})"), 400},
        {"a duration with a fraction", "files/send", with("data", R"({"type":2,"mediaDuration":10.5})"), 400},
        {"a type that is a flag", "files/send", with("data", R"({"type":true})"), 400},
        {"a blocked-sender flag that is not a flag", "files/send", with("data", R"({"type":2,"sentFromABlockedSender":1})"), 400},
        {"data that is not JSON", "files/send", with("data", "{type"), 400},
        {"a caption that is a number", "files/send", with("data", R"({"type":1,"mediaCaption":3})"), 400},
        {"a file name with a folder", "files/send", with("file_name", "../state.json"), 400},
        {"a file name with a control character", "files/send", with("file_name", "a\nb.m4a"), 400},
        {"a file name of dots", "files/send", with("file_name", ".."), 400},
        {"a file name too long", "files/send", with("file_name", std::string(300, 'a')), 400},
        {"a file that is not base64", "files/send", with("file", "@@@@"), 400},
        {"an empty file", "files/send", with("file", ""), 400},
        {"a file too large", "files/send", with("file", std::string((4 * 1024 * 1024 + 3) / 3 * 4 + 4, 'A')), 400},
        {"a mime type with spaces", "files/send", with("mime_type", "image png"), 400},
        {"a negative thumbnail", "files/send", with("thumbnail_sizes", {{{"width", -1}, {"height", 10}}}), 400},
        {"a huge thumbnail", "files/send", with("thumbnail_sizes", {{{"width", 1e9}, {"height", 10}}}), 400},
        {"a thumbnail without height", "files/send", with("thumbnail_sizes", {{{"width", 10}}}), 400},
        {"a thumbnail size that is text", "files/send", with("thumbnail_sizes", {{{"width", "10"}, {"height", 10}}}), 400},
        {"another person's channel", "files/send", with("channel", "league-8"), 404},
        {"an empty text", "messages/send", {{"channel", "league-7"}, {"request_id", "t"}, {"message", ""}}, 400},
        {"a text too long",
         "messages/send",
         {{"channel", "league-7"}, {"request_id", "t"}, {"message", std::string(6000, 'x')}},
         400},
        {"a text without request", "messages/send", {{"channel", "league-7"}, {"message", "ciao"}}, 400},
        {"a user payload of the wrong type",
         "messages/send",
         {{"channel", "league-7"},
          {"request_id", "t"},
          {"message", "x"},
          {"custom_type", "UserMessagePayload"},
          {"data", R"({"type":"0"})"}},
         400},
        {"a direct channel of three",
         "channels/create",
         {{"custom_type", "OneToOneGroup"}, {"user_ids", {"3", "171", "172"}}},
         400},
        {"a channel with a stranger", "channels/create", {{"user_ids", {"3", "999"}}}, 404},
        {"a channel with only oneself", "channels/create", {{"user_ids", {"3"}}}, 400},
        {"deleting another member's message", "messages/delete", {{"channel", "league-7"}, {"id", 2}}, 403},
        {"deleting an unknown message", "messages/delete", {{"channel", "league-7"}, {"id", 999}}, 404},
        {"an unknown notification option", "push-trigger", {{"channel", "league-7"}, {"option", "loud"}}, 400},
        {"blocking oneself", "block", {{"user_id", "3"}}, 404},
        {"a report of a category out of range", "report", {{"channel", "league-7"}, {"user_id", "171"}, {"category", 99}}, 400},
        {"a report of someone outside the channel",
         "report",
         {{"channel", "league-7"}, {"user_id", "191"}, {"category", 1}},
         404},
        {"metadata that is not text", "me/metadata", {{"metadata", {{"isProfileComplete", true}}}}, 400},
        {"a profile picture that is no picture", "me", {{"profile_image", "AAECAw=="}}, 400},
        {"an empty nickname", "me", {{"nickname", ""}}, 400},
        {"a body that is not an object", "read", "league-7", 400},
    };
    // One message of another member to try deleting (the answer, number 2).
    chatCall(backend, "POST", "messages/send", {{"channel", "league-7"}, {"request_id", "seed"}, {"message", "ciao"}});
    // Reading at the moment the answer is due brings it into the channel before the table starts.
    // The answer is therefore already part of each "before" state and can't turn up in the middle
    // of a comparison.
    const auto answered = messagesOfChannel(backend, "league-7", chatTestStart + sample::chatAnswerDelay);
    ASSERT_EQ(answered.size(), 2u);
    // The row about deleting another member's message names id 2 outright. If the answer had a
    // different number, that row would test something else, so the test stops here.
    ASSERT_EQ(answered[1]["id"], 2);
    // The state but the sessions (each call here opens one, as a login would).
    const auto data = [&] {
        auto doc = backend.state().snapshot();
        doc.erase("sessions");
        return doc;
    };
    for (const auto& c : cases) {
        const auto before = data();
        // Sent at the clock of the reading above and not at the test's start, so the conversation
        // stands at the same moment for each row.
        auto reply = chatCall(backend, "POST", c.target, c.body, chatTestStart + sample::chatAnswerDelay);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.raw;
        EXPECT_TRUE(reply.body.is_object() && reply.body.contains("error")) << c.what;
        // The entire document is compared, sessions aside, so a refused call that had already
        // stored a file, a message or a setting would be caught, and the row's name tells which
        // one it was.
        EXPECT_EQ(data(), before) << c.what;
    }
}

} // namespace
} // namespace drovo::test
