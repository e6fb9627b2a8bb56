// The chat service fake under the chat screens: seeded users and channels,
// paged collections with scripted or held loads, events that reach live
// collections only, profile and metadata updates, and the program binding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ServiceTestSupport.hpp"
#include "Platform/Services/LogFileChatClient.hpp"
#include "Platform/Services/RecordingChatClient.hpp"
#include "Platform/Services/ServiceError.hpp"

namespace {

using drovo::test::ServiceTest;
using services::ChatGroupChannelPtr;
using services::RecordingChatClient;

// Drives the chat clients through their callbacks and compares what those callbacks heard. Calls
// on the recording client queue their completions and events instead of running them inline, so
// its tests make a call, run drain() and only then check. Outcomes are scripted before the call,
// or held and released by the test in an order it picks. The channel builders give id, URL and
// name the same index, so "url-1" in a later delete or lookup means the channel built with index
// 1.
ChatGroupChannelPtr fakeChannel(int index) {
    auto channel = std::make_shared<services::ChatGroupChannel>();
    channel->id = "id-" + std::to_string(index);
    channel->channelURL = "url-" + std::to_string(index);
    channel->name = "Canale " + std::to_string(index);
    return channel;
}

// Indices run from 0 to count - 1, so a count of 3 gives url-0 to url-2 and a count of 0 gives an
// empty list.
std::vector<ChatGroupChannelPtr> fakeChannels(int count) {
    std::vector<ChatGroupChannelPtr> out;
    for (int i = 0; i < count; ++i) out.push_back(fakeChannel(i));
    return out;
}

// Turns each event into one line of kind, list size and source, so a single vector comparison
// checks order, counts and source together. Two channels updated from "sync" become "updated 2
// sync"; which channels they were is not recorded.
struct FakeEvents : services::ChatGroupChannelCollectionDelegate {
    std::vector<std::string> heard;
    void channelsAdded(const services::ChatCollectionEventContext& c, const std::vector<ChatGroupChannelPtr>& list) override {
        heard.push_back("added " + std::to_string(list.size()) + " " + c.source);
    }
    void channelsUpdated(const services::ChatCollectionEventContext& c, const std::vector<ChatGroupChannelPtr>& list) override {
        heard.push_back("updated " + std::to_string(list.size()) + " " + c.source);
    }
    void channelsDeleted(const services::ChatCollectionEventContext& c, const std::vector<std::string>& urls) override {
        heard.push_back("deleted " + std::to_string(urls.size()) + " " + c.source);
    }
};

class ChatServiceFake : public ServiceTest {
protected:
    // gtest builds a new fixture object for each test, so seeds, scripts and recorded calls do not
    // carry over from one test to the next.
    std::shared_ptr<RecordingChatClient> chat = std::make_shared<RecordingChatClient>();

    services::ChatGroupChannelListQueryParams pageOf(std::size_t limit) {
        services::ChatGroupChannelListQueryParams params;
        params.limit = limit;
        return params;
    }
    // Loads one page; answers the sizes heard (or -1 for an error) and how often.
    std::vector<long> load(const std::shared_ptr<services::ChatGroupChannelCollection>& collection) {
        // Shared with the callback because a held load may be answered after load() has returned;
        // a reference to a local vector would dangle by then.
        auto heard = std::make_shared<std::vector<long>>();
        collection->loadMore([heard, queue = chat->queue()](const std::optional<std::vector<ChatGroupChannelPtr>>& page,
                                                            const std::optional<fnd::Error>& error) {
            EXPECT_TRUE(queue->isCurrent());
            // An answer with neither page nor error counts as 0, the same as an empty page.
            heard->push_back(error ? -1 : static_cast<long>(page ? page->size() : 0));
        });
        EXPECT_TRUE(heard->empty()) << "never inline";
        drain();
        // Returns a copy, so an answer that arrives after this drain never shows in the caller's
        // result. An empty result means the load has not been answered yet.
        return *heard;
    }
};

TEST_F(ChatServiceFake, CollectionsPageThroughTheSeededChannelsInOrder) {
    chat->seedChannels(fakeChannels(120));
    auto collection = chat->createGroupChannelCollection(pageOf(50));
    ASSERT_TRUE(collection);
    std::vector<long> sizes;
    // Ends only if hasNext() turns false after the last page: 120 channels in pages of 50 load
    // from offsets 0, 50 and 100, and the third page holds the remaining 20.
    while (collection->hasNext())
        for (auto size : load(collection)) sizes.push_back(size);
    EXPECT_EQ(sizes, (std::vector<long>{50, 50, 20}));
    EXPECT_EQ(chat->collectionCalls().front().limit, 50u);
    auto calls = chat->loadMoreCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].offset, 100u);

    auto second = chat->createGroupChannelCollection(pageOf(50));
    EXPECT_TRUE(second->hasNext()) << "each collection has its own position";
    // A refusal shows as a null collection, not as an error passed to a callback.
    chat->setRefusesCollections(true);
    EXPECT_FALSE(chat->createGroupChannelCollection(pageOf(50)));
}

