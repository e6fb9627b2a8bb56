// The conversation's data over the chat service fake: the message
// collection (start point, paging both ways, events, restarts) and the
// repository's sends as the service receives them.
#include <gtest/gtest.h>

#include "Core/Scenes/Chat/Conversation/ChatMessageCollectionManager.hpp"
#include "Core/Scenes/Chat/Conversation/ChatMessagesSendbirdRepository.hpp"
#include "Core/Scenes/Chat/Conversation/ConversationTestSupport.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Bitmap.hpp"

namespace drovo::test {
namespace {

using Messages = ChatMessageCollectionManager::Messages;

// Runs the collection manager against the service's scripted conversations. What the fake holds,
// delays or fails is set first, the manager is then started, and the queue is run until idle
// before anything is read. `published` keeps each list the manager emitted, so tests can tell a
// list that changed from one that was merely sent again.
class ChatMessageCollectionTest : public ConversationTest {
protected:
    void TearDown() override {
        // The subscription writes into this fixture, so it ends first; the manager then disposes
        // of its collection while the fake is still installed.
        bag = rx::DisposeBag();
        manager.reset();
        ConversationTest::TearDown();
    }
    // Needs a group made beforehand. It subscribes before the collection starts, so `published`
    // also sees what the start itself emits.
    void make() {
        manager = ChatMessageCollectionManager::make(channelHandle());
        manager->messagesSubject().asObservable().subscribe([this](const Messages& m) { published.push_back(m); }).disposed(bag);
    }
    services::RecordingChatMessages& fake() { return chat->conversations(); }

