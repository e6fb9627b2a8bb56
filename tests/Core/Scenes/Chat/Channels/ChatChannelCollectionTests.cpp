// The group-channel collection manager and the channels repository over the
// chat service fake: runs that load every page and publish once, change
// events, and the repository's filter, order and lookups.
#include <gtest/gtest.h>

#include "Core/Scenes/Chat/Channels/ChatChannelsListSendbirdRepository.hpp"
#include "Core/Scenes/Chat/Channels/ChatGroupChannelCollectionManager.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

using Channels = ChatGroupChannelCollectionManager::Channels;

// Seed and script the chat fake before start(), because the manager asks for its collection as
// soon as it is made. `published` records the whole list of each publication, so its size counts
// publications and its last entry is the latest list.
class ChatCollectionTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        signInChatUser();
    }
    // The subscription goes first, since its callback writes to `published` through this fixture;
    // then the manager, which gives up its collection while the base fixture is still up.
    void TearDown() override {
        bag = rx::DisposeBag();
        manager.reset();
        ChatTest::TearDown();
    }
    static Channels collectionChannels(int count, const std::string& prefix = "c") {
        Channels out;
        for (int i = 0; i < count; ++i) out.push_back(chatChannel(prefix + std::to_string(i), "OpenLeagueGroup"));
        return out;
    }
    // Subscribing delivers the relay's current value at once. Clearing it lets the tests count
    // from zero: after a single run `published.size()` is 1, not 2.
    void start() {
        manager = ChatGroupChannelCollectionManager::make();
        manager->channelsBehaviorRelay()
            .asObservable()
            .subscribe([this](const Channels& c) { published.push_back(c); })
            .disposed(bag);
        published.clear(); // the relay's first value
    }
    static std::vector<std::string> urls(const Channels& channels) {
        std::vector<std::string> out;
        for (const auto& c : channels) out.push_back(c->channelURL);
        return out;
    }

    std::shared_ptr<ChatGroupChannelCollectionManager> manager;
    std::vector<Channels> published;
    rx::DisposeBag bag;
    // The manager's log lines so far, one after the other.
    std::string logText() const {
        std::string all;
        for (const auto& line : crash->lines()) all += line + "\n";
        return all;
    }
};

// 120 channels at 50 a page take three loads, at offsets 0, 50 and 100, the last bringing 20. Only
// when the third is in does the list go out, whole.
TEST_F(ChatCollectionTest, ARunLoadsEveryPageAndPublishesOnce) {
    chat->seedChannels(collectionChannels(120));
    start();
    ASSERT_EQ(chat->collectionCalls().size(), 1u);
    const auto query = chat->collectionCalls()[0];
    EXPECT_TRUE(query.includeEmpty && query.includeMemberList && query.includeMetaData && query.includeFrozen);
    EXPECT_EQ(query.limit, 50u);

    // Two levels of optional keep two questions apart: the outer one is set once the completion
    // has run, the inner one holds its error. Success leaves the outer set and the inner empty; a
    // completion that was not called leaves the outer empty.
    std::optional<std::optional<fnd::Error>> outcome;
    manager->loadChannels([&](const std::optional<fnd::Error>& error) { outcome = error; });
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    ASSERT_EQ(published.size(), 1u) << "nothing between the pages";
    EXPECT_EQ(published[0].size(), 120u);
    EXPECT_EQ(published[0][119]->channelURL, "url-c119") << "collection order";
    auto calls = chat->loadMoreCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].offset, 50u);
    EXPECT_EQ(calls[2].offset, 100u);

    manager->loadChannels();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(published.size(), 1u) << "a second run finds no page and publishes nothing";
    EXPECT_EQ(manager->channelsBehaviorRelay().value().size(), 120u);
}