TEST_F(ChatServiceFake, PageLoadsAnswerScriptedErrorsOrWaitForTheTest) {
    chat->seedChannels(fakeChannels(3));
    auto collection = chat->createGroupChannelCollection(pageOf(2));
    chat->scriptLoadMoreError(services::ServiceError::notAvailable("Chat"));
    EXPECT_EQ(load(collection), std::vector<long>{-1});
    EXPECT_TRUE(collection->hasNext()) << "a failed page does not move on";
    chat->scriptLoadMoreError(std::nullopt);

    chat->holdLoadMore(true);
    EXPECT_TRUE(load(collection).empty()) << "held";
    std::vector<long> heard;
    // Becomes the second held load, at index 1; the one made through load() above waits at index
    // 0. The page is read without a check, so an answer without an error must carry a page.
    collection->loadMore([&](const auto& page, const auto& error) { heard.push_back(error ? -1 : (long)page->size()); });
    ASSERT_EQ(chat->heldLoadMores().pendingCount(), 2u);
    // Answers the later load first, which shows that held loads need not be released in the order
    // they were made.
    EXPECT_TRUE(chat->heldLoadMores().release(1, RecordingChatClient::LoadMoreAnswer{std::vector<ChatGroupChannelPtr>{}, {}}));
    drain();
    EXPECT_EQ(heard, std::vector<long>{0}) << "an empty page as the test chose";
    EXPECT_FALSE(chat->heldLoadMores().release(1, {})) << "answered once";
    // Answers the load still waiting from load(), whose callback writes to the vector it shares.
    EXPECT_TRUE(chat->heldLoadMores().releaseNext({}));
    drain();
    // One failed load and two held ones: calls are recorded whatever their outcome, and releasing
    // an answer adds none.
    EXPECT_EQ(chat->loadMoreCalls().size(), 3u);
}

TEST_F(ChatServiceFake, EventsReachOnlyLiveCollections) {
    auto events = std::make_shared<FakeEvents>();
    auto live = chat->createGroupChannelCollection(pageOf(50));
    live->setDelegate(events);
    auto disposedEvents = std::make_shared<FakeEvents>();
    auto disposed = chat->createGroupChannelCollection(pageOf(50));
    disposed->setDelegate(disposedEvents);
    disposed->dispose();
    auto releasedEvents = std::make_shared<FakeEvents>();
    {
        // The only handle goes at the end of this block, so this collection drops out of the live
        // count without a dispose().
        auto released = chat->createGroupChannelCollection(pageOf(50));
        released->setDelegate(releasedEvents);
    }
    EXPECT_EQ(chat->liveCollectionCount(), 1u);

    chat->raiseChannelsAdded({fakeChannel(1)});
    // Names its source; the other two raises leave it out and are heard with the source "event".
    chat->raiseChannelsUpdated({fakeChannel(1), fakeChannel(2)}, "sync");
    chat->raiseChannelsDeleted({"url-1"});
    EXPECT_TRUE(events->heard.empty()) << "delivered on the callback queue, later";
    drain();
    EXPECT_EQ(events->heard, (std::vector<std::string>{"added 1 event", "updated 2 sync", "deleted 1 event"}));
    EXPECT_TRUE(disposedEvents->heard.empty());
    EXPECT_TRUE(releasedEvents->heard.empty());
    // Disposing also ends paging, so a loop on hasNext() stops.
    EXPECT_FALSE(disposed->hasNext());

    chat->raiseChannelsAdded({fakeChannel(3)});
    // The event is already queued here, so liveness has to be checked at delivery. A check made
    // only when the event was raised would let a fourth line through.
    live->dispose();
    drain();
    EXPECT_EQ(events->heard.size(), 3u) << "disposed before delivery hears nothing";
}