    std::shared_ptr<ChatMessageCollectionManager> manager;
    std::vector<Messages> published;
    rx::DisposeBag bag;
};

TEST_F(ChatMessageCollectionTest, StartsAfterTheLastReadPointWithTheConversationsParameters) {
    // A negative last read point becomes a start at 0 and gives both messages. The other point,
    // 05:00, lies between them, so only message 2 at 10:00 is loaded.
    for (std::int64_t lastRead : {std::int64_t{-1}, at(2024, 3, 1, 5)}) {
        makeGroup("OpenLeagueGroup", lastRead);
        fake().seedMessages("url-g", {incoming(1, at(2024, 3, 1)), incoming(2, at(2024, 3, 1, 10))});
        make();
        // The outer optional tells whether the callback ran, the inner one whether it brought an
        // error. A single optional could not tell success from silence.
        std::optional<std::optional<fnd::Error>> outcome;
        manager->startCollection([&outcome](const std::optional<fnd::Error>& e) { outcome = e; });
        dispatch::TestMode::runUntilIdle();
        ASSERT_TRUE(outcome.has_value());
        EXPECT_FALSE(outcome->has_value());
        const auto call = fake().collectionCalls().back();
        EXPECT_EQ(call.startingPoint, lastRead < 0 ? 0 : lastRead);
        EXPECT_FALSE(call.params.reverse);
        EXPECT_FALSE(call.params.inclusive);
        EXPECT_TRUE(call.params.includeMetaArray);
        EXPECT_FALSE(call.params.includeReactions);
        // The start asks for nothing older than its starting point; older messages come only
        // through loadPreviousPage.
        EXPECT_EQ(call.params.previousResultSize, 0);
        EXPECT_EQ(ids(manager->messages()), lastRead < 0 ? std::vector<std::int64_t>({1, 2}) : std::vector<std::int64_t>({2}));
        published.clear();
        // Ends this round's subscription, because the next round makes another manager that writes
        // to the same list.
        bag = rx::DisposeBag();
    }
}

TEST_F(ChatMessageCollectionTest, OlderPagesGoInFrontAndNewerOnesAtTheEndOneLoadAtATime) {
    // The last read point is exactly the time of message 2. The start is not inclusive, so with
    // pages of 2 the first list is 3 and 4, leaving 1 and 2 on the older side and 5 on the newer
    // one.
    makeGroup("OpenLeagueGroup", at(2024, 3, 1, 1));
    const auto a = incoming(1, at(2024, 3, 1)), b = incoming(2, at(2024, 3, 1, 1)), c = incoming(3, at(2024, 3, 1, 2)),
               d = incoming(4, at(2024, 3, 1, 3)), e = incoming(5, at(2024, 3, 1, 4));
    fake().seedMessages("url-g", {a, b, c, d, e});
    fake().setPageSize(2);
    make();
    manager->startCollection();
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(ids(manager->messages()), (std::vector<std::int64_t>{3, 4}));

    // With the answer held, the first request stays in progress. The two calls after it are
    // dropped, not queued: once the page is released only 1 and 2 have been added, and message 5
    // needs a new call.
    fake().holdPages(true);
    manager->loadPreviousPage();
    manager->loadPreviousPage();
    manager->loadNextPage();
    EXPECT_TRUE(manager->isLoading());
    EXPECT_EQ(fake().pageCalls().size(), 1u) << "a page request while one runs does nothing";
    fake().heldPages().releaseNext({});
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(manager->isLoading());
    EXPECT_EQ(ids(manager->messages()), (std::vector<std::int64_t>{1, 2, 3, 4}));

    fake().holdPages(false);
    manager->loadNextPage();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(ids(manager->messages()), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ids(published.back()), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    // Nothing more either way: no request at all.
    const auto calls = fake().pageCalls().size();
    manager->loadPreviousPage();
    manager->loadNextPage();
    EXPECT_EQ(fake().pageCalls().size(), calls);

    // A failed page changes nothing and lets the next trigger try again.
    fake().seedMessages("url-g", {a, b, c, d, e, incoming(6, at(2024, 3, 1, 9))});
    fake().scriptPageError(fnd::Error("net", 1));
    const auto before = published.size();
    manager->loadNextPage();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(published.size(), before);
    // A failure has to clear the loading state too, or each later page request would be ignored as
    // if one were still running.
    EXPECT_FALSE(manager->isLoading());
}

TEST_F(ChatMessageCollectionTest, EventsChangeTheListAndEachChangePublishesIt) {
    makeGroup();
    fake().seedMessages("url-g", {incoming(1, at(2024, 3, 1)), incoming(2, at(2024, 3, 1, 1))});
    make();
    manager->startCollection();
    dispatch::TestMode::runUntilIdle();
    published.clear();

    fake().raiseMessagesAdded("url-g", {incoming(3, at(2024, 3, 1, 2))});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(ids(published.back()), (std::vector<std::int64_t>{1, 2, 3}));

    // Updates match by request identifier, whatever the message identifier.
    auto edited = incoming(77, at(2024, 3, 1, 1), "modificato");
    // The edited message has identifier 77 but the request identifier of message 2, so it takes
    // that place in the list: 1, 77, 3.
    edited.requestId = "req-2";
    auto stray = incoming(9, 0);
    stray.requestId = "nobody";
    fake().raiseMessagesUpdated("url-g", {edited});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(ids(manager->messages()), (std::vector<std::int64_t>{1, 77, 3}));
    EXPECT_EQ(manager->messages()[1].message, "modificato");
    const auto afterUpdate = published.size();
    // Compared by count, because a repeated publication of the same list would look the same in
    // its contents.
    fake().raiseMessagesUpdated("url-g", {stray});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(published.size(), afterUpdate) << "an update without a match publishes nothing";

    // The first event removes message 1 and passes over 404; the second matches nothing. Unlike an
    // update, a deletion publishes the list even without a match.
    fake().raiseMessagesDeleted("url-g", {incoming(1, 0), incoming(404, 0)});
    fake().raiseMessagesDeleted("url-g", {incoming(505, 0)});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(ids(manager->messages()), (std::vector<std::int64_t>{77, 3}));
    EXPECT_EQ(ids(published.back()), (std::vector<std::int64_t>{77, 3})) << "unknown ids publish the list unchanged";

    std::vector<ChatGroupProperties> updates;
    manager->groupPropertyToUpdateRelay()
        .asObservable()
        .subscribe([&updates](const ChatGroupProperties& p) { updates.push_back(p); })
        .disposed(bag);
    // A copy with the same identifiers, so the event is recognised as this channel's while the
    // fixture's group keeps its old name.
    auto renamed = std::make_shared<services::ChatGroupChannel>(*group);
    renamed->name = "Nuovo nome";
    fake().raiseChannelUpdated(renamed);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].title, "Nuovo nome");
    EXPECT_EQ(updates[0].channelId, "id-g");
}

TEST_F(ChatMessageCollectionTest, ANewCollectionDisposesOfTheOldOneAndAHugeGapRestarts) {
    makeGroup();
    fake().seedMessages("url-g", {incoming(1, at(2024, 3, 1))});
    make();
    manager->startCollection();
    // The second start comes before the first has answered. Both reach the service, which explains
    // the 2 calls, but the first collection is disposed of, so only one is live.
    manager->startCollection();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(fake().collectionCalls().size(), 2u);
    EXPECT_EQ(fake().liveCollectionCount(), 1u);
    fake().raiseMessagesAdded("url-g", {incoming(2, at(2024, 3, 1, 1))});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(ids(manager->messages()), (std::vector<std::int64_t>{1, 2})) << "the old collection's events would add it twice";

    fake().seedMessages("url-g", {incoming(1, at(2024, 3, 1)), incoming(5, at(2024, 3, 2))});
    // The gap makes the manager start again by itself, the third call. The list becomes what the
    // server now has, 1 and 5, so message 2 disappears with the old collection.
    fake().raiseHugeGap("url-g");
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(fake().collectionCalls().size(), 3u);
    EXPECT_EQ(fake().liveCollectionCount(), 1u);
    EXPECT_EQ(ids(manager->messages()), (std::vector<std::int64_t>{1, 5}));

    // No queue is run between this and the check: disposal happens in the destructor, and the
    // subscription still in the bag does not keep the manager alive.
    manager.reset();
    EXPECT_EQ(fake().liveCollectionCount(), 0u) << "the manager disposes of its collection when it goes";
}

TEST_F(ChatMessageCollectionTest, AFailedServerStartPublishesTheCachedMessagesAndNoGroupChannelHasNoCollection) {
    makeGroup();
    fake().seedCachedMessages("url-g", {incoming(8, at(2024, 3, 1))});
    fake().scriptStartError(fnd::Error("offline", 3));
    make();
    std::optional<fnd::Error> failure;
    // Both things happen on a failed start: the cached list is published, and the callback still
    // gets the server's error.
    manager->startCollection([&failure](const std::optional<fnd::Error>& e) { failure = e; });
    dispatch::TestMode::runUntilIdle();
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(ids(published.back()), (std::vector<std::int64_t>{8}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->domain(), "offline");

    // A channel that gives only an identifier, with no group behind it, so the manager has nothing
    // to build a collection from.
    struct NotAGroup : ChatChannelInterface {
        std::string identifier() const override { return "x"; }
    };
    auto plain = ChatMessageCollectionManager::make(std::make_shared<NotAGroup>());
    std::optional<fnd::Error> missing;
    plain->startCollection([&missing](const std::optional<fnd::Error>& e) { missing = e; });
    // Checked without running the queue: the error comes back inside the call. The paging and read
    // calls after it do nothing and never reach the service.
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->domain(), "*** Missing collection");
    EXPECT_EQ(missing->code(), 0);
    plain->loadPreviousPage();
    plain->markAsRead();
    EXPECT_TRUE(fake().markAsReadCalls().empty());
}

// The cache shows while the server is awaited; a server part that fails then
// keeps the list as the events left it, one that answers replaces it; a
// restart's cache does not hide what is shown.
TEST_F(ChatMessageCollectionTest, TheCacheShowsAtOnceAndAFailedServerPartKeepsTheListAsTheEventsLeftIt) {
    makeGroup();
    fake().seedCachedMessages("url-g", {mine(8, at(2024, 3, 1))});
    fake().seedMessages("url-g", {incoming(1, at(2024, 2, 28)), mine(8, at(2024, 3, 1))});
    // Holds the server's part of the start, so the cached part can be seen on its own.
    fake().holdStarts(true);
    make();
    manager->startCollection();
    dispatch::TestMode::runUntilIdle();
    ASSERT_FALSE(published.empty()) << "the cache before the server answers";
    EXPECT_EQ(ids(published.back()), (std::vector<std::int64_t>{8}));
    // Message 9 comes in between cache and server answer. It is not in the cache, so falling back
    // to the cached list after the failure would lose it.
    fake().raiseMessagesAdded("url-g", {mine(9, at(2024, 3, 1, 1))});
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(fake().heldStarts().releaseNext(fnd::Error("offline", 3)));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(ids(published.back()), (std::vector<std::int64_t>{8, 9})) << "a message added meanwhile stays";

    // A restart: its cache hides nothing of the list; its server part replaces it.
    fake().raiseHugeGap("url-g");
    dispatch::TestMode::runUntilIdle();
    // The restart's cache still has only message 8. Publishing it would take 9 off the screen, so
    // the current list stays until the server answers.
    EXPECT_EQ(ids(manager->messages()), (std::vector<std::int64_t>{8, 9}));
    ASSERT_TRUE(fake().heldStarts().releaseNext(std::nullopt));
    dispatch::TestMode::runUntilIdle();
    // The server's list is 1 and 8 and replaces everything, so 9 goes: events are kept only over a
    // failed answer, not over a successful one.
    EXPECT_EQ(ids(published.back()), (std::vector<std::int64_t>{1, 8}));
}

// Sends through the repository and reads back what the service received, payload included. A
// failed send arrives as an element that holds the error, and the stream then completes; it never
// ends in a stream error. `run` relies on this and fails the test otherwise.
class ChatMessagesRepositoryTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        makeGroup();
        repository = ChatMessagesSendbirdRepository::make(channelHandle());
    }
    void TearDown() override {
        repository.reset();
        ConversationTest::TearDown();
    }
    // Subscribes, lets the service answer, and gives the one element.
    std::vector<ChatSendResult> run(const rx::Observable<ChatSendResult>& stream) {
        std::vector<ChatSendResult> out;
        bool completed = false;
        stream
            .subscribe([&out](const ChatSendResult& r) { out.push_back(r); },
                       [](const fnd::Error&) { ADD_FAILURE() << "never an error"; }, [&completed] { completed = true; })
            .disposed(bag);
        // The answer has to come while the queue runs, since completion is checked right after. A
        // send that is held must therefore be subscribed to by hand, as the pending test does.
        dispatch::TestMode::runUntilIdle();
        EXPECT_TRUE(completed);
        return out;
    }
    // An image of that size in points (a few pixels at a small scale).
    static ui::ImagePtr imageOf(double width, double height) {
        // 4000 by 3000 points become a bitmap of 40 by 30 pixels at scale 0.01. A side under 100
        // points would be cut to zero pixels.
        auto bitmap = std::make_shared<ui::Bitmap>(static_cast<int>(width / 100), static_cast<int>(height / 100));
        return ui::Image::withBitmap(bitmap, 0.01);
    }
    // Payloads are compared as parsed values, so the order of keys and the spacing do not matter.
    static fnd::Value json(const std::string& text) { return fnd::json::parse(text).value(); }

    std::shared_ptr<ChatMessagesSendbirdRepository> repository;
    rx::DisposeBag bag;
};

