// The program's chat client against the demo's chat service, over real
// loopback HTTP: connection with the login's token, the channel list page by
// page, a conversation whose sends show pending then sent and whose polls
// bring the other member's answer as virtual time passes, files with their
// thumbnails, refusals passed on, direct channels and the channel settings;
// a send whose reply never came stays pending until the service's messages
// tell whether it took it.
#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <vector>

#include "Platform/Foundation/Base64.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/Services/Chat/HttpChatClient.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

using services::ChatBaseMessage;
using services::ChatGroupChannelPtr;
using services::ChatSendingStatus;
using services::HttpChatClient;
using Error = std::optional<fnd::Error>;

class HttpChatConversationEvents : public services::ChatMessageCollectionDelegate {
public:
    void messagesAdded(const services::ChatCollectionEventContext&, const ChatGroupChannelPtr&,
                       const std::vector<ChatBaseMessage>& messages) override {
        for (const auto& m : messages) added.push_back(m);
    }
    void messagesUpdated(const services::ChatCollectionEventContext&, const ChatGroupChannelPtr&,
                         const std::vector<ChatBaseMessage>& messages) override {
        for (const auto& m : messages) updated.push_back(m);
    }
    void messagesDeleted(const services::ChatCollectionEventContext&, const ChatGroupChannelPtr&,
                         const std::vector<ChatBaseMessage>& messages) override {
        for (const auto& m : messages) deleted.push_back(m.messageId);
    }
    void channelUpdated(const services::ChatCollectionEventContext&, const ChatGroupChannelPtr&) override {}
    void hugeGapDetected(services::ChatMessageCollection&) override { ++gaps; }

    std::vector<ChatBaseMessage> added, updated;
    int gaps = 0;
    std::vector<std::int64_t> deleted;
};

class HttpChatClientTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        client = HttpChatClient::make(backend.base() + "/chat/");
    }

    // Connects the demo user with the login's chat token.
    void connectDemo() {
        std::optional<services::ChatUser> user;
        bool done = false;
        client->connect("3", backend.openSession(sample::SampleBackend::demoUsername)->chatToken,
                        [&](const auto& u, const Error&) {
                            user = u;
                            done = true;
                        });
        ASSERT_TRUE(pumpUntil([&] { return done; }));
        ASSERT_TRUE(user);
    }

    ChatGroupChannelPtr channelNamed(const std::string& url) {
        ChatGroupChannelPtr channel;
        bool done = false;
        client->getGroupChannel(url, [&](const ChatGroupChannelPtr& c, const Error&) {
            channel = c;
            done = true;
        });
        EXPECT_TRUE(pumpUntil([&] { return done; }));
        return channel;
    }

    // A conversation of the channel telling `events`, once its first messages
    // are in (none when they never came), and those messages.
    auto startedConversation(const services::ChatGroupChannel& channel, const std::shared_ptr<HttpChatConversationEvents>& events,
                             std::vector<ChatBaseMessage>* firstMessages = nullptr) {
        auto collection = client->createMessageCollection(channel, 0, {});
        collection->setDelegate(events);
        bool started = false;
        collection->start({}, [&](const auto& messages, const Error&) {
            if (firstMessages && messages) *firstMessages = *messages;
            started = true;
        });
        if (!pumpUntil([&] { return started; })) collection.reset();
        return collection;
    }

    // Waits for a completion of (message, error).
    struct Sent {
        bool done = false;
        std::optional<ChatBaseMessage> message;
        Error error;
    };
    services::ChatClient::SendCompletion into(Sent& sent) {
        return [&sent](const std::optional<ChatBaseMessage>& message, const Error& error) {
            sent.message = message;
            sent.error = error;
            sent.done = true;
        };
    }

    sample::SampleBackend backend;
    std::shared_ptr<HttpChatClient> client;
};