TEST_F(ChatServiceFake, ConnectionsMakeTheSeededUserCurrent) {
    chat->seedUser(services::ChatUser{"12", "Mario", "https://img/m.png", {{"isProfileComplete", "true"}}});
    // An empty error scripts a successful connect.
    chat->scriptConnect(std::optional<fnd::Error>());
    std::optional<services::ChatUser> connected;
    chat->connect("12", std::string("t"), [&](const auto& user, const auto&) { connected = user; });
    drain();
    ASSERT_TRUE(connected);
    EXPECT_EQ(connected->nickname, "Mario");
    EXPECT_EQ(connected->metaData.at("isProfileComplete"), "true");

    chat->setConnectAnswersWithoutUser(true);
    // The expectations inside the callback prove nothing if it never runs, so this flag shows that
    // it did.
    bool answered = false;
    chat->connect("12", std::nullopt, [&](const auto& user, const auto& error) {
        answered = true;
        EXPECT_FALSE(user);
        EXPECT_FALSE(error);
    });
    drain();
    EXPECT_TRUE(answered);
    // An answer without a user leaves no current user, although the connect before it had
    // succeeded.
    EXPECT_FALSE(chat->currentUser());
}

TEST_F(ChatServiceFake, ProfileAndMetadataUpdatesApplyOnSuccessOnly) {
    chat->setCurrentUser(services::ChatUser{"12", "old", {}, {}});
    // A queue of the test's own, so the isCurrent() check below shows that completions follow
    // setCallbackQueue().
    auto queue = dispatch::Queue::makeSerial("test.chat.callbacks");
    chat->setCallbackQueue(queue);

    std::vector<std::string> answers;
    chat->updateCurrentUserInfo({std::string("Mario1"), fnd::Data{1, 2, 3}}, [&](const auto& error) {
        EXPECT_TRUE(queue->isCurrent());
        answers.push_back(error ? "info failed" : "info");
    });
    chat->updateCurrentUserMetaData({{"isProfileComplete", "true"}}, [&](const auto& metaData, const auto& error) {
        answers.push_back(error ? "meta failed" : "meta " + metaData->at("isProfileComplete"));
    });
    drain();
    EXPECT_TRUE(answers.empty()) << "unscripted updates wait for the test";
    ASSERT_EQ(chat->userInfoCalls().size(), 1u);
    EXPECT_EQ(chat->userInfoCalls()[0].profileImage, (fnd::Data{1, 2, 3}));

    // Info and metadata updates are held apart, so one can fail while the other still waits.
    EXPECT_TRUE(chat->heldUserInfoUpdates().releaseNext(services::ServiceError::notAvailable("Chat")));
    drain();
    EXPECT_EQ(chat->currentUser()->nickname, "old") << "a failure changes nothing";
    EXPECT_TRUE(chat->heldMetaDataUpdates().releaseNext(std::nullopt));
    drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"info failed", "meta true"}));
    EXPECT_EQ(chat->currentUser()->metaData.at("isProfileComplete"), "true");

    chat->scriptUpdateUserInfo(std::optional<fnd::Error>());
    // A null completion is accepted, and the update still applies.
    chat->updateCurrentUserInfo({std::string("Mario1"), std::nullopt}, nullptr);
    drain();
    EXPECT_EQ(chat->currentUser()->nickname, "Mario1");
    EXPECT_FALSE(chat->currentUser()->profileURL) << "no bytes, no new picture";

    chat->setCurrentUser(std::nullopt);
    // Success is scripted, yet the update below still ends in an error, because there is no user
    // to apply it to.
    chat->scriptUpdateMetaData(std::optional<fnd::Error>());
    std::optional<fnd::Error> failure;
    chat->updateCurrentUserMetaData({{"k", "v"}}, [&](const auto&, const auto& error) { failure = error; });
    drain();
    EXPECT_TRUE(failure) << "no current user to update";
}