TEST_F(ChatMessagesRepositoryTest, AnImageWithItsCaptionLeavesAsAFileMessageWithItsThumbnail) {
    auto result = run(repository->sendImage(imageOf(4000, 3000), std::string("Ciao")));
    ASSERT_EQ(result.size(), 1u);
    // An element without a value means the message was sent; a value is the error.
    EXPECT_FALSE(result[0].has_value());
    auto calls = chat->conversations().sendCalls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(calls[0].file);
    const auto& file = *calls[0].file;
    EXPECT_EQ(file.mimeType, "image");
    EXPECT_EQ(file.customType, std::optional<std::string>("FileMessagePayload"));
    // The longer side goes from 4000 to 1000, a quarter, and the height follows from 3000 to 750.
    EXPECT_EQ(file.thumbnailSizes, (std::vector<services::ChatThumbnailSize>{{1000, 750}}));
    EXPECT_FALSE(file.fileName);
    EXPECT_FALSE(file.file.empty());
    EXPECT_EQ(json(file.data), json(R"({"type":1,"mediaCaption":"Ciao"})"));

    // An empty caption is left out of the payload altogether, not written as an empty string.
    run(repository->sendImage(imageOf(800, 600), std::string()));
    calls = chat->conversations().sendCalls();
    EXPECT_EQ(json(calls.back().file->data), json(R"({"type":1})"));
}