// Additions go to the end, an update replaces the first channel with its URL, and a deletion
// removes by URL. They differ on a URL that is not in the list: the update publishes nothing for
// it, the deletion publishes the unchanged list.
TEST_F(ChatCollectionTest, EventsChangeTheListAndPublishEachTime) {
    auto seeded = collectionChannels(3);
    // The twin takes c1's URL, so the list has that URL at index 1 and index 3, and the update
    // below has to choose between them.
    auto twin = chatChannel("twin", "OpenLeagueGroup");
    twin->channelURL = "url-c1";
    seeded.push_back(twin);
    chat->seedChannels(seeded);
    start();
    manager->loadChannels();
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(published.size(), 1u);

    chat->raiseChannelsAdded({chatChannel("new", "OneToOneGroup")});
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(urls(published.back()), (std::vector<std::string>{"url-c0", "url-c1", "url-c2", "url-c1", "url-new"}));

    auto renamed = chatChannel("c1", "OpenLeagueGroup");
    renamed->name = "renamed";
    chat->raiseChannelsUpdated({renamed, chatChannel("unknown", "OpenLeagueGroup")});
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(published.size(), 3u) << "one publication per replaced channel";
    EXPECT_EQ(published.back()[1]->name, "renamed");
    EXPECT_EQ(published.back()[3]->name, "twin") << "only the first of the URL";

    chat->raiseChannelsDeleted({"url-nothing"});
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(published.size(), 4u) << "an unknown URL republishes the list";
    EXPECT_EQ(published.back().size(), 5u);
    chat->raiseChannelsDeleted({"url-c0", "url-new"});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(urls(published.back()), (std::vector<std::string>{"url-c1", "url-c2", "url-c1"}));
    EXPECT_NE(logText().find("[ChatGroupChannelCollectionManager] **** Channels added [\"new\"] from event"), std::string::npos)
        << logText();
}

// With loads held, the test decides when each page arrives. Of the 60 channels the first 50 come
// in, the event is raised while the second load is pending, and the empty answer ends the run, so
// the last 10 never arrive.
TEST_F(ChatCollectionTest, EventsDuringARunWaitAndAnEmptyPageEndsIt) {
    chat->seedChannels(collectionChannels(60));
    chat->holdLoadMore(true);
    start();
    manager->loadChannels();
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(chat->heldLoadMores().releaseNext({}));
    dispatch::TestMode::runUntilIdle();
    chat->raiseChannelsAdded({chatChannel("during", "OpenLeagueGroup")});
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(published.empty()) << "the event waits for the run";
    // The collection still reports a page; this one comes back empty.
    ASSERT_TRUE(chat->heldLoadMores().releaseNext({Channels{}, std::nullopt}));
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0].size(), 50u) << "what the run gathered";
    EXPECT_EQ(published[1].size(), 51u) << "then the event, on top of it";
    EXPECT_EQ(published[1].back()->channelURL, "url-during");
}

// The service's error reaches the completion with its domain unchanged, and no partial or empty
// list is published in its place.
TEST_F(ChatCollectionTest, AFailedPageFailsTheRunAndPublishesNothing) {
    chat->seedChannels(collectionChannels(10));
    chat->scriptLoadMoreError(fnd::Error("Chat.Server", 500));
    start();
    std::optional<fnd::Error> failure;
    manager->loadChannels([&](const std::optional<fnd::Error>& error) { failure = error; });
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->domain(), "Chat.Server");
    EXPECT_TRUE(published.empty());
}

TEST_F(ChatCollectionTest, WithoutACollectionThePageFails) {
    chat->setRefusesCollections(true);
    start();
    std::optional<fnd::Error> failure;
    // A single page reports the missing collection through its Result, as an error of code 0; the
    // full run after it must not publish an empty list.
    manager->loadChannelPage([&](const fnd::Result<Channels>& page) {
        if (page.isFailure()) failure = page.error();
    });
    manager->loadChannels();
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->domain(), "*** Missing collection");
    EXPECT_EQ(failure->code(), 0);
    EXPECT_TRUE(published.empty());
}

// The collection is live from the moment the manager is made, with no load needed, and goes with
// it. TearDown later resets a manager that is already null, which does nothing.
TEST_F(ChatCollectionTest, TheManagerDisposesItsCollectionWhenItGoes) {
    start();
    EXPECT_EQ(chat->liveCollectionCount(), 1u);
    bag = rx::DisposeBag();
    manager.reset();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(chat->liveCollectionCount(), 0u);
}

// These tests never call start(), so the inherited manager stays null and `published` empty; each
// makes its own repository and reads the list through it.
class ChatRepositoryTest : public ChatCollectionTest {
protected:
    std::shared_ptr<services::ChatGroupChannel> withMessage(const std::string& key, const char* type, std::int64_t at) {
        auto c = chatChannel(key, type);
        c->lastMessage = chatMessage(at, at, std::string("other"));
        return c;
    }
    std::vector<std::string> names(const std::vector<ChatChannel>& channels) {
        std::vector<std::string> out;
        for (const auto& c : channels) out.push_back(c.name);
        return out;
    }
};