TEST_F(ChatServiceFake, ReadMembersLeaveOutSenderAndCurrentUserUnlessAllAreAsked) {
    services::ChatGroupChannel channel;
    for (const char* id : {"me", "a", "b", "c"}) channel.members.push_back(services::ChatUser{id, id, {}, {}});
    // The message is from time 100. A receipt at exactly 100 counts as read, so "a" is in, while
    // "b" at 99 is out.
    channel.readReceipts = {{"me", 200}, {"a", 100}, {"b", 99}, {"c", 300}};
    services::ChatBaseMessage message;
    message.createdAt = 100;
    message.sender = services::ChatUser{"c", "c", {}, {}};
    auto ids = [](const std::vector<services::ChatUser>& users) {
        std::vector<std::string> out;
        for (const auto& user : users) out.push_back(user.userId);
        return out;
    };
    // "me" at 200 and "c" at 300 have read it too, but are left out as the current user and the
    // sender.
    EXPECT_EQ(ids(channel.readMembers(message, false, std::string("me"))), std::vector<std::string>{"a"});
    // The result follows the order of the members, and "b" stays out because asking for all lifts
    // only the two exclusions, not the time check.
    EXPECT_EQ(ids(channel.readMembers(message, true, std::string("me"))), (std::vector<std::string>{"me", "a", "c"}));
}

TEST_F(ChatServiceFake, TheProgramBindingAnswersNotAvailable) {
    services::LogFileChatClient client(logFile());
    auto collection = client.createGroupChannelCollection(pageOf(50));
    ASSERT_TRUE(collection);
    EXPECT_TRUE(collection->hasNext());
    std::vector<std::string> answers;
    collection->loadMore([&](const auto&, const auto& error) { answers.push_back(error ? error->domain() : "ok"); });
    client.updateCurrentUserInfo({std::string("Mario1"), std::nullopt},
                                 [&](const auto& error) { answers.push_back(error ? error->domain() : "ok"); });
    client.updateCurrentUserMetaData({{"isProfileComplete", "true"}},
                                     [&](const auto&, const auto& error) { answers.push_back(error ? error->domain() : "ok"); });
    drain();
    EXPECT_EQ(answers, (std::vector<std::string>(3, "Drovo.Services")));
    // Unlike the recording client, where a failed page can be loaded again, a failure here ends
    // paging, so a loop on hasNext() stops after one load.
    EXPECT_FALSE(collection->hasNext()) << "one attempt";
    // The expected text names the metadata key but not its value.
    EXPECT_NE(logText().find("chat: update current user metadata isProfileComplete (not available)"), std::string::npos);
}

TEST_F(ChatServiceFake, ChannelOperationsChangeTheSeedsAndCanBeHeld) {
    auto dm = std::make_shared<services::ChatGroupChannel>(*fakeChannel(1));
    dm->members = {services::ChatUser{"12"}, services::ChatUser{"34"}};
    chat->seedChannels({dm});
    std::vector<std::string> heard;
    services::ChatGroupChannelCreateParams params;
    // Listed in the reverse of the channel's member order, so the distinct match must not depend
    // on order.
    params.userIds = {"34", "12"};
    params.isDistinct = true;
    chat->createGroupChannel(params, [&](const ChatGroupChannelPtr& c, const auto&) { heard.push_back(c ? c->id : "none"); });
    // Changed before the first creation has been answered; that one still finds id-1, so a call
    // must settle its parameters when it is made.
    params.isDistinct = false;
    chat->createGroupChannel(params, [&](const ChatGroupChannelPtr& c, const auto&) { heard.push_back(c ? c->id : "none"); });
    EXPECT_TRUE(heard.empty()) << "never inline";
    drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"id-1", "created-1"})) << "distinct finds the channel of those members";

    chat->blockUser("34", [&](const auto& e) { heard.push_back(e ? "error" : "blocked"); });
    drain();
    // Looked up again because blocking puts a changed copy in the seeds; the dm pointer still
    // shows the channel as it was seeded.
    EXPECT_TRUE(chat->seededChannel("url-1")->members[1].isBlockedByMe);
    EXPECT_FALSE(dm->members[1].isBlockedByMe) << "earlier snapshots stay as they were";
    // Holds unblocking alone; the block above was answered by a plain drain().
    chat->holdChannelOperations(RecordingChatClient::ChannelOperation::unblock, true);
    chat->unblockUser("34", [&](const auto& e) { heard.push_back(e ? "error" : "unblocked"); });
    drain();
    EXPECT_EQ(heard.back(), "blocked") << "held";
    ASSERT_TRUE(chat->heldChannelOperations().releaseNext(fnd::Error("x", 1)));
    drain();
    EXPECT_EQ(heard.back(), "error");
    EXPECT_TRUE(chat->seededChannel("url-1")->members[1].isBlockedByMe) << "a failure changes nothing";
    // The call stays recorded although it ended in an error.
    EXPECT_EQ(chat->unblockCalls(), (std::vector<std::string>{"34"}));
}

} // namespace