TEST_F(ChatMessagesRepositoryTest, ThumbnailsKeepTheLongerSideWithin1000Points) {
    // Both sides are multiplied by 1000 over the longer one, whichever that is: 3000 by 4000 gives
    // 750 by 1000. A longer side of exactly 1000 stays as it is, and smaller images are not
    // enlarged.
    const struct {
        double width, height, thumbWidth, thumbHeight;
    } cases[] = {{4000, 3000, 1000, 750},
                 {3000, 4000, 750, 1000},
                 {1000, 1000, 1000, 1000},
                 {800, 600, 800, 600},
                 {2000, 2000, 1000, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(ChatMessagesSendbirdRepository::thumbnailSize(c.width, c.height),
                  (services::ChatThumbnailSize{c.thumbWidth, c.thumbHeight}))
            << c.width << "x" << c.height;
}

TEST_F(ChatMessagesRepositoryTest, AVoiceMessageLeavesAsAnM4aFileWithItsLength) {
    // The length goes into the payload unchanged, and the bytes are sent as given. The payload's
    // type is 2 here, against 1 for images.
    run(repository->sendAudio(fnd::Data{1, 2, 3}, 2345));
    const auto calls = chat->conversations().sendCalls();
    ASSERT_EQ(calls.size(), 1u);
    const auto& file = *calls[0].file;
    EXPECT_EQ(file.mimeType, "audio");
    EXPECT_EQ(file.customType, std::optional<std::string>("FileMessagePayload"));
    EXPECT_TRUE(file.thumbnailSizes.empty());
    ASSERT_TRUE(file.fileName);
    // Stops the test before the subtractions below, which would wrap around on a name shorter than
    // the extension.
    ASSERT_GT(file.fileName->size(), 4u);
    EXPECT_EQ(file.fileName->substr(file.fileName->size() - 4), ".m4a");
    // What comes before the extension must parse as a UUID, so the name is generated and not a
    // fixed one.
    EXPECT_TRUE(fnd::UUID::fromString(file.fileName->substr(0, file.fileName->size() - 4)).has_value());
    EXPECT_EQ(json(file.data), json(R"({"type":2,"mediaDuration":2345})"));
    EXPECT_EQ(file.file, (fnd::Data{1, 2, 3}));
}

TEST_F(ChatMessagesRepositoryTest, SendsReportTheirOutcomeOnceAndTheListSeesPendingThenSent) {
    std::vector<std::vector<ChatMessageStatus>> lists;
    // Each published list is reduced to its statuses. The subscription comes before startMessages
    // so that no list is missed.
    repository->messages()
        .asObservable()
        .subscribe([&lists](const std::vector<ChatMessage>& m) {
            std::vector<ChatMessageStatus> statuses;
            for (const auto& message : m) statuses.push_back(message.messageStatus);
            lists.push_back(statuses);
        })
        .disposed(bag);
    repository->startMessages({});
    dispatch::TestMode::runUntilIdle();
    // An empty script holds the next send without an answer, which leaves time to look at the
    // pending state. Sends that are not scripted are answered on their own, as in the tests above.
    chat->conversations().scriptSend(std::nullopt);
    std::vector<ChatSendResult> out;
    repository->sendMessage("Ciao a tutti").subscribe([&out](const ChatSendResult& r) { out.push_back(r); }).disposed(bag);
    dispatch::TestMode::runUntilIdle();
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back(), (std::vector<ChatMessageStatus>{ChatMessageStatus::pending}));
    // The list already shows the message as pending, but the sender hears nothing until the
    // service answers.
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(chat->conversations().sendCalls().at(0).text, std::optional<std::string>("Ciao a tutti"));
    // The held send fails. The error comes out as the stream's one element, and the list no longer
    // shows the message as pending.
    chat->conversations().heldSends().releaseNext(fnd::Error("net", 2));
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(out.size(), 1u);
    ASSERT_TRUE(out[0]);
    EXPECT_EQ(out[0]->domain(), "net");
    EXPECT_NE(lists.back(), (std::vector<ChatMessageStatus>{ChatMessageStatus::pending}));

    // A named image has no pixels to send.
    auto invalid = run(repository->sendImage(ui::Image::systemNamed("photo"), std::nullopt));
    ASSERT_EQ(invalid.size(), 1u);
    ASSERT_TRUE(invalid[0]);
    // The repository finds this error itself, and it comes through the same stream as a failure of
    // the service.
    EXPECT_EQ(chatError(*invalid[0]), ChatError::invalidImageMessage);
}

TEST_F(ChatMessagesRepositoryTest, WithoutAGroupChannelSendsFindNoChannelAndDeletesFailGenerically) {
    struct NotAGroup : ChatChannelInterface {
        std::string identifier() const override { return "x"; }
    };
    auto plain = ChatMessagesSendbirdRepository::make(std::make_shared<NotAGroup>());
    // Without a group the type falls back to user and the properties to their defaults, so both
    // can be read without a check.
    EXPECT_EQ(plain->retrieveChannelType(), ChatChannelType::user);
    EXPECT_EQ(plain->retrieveChannelProperties(), ChatGroupProperties{});
    // All three kinds of send report the same error. The image is a valid one, so the missing
    // channel is the only reason for its failure.
    for (const auto& stream :
         {plain->sendMessage("x"), plain->sendAudio(fnd::Data{1}, 1), plain->sendImage(imageOf(100, 100), std::nullopt)}) {
        auto out = run(stream);
        ASSERT_EQ(out.size(), 1u);
        ASSERT_TRUE(out[0]);
        EXPECT_EQ(chatError(*out[0]), ChatError::channelNotFound);
    }
    std::optional<fnd::Error> deleted;
    plain->deleteMessage(4, [&deleted](const std::optional<fnd::Error>& e) { deleted = e; });
    // The callback runs inside the call, with no queue to wait for, and brings a generic error in
    // place of the channel error the sends give.
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->domain(), "Errore Generico");
    EXPECT_EQ(deleted->code(), 1001);
    // All the failures above were decided before the service was asked.
    EXPECT_TRUE(chat->conversations().sendCalls().empty());
}

} // namespace
} // namespace drovo::test