TEST_F(HttpChatClientTest, ConnectsOnlyWithTheLoginsTokenAndDisconnectingEndsTheSession) {
    Error refused;
    bool done = false;
    client->connect("3", std::string("guess"), [&](const auto& user, const Error& error) {
        EXPECT_FALSE(user);
        refused = error;
        done = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code(), 401);
    EXPECT_FALSE(client->currentUser());

    connectDemo();
    ASSERT_TRUE(client->currentUser());
    EXPECT_EQ(client->currentUser()->userId, "3");
    EXPECT_EQ(client->currentUser()->metaData.at("isProfileComplete"), "true");
    EXPECT_TRUE(client->isWebSocketOpen());

    // Metadata merge on the service and in the current user.
    std::optional<std::map<std::string, std::string>> merged;
    done = false;
    client->updateCurrentUserMetaData({{"theme", "dark"}}, [&](const auto& meta, const Error&) {
        merged = meta;
        done = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->at("theme"), "dark");
    EXPECT_EQ(client->currentUser()->metaData.at("isProfileComplete"), "true");

    done = false;
    client->disconnect([&] { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_FALSE(client->currentUser());
    Error afterwards;
    done = false;
    client->markAsRead(services::ChatGroupChannel{}, [&](const Error& error) {
        afterwards = error;
        done = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_TRUE(afterwards) << "no token, no call";
}

TEST_F(HttpChatClientTest, PagesThroughTheUsersChannels) {
    connectDemo();
    services::ChatGroupChannelListQueryParams params;
    params.limit = 1;
    auto collection = client->createGroupChannelCollection(params);
    std::vector<ChatGroupChannelPtr> all;
    while (collection->hasNext()) {
        bool done = false;
        collection->loadMore([&](const auto& page, const Error& error) {
            EXPECT_FALSE(error);
            if (page) all.insert(all.end(), page->begin(), page->end());
            done = true;
        });
        ASSERT_TRUE(pumpUntil([&] { return done; }));
        ASSERT_LE(all.size(), 5u);
    }
    // The leagues the user is in (the open one only once entered).
    const auto& leagues = backend.season().leagues();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(
                              std::count_if(leagues.begin(), leagues.end(), [&](const auto& l) { return backend.isMember(l); })));
    EXPECT_EQ(all[0]->name, backend.season().leagues()[0].name);
    EXPECT_EQ(all[0]->customType, "PrivateLeagueGroup");
    EXPECT_EQ(all[0]->members.size(), 8u);
    EXPECT_EQ(all[0]->myLastRead, -1);
}

// A channel list whose channels come back as arrays (their values without
// their names) is that page's failure: the load ends in an error with no
// list, the collection still has the page to load, and once the service
// answers as it should the same collection loads it.
TEST_F(HttpChatClientTest, AChannelListOfArraysEndsInTheListsErrorAndTheNextLoadReadsIt) {
    connectDemo();
    const std::string cover = backend.base() + "/img/league/league-7.png";
    const nlohmann::json arrays{
        {"channels",
         {{cover, "PrivateLeagueGroup", R"({"leagueId":"7"})", "ch-league-7", false, nullptr, 8,
           nlohmann::json::array({nlohmann::json::array({false, nlohmann::json::object(), "Demo", nullptr, "3"})}), -1,
           "Lega Demo", "default", nlohmann::json::object(), 0, "league-7"},
          {cover, "OneToOneGroup", nullptr, "ch-direct-1", false, nullptr, 2, nlohmann::json::array(), -1, "", "default",
           nlohmann::json::object(), 0, "direct-1"}}},
        {"has_next", false}};
    backend.server().route("/chat/v1/channels", test::Route(200, {}, arrays.dump(), "application/json"));
    auto collection = client->createGroupChannelCollection({});
    std::optional<std::vector<ChatGroupChannelPtr>> page;
    Error error;
    bool done = false;
    collection->loadMore([&](const auto& channels, const Error& e) {
        page = channels;
        error = e;
        done = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_FALSE(page);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->localizedDescription(), "La risposta del servizio di chat non è leggibile.");
    EXPECT_TRUE(collection->hasNext()) << "the page is still to load";

    backend.server().unroute("/chat/v1/channels");
    done = false;
    collection->loadMore([&](const auto& channels, const Error& e) {
        page = channels;
        error = e;
        done = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_FALSE(error);
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->empty());
    EXPECT_EQ(page->front()->name, backend.season().leagues().front().name);
    EXPECT_TRUE(client->currentUser()) << "still connected";
    collection->dispose();
}

// A channel's last message whose time cannot be read carries no time (0),
// never a day of 1969 or 1970 a list would show; a readable one keeps its own.
TEST_F(HttpChatClientTest, ALastMessageWhoseTimeCannotBeReadHasNone) {
    connectDemo();
    struct Case {
        const char* what;
        nlohmann::json createdAt;
        std::int64_t kept;
    } cases[] = {
        {"a text", "ieri", 0},
        {"a time before 1970", -86400000, 0},
        {"none at all", nullptr, 0},
        {"an object", {{"ms", 5}}, 0},
        {"a readable time", 1704283200000, 1704283200000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json message{
            {"id", 5}, {"message", "Chi schiera Lautaro?"}, {"sender", {{"user_id", "4"}, {"nickname", "Rivale"}}}};
        if (!c.createdAt.is_null()) message["created_at"] = c.createdAt;
        const nlohmann::json page{
            {"channels", {{{"id", "c7"}, {"url", "league-7"}, {"name", "Lega Demo"}, {"last_message", message}}}},
            {"has_next", false}};
        backend.server().route("/chat/v1/channels", test::Route(200, {}, page.dump(), "application/json"));
        auto collection = client->createGroupChannelCollection({});
        std::vector<ChatGroupChannelPtr> got;
        bool done = false;
        collection->loadMore([&](const auto& channels, const Error& error) {
            EXPECT_FALSE(error);
            if (channels) got = *channels;
            done = true;
        });
        ASSERT_TRUE(pumpUntil([&] { return done; }));
        backend.server().unroute("/chat/v1/channels");
        ASSERT_EQ(got.size(), 1u);
        ASSERT_TRUE(got[0]->lastMessage);
        EXPECT_EQ(got[0]->lastMessage->createdAt, c.kept);
        EXPECT_EQ(got[0]->lastMessage->message, "Chi schiera Lautaro?") << "the message itself stays";
        collection->dispose();
    }
}

TEST_F(HttpChatClientTest, ASentTextShowsPendingThenSentAndTheAnswerArrivesAsTimePasses) {
    connectDemo();
    auto channel = channelNamed("league-7");
    ASSERT_TRUE(channel);
    auto events = std::make_shared<HttpChatConversationEvents>();
    auto collection = client->createMessageCollection(*channel, 0, {});
    collection->setDelegate(events);
    std::optional<std::vector<ChatBaseMessage>> first;
    collection->start({}, [&](const auto& messages, const Error&) { first = messages; });
    ASSERT_TRUE(pumpUntil([&] { return first.has_value(); }));
    EXPECT_TRUE(first->empty());

    Sent sent;
    auto pending = client->sendUserMessage(*channel, "Chi schiera Lautaro?", into(sent));
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->sendingStatus, ChatSendingStatus::pending);
    ASSERT_TRUE(pumpUntil([&] { return sent.done; }));
    ASSERT_FALSE(sent.error);
    ASSERT_EQ(events->added.size(), 1u);
    EXPECT_EQ(events->added[0].sendingStatus, ChatSendingStatus::pending);
    ASSERT_EQ(events->updated.size(), 1u);
    EXPECT_EQ(events->updated[0].requestId, pending->requestId);
    EXPECT_EQ(events->updated[0].sendingStatus, ChatSendingStatus::succeeded);
    EXPECT_GT(events->updated[0].messageId, 0);

    // Polling brings the answer once its time has come, and never the user's own message again.
    for (int step = 0; step < 8 && events->added.size() < 2; ++step) {
        dispatch::TestMode::advance(1);
        pumpUntil([&] { return events->added.size() >= 2; }, 2);
    }
    ASSERT_EQ(events->added.size(), 2u);
    ASSERT_TRUE(events->added[1].sender);
    EXPECT_EQ(events->added[1].sender->userId, "171");
    EXPECT_FALSE(events->added[1].message.empty());
}

// A send whose reply is spoiled (its message of the wrong shape, or missing
// its time and request) keeps the message as it was sent, with the time it
// was sent on this device, never the epoch's first day.
TEST_F(HttpChatClientTest, ASendWhoseReplyIsSpoiledKeepsTheLocalTimeAndText) {
    connectDemo();
    auto channel = channelNamed("league-7");
    ASSERT_TRUE(channel);
    const std::vector<std::string> spoiled{R"({"message": 12})", R"({"message": {"id": 99, "created_at": "oggi"}})",
                                           R"({"message": {"id": 99, "created_at": 0, "message": ""}})"};
    for (const auto& body : spoiled) {
        SCOPED_TRACE(body);
        backend.server().route("/chat/v1/messages/send", test::Route(200, {}, body, "application/json"));
        auto events = std::make_shared<HttpChatConversationEvents>();
        auto collection = startedConversation(*channel, events);
        ASSERT_TRUE(collection);
        Sent sent;
        auto pending = client->sendUserMessage(*channel, "Chi schiera Lautaro?", into(sent));
        ASSERT_TRUE(pending);
        ASSERT_GT(pending->createdAt, 0);
        ASSERT_TRUE(pumpUntil([&] { return sent.done; }));
        ASSERT_TRUE(sent.message);
        EXPECT_EQ(sent.message->createdAt, pending->createdAt);
        EXPECT_EQ(sent.message->requestId, pending->requestId);
        EXPECT_EQ(sent.message->message, "Chi schiera Lautaro?");
        ASSERT_TRUE(sent.message->sender);
        EXPECT_EQ(sent.message->sender->userId, "3");
        ASSERT_FALSE(events->updated.empty());
        EXPECT_EQ(events->updated.back().createdAt, pending->createdAt);
        EXPECT_EQ(events->updated.back().requestId, pending->requestId);
        backend.server().unroute("/chat/v1/messages/send");
    }

    // A good reply's own time holds.
    Sent sent;
    auto pending = client->sendUserMessage(*channel, "E Vlahovic?", into(sent));
    ASSERT_TRUE(pending);
    ASSERT_TRUE(pumpUntil([&] { return sent.done; }));
    ASSERT_TRUE(sent.message);
    EXPECT_GT(sent.message->messageId, 0);
    EXPECT_GT(sent.message->createdAt, 0);
}

// A late service: the send's reply times out (half a second here) while the
// service holds it; the message stays pending, the same text sent again waits
// with it, and once the service has stored it the look at its messages makes
// it sent, once, here and in a conversation opened meanwhile.
TEST_F(HttpChatClientTest, ASendWhoseReplyTimedOutStaysPendingUntilTheServiceShowsItAndIsStoredOnce) {
    client = HttpChatClient::make(backend.base() + "/chat/", {1.0, 0.5, 20});
    connectDemo();
    auto channel = channelNamed("league-7");
    ASSERT_TRUE(channel);
    auto events = std::make_shared<HttpChatConversationEvents>();
    auto collection = startedConversation(*channel, events);
    ASSERT_TRUE(collection);

    backend.holdReplies("chat/v1/messages/send", 30);
    Sent first, again;
    auto pending = client->sendUserMessage(*channel, "Porto io le pizze", into(first));
    ASSERT_TRUE(pending);
    ASSERT_TRUE(pumpUntil([&] { return backend.heldRequests() == 1; }));
    // Past the request's time-out: neither sent nor failed.
    pumpUntil([&] { return first.done; }, 1.5);
    EXPECT_FALSE(first.done) << "a reply that never came is no failure";
    ASSERT_EQ(events->added.size(), 1u);
    EXPECT_EQ(events->added[0].sendingStatus, ChatSendingStatus::pending);
    EXPECT_TRUE(events->updated.empty());

    auto repeated = client->sendUserMessage(*channel, "Porto io le pizze", into(again));
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->requestId, pending->requestId) << "the same text waits with the first";
    // A conversation opened again meanwhile: the service's messages (without
    // it yet), then the one still waiting for its reply, with its own time.
    auto reopenedEvents = std::make_shared<HttpChatConversationEvents>();
    std::vector<ChatBaseMessage> reopenedFirst;
    auto reopened = startedConversation(*channel, reopenedEvents, &reopenedFirst);
    ASSERT_TRUE(reopened);
    ASSERT_FALSE(reopenedFirst.empty());
    EXPECT_EQ(reopenedFirst.back().requestId, pending->requestId);
    EXPECT_EQ(reopenedFirst.back().sendingStatus, ChatSendingStatus::pending);
    EXPECT_EQ(reopenedFirst.back().createdAt, pending->createdAt);
    EXPECT_EQ(reopenedFirst.back().message, "Porto io le pizze");
    // Looks while the service holds the send find nothing: still pending.
    for (int step = 0; step < 3; ++step) {
        dispatch::TestMode::advance(1);
        pumpUntil([] { return false; }, 0.1);
    }
    EXPECT_FALSE(first.done);
    EXPECT_EQ(events->added.size(), 1u) << "nothing new while it waits";

    backend.releaseReplies();
    const auto stored = [&] {
        return backend.state().get(nlohmann::json::json_pointer("/chat/messages/league-7"), nlohmann::json::array());
    };
    ASSERT_TRUE(pumpUntil([&] { return stored().size() == 1; }));
    for (int step = 0; step < 5 && !(first.done && again.done); ++step) {
        dispatch::TestMode::advance(1);
        pumpUntil([&] { return first.done && again.done; }, 1);
    }
    ASSERT_TRUE(first.done && again.done);
    EXPECT_FALSE(first.error);
    EXPECT_FALSE(again.error);
    ASSERT_TRUE(first.message);
    EXPECT_GT(first.message->messageId, 0);
    ASSERT_EQ(events->updated.size(), 1u);
    EXPECT_EQ(events->updated[0].requestId, pending->requestId);
    EXPECT_EQ(events->updated[0].sendingStatus, ChatSendingStatus::succeeded);
    EXPECT_TRUE(reopenedEvents->added.empty()) << "already shown in the conversation opened meanwhile";
    ASSERT_EQ(reopenedEvents->updated.size(), 1u) << "and made sent there too";
    EXPECT_EQ(reopenedEvents->updated[0].requestId, pending->requestId);
    EXPECT_EQ(reopenedEvents->updated[0].sendingStatus, ChatSendingStatus::succeeded);

    // Polls never bring it again; the service holds it once.
    for (int step = 0; step < 3; ++step) {
        dispatch::TestMode::advance(1);
        pumpUntil([] { return false; }, 0.1);
    }
    EXPECT_EQ(std::count_if(events->added.begin(), events->added.end(),
                            [&](const ChatBaseMessage& m) { return m.requestId == pending->requestId; }),
              1);
    EXPECT_TRUE(std::none_of(reopenedEvents->added.begin(), reopenedEvents->added.end(),
                             [&](const ChatBaseMessage& m) { return m.requestId == pending->requestId; }));
    ASSERT_EQ(stored().size(), 1u) << stored().dump();
    EXPECT_EQ(stored()[0].value("message", ""), "Porto io le pizze");
}

// A send whose reply timed out and that the service never stored fails once
// the service has answered without it for the settle span; the same text
// then goes as a new message.
TEST_F(HttpChatClientTest, ASendWhoseReplyTimedOutAndThatTheServiceNeverGotFailsOnceItHasAnsweredAWhile) {
    client = HttpChatClient::make(backend.base() + "/chat/", {1.0, 0.5, 5});
    connectDemo();
    auto channel = channelNamed("league-7");
    ASSERT_TRUE(channel);
    auto events = std::make_shared<HttpChatConversationEvents>();
    auto collection = startedConversation(*channel, events);
    ASSERT_TRUE(collection);

    // A reply that comes too late, from a service that keeps nothing of it.
    test::Route late(200, {}, R"({"message": {"id": 1}})", "application/json");
    late.delaySeconds = 3;
    backend.server().route("/chat/v1/messages/send", late);
    Sent sent;
    auto pending = client->sendUserMessage(*channel, "Chi porta il pallone?", into(sent));
    ASSERT_TRUE(pending);
    pumpUntil([&] { return sent.done; }, 1.5);
    ASSERT_FALSE(sent.done);
    int waited = 0;
    for (; waited < 10 && !sent.done; ++waited) {
        dispatch::TestMode::advance(1);
        pumpUntil([&] { return sent.done; }, 0.5);
    }
    ASSERT_TRUE(sent.done);
    EXPECT_GE(waited, 5) << "not before the service has answered for the settle span";
    ASSERT_TRUE(sent.error);
    EXPECT_TRUE(http::URLError::is(*sent.error, http::URLError::timedOut)) << sent.error->localizedDescription();
    ASSERT_FALSE(events->updated.empty());
    EXPECT_EQ(events->updated.back().requestId, pending->requestId);
    EXPECT_EQ(events->updated.back().sendingStatus, ChatSendingStatus::failed);

    backend.server().unroute("/chat/v1/messages/send");
    Sent retry;
    auto second = client->sendUserMessage(*channel, "Chi porta il pallone?", into(retry));
    ASSERT_TRUE(second);
    EXPECT_NE(second->requestId, pending->requestId);
    ASSERT_TRUE(pumpUntil([&] { return retry.done; }));
    EXPECT_FALSE(retry.error);
    EXPECT_EQ(backend.state().get(nlohmann::json::json_pointer("/chat/messages/league-7"), nlohmann::json::array()).size(), 1u);
}

// A reply that came but cannot be read (a web page where the message should
// be) may follow a send the service took: pending, not failed, until its
// messages tell; a service that never stored it fails it after the settle span.
TEST_F(HttpChatClientTest, ASendWhoseReplyCannotBeReadStaysPendingUntilTheServiceTells) {
    client = HttpChatClient::make(backend.base() + "/chat/", {1.0, 0.5, 5});
    connectDemo();
    auto channel = channelNamed("league-7");
    ASSERT_TRUE(channel);
    auto events = std::make_shared<HttpChatConversationEvents>();
    auto collection = startedConversation(*channel, events);
    ASSERT_TRUE(collection);
    backend.server().route("/chat/v1/messages/send", test::Route(200, {}, "<html>ok</html>", "text/html"));
    Sent sent;
    auto pending = client->sendUserMessage(*channel, "Chi arbitra?", into(sent));
    ASSERT_TRUE(pending);
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& request : backend.server().requests())
            if (request.path == "/chat/v1/messages/send") return true;
        return false;
    }));
    pumpUntil([&] { return sent.done; }, 0.5);
    EXPECT_FALSE(sent.done) << "an unreadable reply is no failure";
    EXPECT_TRUE(events->updated.empty());
    for (int step = 0; step < 10 && !sent.done; ++step) {
        dispatch::TestMode::advance(1);
        pumpUntil([&] { return sent.done; }, 0.5);
    }
    ASSERT_TRUE(sent.done);
    ASSERT_FALSE(events->updated.empty());
    EXPECT_EQ(events->updated.back().requestId, pending->requestId);
    EXPECT_EQ(events->updated.back().sendingStatus, ChatSendingStatus::failed);
    backend.server().unroute("/chat/v1/messages/send");
}

// A conversation opened while the service answers nothing: its cache is
// one's own message still waiting for its reply, its first read fails, and
// once the service answers again it reports one gap, so that it is started
// over; the message's outcome then comes as its update.
TEST_F(HttpChatClientTest, AConversationWhoseFirstReadFailsHasTheWaitingMessageAndReportsOneGapOnceTheServiceAnswers) {
    client = HttpChatClient::make(backend.base() + "/chat/", {1.0, 0.5, 3600});
    connectDemo();
    auto channel = channelNamed("league-7");
    ASSERT_TRUE(channel);
    const auto beat = [] {
        dispatch::TestMode::advance(1);
        dispatch::TestMode::runUntilIdle();
    };
    backend.holdReplies("chat/", 600);
    Sent sent;
    auto pending = client->sendUserMessage(*channel, "Porto io le pizze", into(sent));
    ASSERT_TRUE(pending);
    // Given up on once the client looks for it among the service's messages.
    ASSERT_TRUE(pumpUntil([&] {
        beat();
        return backend.heldRequests() >= 2;
    }));

    auto events = std::make_shared<HttpChatConversationEvents>();
    auto collection = client->createMessageCollection(*channel, 0, {});
    collection->setDelegate(events);
    std::optional<std::vector<ChatBaseMessage>> cached;
    Error startError;
    bool started = false;
    collection->start([&](const auto& messages, const Error&) { cached = messages; },
                      [&](const auto&, const Error& error) {
                          startError = error;
                          started = true;
                      });
    ASSERT_TRUE(pumpUntil([&] { return started; }));
    ASSERT_TRUE(cached);
    ASSERT_EQ(cached->size(), 1u);
    EXPECT_EQ(cached->front().requestId, pending->requestId);
    EXPECT_EQ(cached->front().sendingStatus, ChatSendingStatus::pending);
    ASSERT_TRUE(startError);
    EXPECT_TRUE(http::URLError::mayHaveArrived(*startError)) << startError->localizedDescription();
    for (int step = 0; step < 3; ++step) beat();
    EXPECT_EQ(events->gaps, 0) << "nothing to tell while the service is silent";

    backend.releaseReplies();
    ASSERT_TRUE(pumpUntil([&] {
        beat();
        return events->gaps > 0 && sent.done;
    }));
    for (int step = 0; step < 3; ++step) beat();
    EXPECT_EQ(events->gaps, 1);
    EXPECT_FALSE(sent.error);
    EXPECT_TRUE(events->added.empty()) << "the waiting message was the cache's";
    ASSERT_EQ(events->updated.size(), 1u);
    EXPECT_EQ(events->updated[0].requestId, pending->requestId);
    EXPECT_EQ(events->updated[0].sendingStatus, ChatSendingStatus::succeeded);
}

TEST_F(HttpChatClientTest, FilesTravelWithTheirPayloadAndABadOneIsRefused) {
    connectDemo();
    auto channel = channelNamed("league-7");
    ASSERT_TRUE(channel);
    auto events = std::make_shared<HttpChatConversationEvents>();
    auto collection = startedConversation(*channel, events);
    ASSERT_TRUE(collection);

    services::ChatFileMessageParams image;
    image.file = *fnd::Base64::decode("iVBORw0KGgoAAAANSUhEUgAAAoAAAAHgCAYAAAAAAAAA");
    image.mimeType = "image";
    image.thumbnailSizes = {{1000, 1000}};
    image.customType = "FileMessagePayload";
    image.data = R"({"type":1})";
    Sent sent;
    client->sendFileMessage(*channel, image, into(sent));
    ASSERT_TRUE(pumpUntil([&] { return sent.done; }));
    ASSERT_FALSE(sent.error);
    ASSERT_TRUE(sent.message && sent.message->file);
    EXPECT_EQ(sent.message->kind, services::ChatMessageKind::file);
    ASSERT_EQ(sent.message->file->thumbnails.size(), 1u);
    EXPECT_EQ(sent.message->file->thumbnails[0].realSize, (services::ChatSize{640, 480}));
    EXPECT_NE(sent.message->file->url.find("key="), std::string::npos);

    // Deleting one's own message reaches the live collection.
    Error deleteError = fnd::Error("pending", 0);
    client->deleteMessage(*channel, sent.message->messageId, [&](const Error& error) { deleteError = error; });
    ASSERT_TRUE(pumpUntil([&] { return !deleteError; }));
    EXPECT_EQ(events->deleted, (std::vector<std::int64_t>{sent.message->messageId}));

    auto audio = image;
    audio.mimeType = "audio";
    audio.fileName = "../../voice.m4a";
    Sent refused;
    client->sendFileMessage(*channel, audio, into(refused));
    ASSERT_TRUE(pumpUntil([&] { return refused.done; }));
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code(), 400);
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(refused.message->sendingStatus, ChatSendingStatus::failed);
    EXPECT_EQ(events->updated.back().sendingStatus, ChatSendingStatus::failed);
}

TEST_F(HttpChatClientTest, OpensOneDirectChannelPerMemberAndKeepsItsSettings) {
    connectDemo();
    services::ChatGroupChannelCreateParams params;
    params.isDistinct = true;
    params.customType = "OneToOneGroup";
    params.name = "GC_1TO1_3_173";
    params.userIds = {"3", "173"};
    std::vector<ChatGroupChannelPtr> made;
    for (int i = 0; i < 2; ++i) {
        bool done = false;
        client->createGroupChannel(params, [&](const ChatGroupChannelPtr& channel, const Error& error) {
            EXPECT_FALSE(error);
            made.push_back(channel);
            done = true;
        });
        ASSERT_TRUE(pumpUntil([&] { return done; }));
    }
    ASSERT_TRUE(made[0] && made[1]);
    EXPECT_EQ(made[0]->channelURL, made[1]->channelURL);
    EXPECT_EQ(made[0]->members.size(), 2u);

    std::optional<std::vector<ChatGroupChannelPtr>> shared;
    client->loadGroupChannels({{"3", "173"}, 20}, [&](const auto& channels, const Error&) { shared = channels; });
    ASSERT_TRUE(pumpUntil([&] { return shared.has_value(); }));
    EXPECT_EQ(shared->size(), 2u);

    Error muted = fnd::Error("pending", 0), blocked = fnd::Error("pending", 0);
    client->setMyPushTriggerOption(*made[0], services::ChatPushTriggerOption::off, [&](const Error& error) { muted = error; });
    client->blockUser("173", [&](const Error& error) { blocked = error; });
    ASSERT_TRUE(pumpUntil([&] { return !muted && !blocked; }));
    auto again = channelNamed(made[0]->channelURL);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->myPushTriggerOption, services::ChatPushTriggerOption::off);
    EXPECT_TRUE(again->members[1].isBlockedByMe);

    Error missing;
    bool done = false;
    client->getGroupChannel("league-8", [&](const ChatGroupChannelPtr& channel, const Error& error) {
        EXPECT_FALSE(channel);
        missing = error;
        done = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->code(), 404);
}

} // namespace
} // namespace drovo::test