// Broadcast channels lead whatever their age: flash (900) and news (500) come before new (3000)
// and old (1000). Within each part newer messages go first, and channels without a message follow
// by name. Capitals sort before small letters, hence Untyped, Zeta, alfa.
TEST_F(ChatRepositoryTest, ChannelsAreFilteredAndOrdered) {
    // An empty custom type drops the channel, while a missing one, as in Untyped below, keeps it.
    auto empty = chatChannel("dropped", "");
    auto untyped = chatChannel("Untyped", std::nullopt);
    chat->seedChannels({chatChannel("alfa", "OpenLeagueGroup"), withMessage("old", "OpenLeagueGroup", 1000), empty,
                        withMessage("news", "BroadcastGroup", 500), chatChannel("Zeta", "PrivateLeagueGroup"),
                        withMessage("new", "PrivateLeagueGroup", 3000), untyped, withMessage("flash", "BroadcastGroup", 900),
                        chatChannel("alfa", "PrivateLeagueGroup")});
    auto repository = ChatChannelsListSendbirdRepository::make();
    EXPECT_TRUE(repository->channels().value().empty()) << "before the first publication";
    repository->loadChannels();
    dispatch::TestMode::runUntilIdle();
    auto list = repository->channels().value();
    EXPECT_EQ(names(list), (std::vector<std::string>{"flash", "news", "new", "old", "Untyped", "Zeta", "alfa", "alfa"}));
    EXPECT_EQ(list[6].id, "id-alfa");
    EXPECT_EQ(list[6].channelType, ChatChannelType::league);

    // NFC: a composed and a decomposed "é" sort as the same text.
    std::vector<ChatChannel> accents(3);
    accents[0].name = "e\xCC\x81z"; // e + combining acute, then z
    // The literal is split because a hex escape takes in every hex digit that follows: written
    // together, the a would become part of \xA9. The z above is no hex digit and needs no split.
    accents[1].name =
        "\xC3\xA9"
        "a"; // é, then a
    accents[2].name = "f";
    // Compared byte by byte the decomposed name would come first, as its plain e is below f.
    // Composed, both accented names start with é, which is above f, and a before z settles the
    // rest. The names come back in the form they had.
    EXPECT_EQ(names(ChatChannelsListSendbirdRepository::sortedChannels(accents)), (std::vector<std::string>{"f",
                                                                                                            "\xC3\xA9"
                                                                                                            "a",
                                                                                                            "e\xCC\x81z"}));
}

TEST_F(ChatRepositoryTest, LookupsByIdentifierAndTheCurrentUser) {
    // Both channels get the id id-same, which leaves only their order in the collection to decide
    // the lookup.
    auto first = chatChannel("same", "OpenLeagueGroup");
    auto second = chatChannel("same", "OneToOneGroup");
    chat->seedChannels({first, second});
    auto repository = ChatChannelsListSendbirdRepository::make();
    // Starts non-null, so that a null afterwards proves the callback ran and found nothing.
    ChatChannelInterfacePtr found = std::make_shared<ChatChannel>();
    repository->retrieveChannel("id-same", [&](ChatChannelInterfacePtr c) { found = c; });
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(found) << "nothing before the manager's first list";
    repository->loadChannels();
    dispatch::TestMode::runUntilIdle();
    repository->retrieveChannel("id-same", [&](ChatChannelInterfacePtr c) { found = c; });
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(found);
    EXPECT_EQ(asGroupChannel(*found), first) << "the first in collection order";

    std::optional<ChatChannelsRepository::UserInformation> info;
    // No queue is run between the call and the check, so the callback has to come before the call
    // returns.
    repository->retrieveCurrentUserInformation([&](const auto& result) { info = result.value(); });
    ASSERT_TRUE(info) << "answered before returning";
    EXPECT_EQ(info->second, "Me");
    chat->setCurrentUser(std::nullopt);
    std::optional<fnd::Error> failure;
    repository->retrieveCurrentUserInformation([&](const auto& result) { failure = result.error(); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(chatError(*failure), ChatError::userNotFound);
    EXPECT_TRUE(logged("[ChatChannelsListSendbirdRepository] Failed to retrieve user infos for Profile"));
}

} // namespace
} // namespace drovo::test
