// The new chat: opening a one-to-one channel on the chat service fake, the
// people gathered from the channels, and the screen as a person uses it
// from the channel list.
#include <gtest/gtest.h>

#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Scenes/Chat/Model/ChatAttributedText.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatCell.hpp"
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatRepository.hpp"
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatUseCases.hpp"
#include "Core/Scenes/Chat/NewChat/CreateNewChatController.hpp"
#include "Core/Scenes/Chat/NewChat/CreateNewChatViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

using ChannelOperation = services::RecordingChatClient::ChannelOperation;

// Calls the repository straight against the chat service fake, with no coordinator or screen. No
// user is connected by the fixture here, so each test sets one itself when it needs one.
class ChatNewChatRepositoryTest : public ChatTest {
protected:
    // Runs createGroup and waits for its answers; every answer is kept.
    std::vector<fnd::Result<ChatChannelInterfacePtr>> create(const std::string& with) {
        // A vector rather than one optional, so that a callback that never ran (size 0) and one
        // that ran twice (size 2) both fail the size checks in the tests.
        std::vector<fnd::Result<ChatChannelInterfacePtr>> answers;
        // The repository is a temporary, gone at the end of this statement and before the queue is
        // drained below, so a request has to finish without it. The answers are captured by
        // reference, which holds because the queue runs dry before they are returned.
        ChatSendbirdCreateNewChatRepository().createGroup(
            with, [&answers](const fnd::Result<ChatChannelInterfacePtr>& r) { answers.push_back(r); });
        dispatch::TestMode::runUntilIdle();
        return answers;
    }
};

// Opens the same pair from both ends: first 12 writes to 34, then 34 writes to 12. The requests
// differ in name, yet both must end in one channel.
TEST_F(ChatNewChatRepositoryTest, OpensTheDistinctOneToOneChannelNamedAfterItsCreator) {
    chat->setCurrentUser(chatUser("12"));
    auto first = create("34");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first[0].isSuccess());
    auto calls = chat->createGroupChannelCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].isDistinct);
    EXPECT_FALSE(calls[0].isSuper);
    EXPECT_EQ(calls[0].customType, "OneToOneGroup");
    EXPECT_EQ(calls[0].name, "GC_1TO1_12_34");
    EXPECT_EQ(calls[0].userIds, (std::vector<std::string>{"12", "34"}));
    EXPECT_EQ(calls[0].data, R"({"userIds":["12","34"]})");

    // Replaces the connected user, so the second request comes from the other person of the pair.
    // The fake keeps the first channel, and the distinct rule has something to find.
    chat->setCurrentUser(chatUser("34"));
    auto second = create("12");
    ASSERT_EQ(second.size(), 1u);
    ASSERT_TRUE(second[0].isSuccess());
    EXPECT_EQ(chat->createGroupChannelCalls().back().name, "GC_1TO1_34_12") << "the name follows who creates it";
    EXPECT_EQ(second[0].value()->identifier(), first[0].value()->identifier()) << "the distinct rule returns the same channel";
    auto group = asGroupChannel(*second[0].value());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->data, R"({"userIds":["12","34"]})") << "the channel as its creator made it";
}

TEST_F(ChatNewChatRepositoryTest, FailuresReachTheCallerOnce) {
    // No user has been set yet in this test, so the failure has to come before the client is asked
    // to create anything.
    auto none = create("34");
    ASSERT_EQ(none.size(), 1u);
    ASSERT_TRUE(none[0].isFailure());
    EXPECT_EQ(chatError(none[0].error()), ChatError::userNotFound);
    EXPECT_TRUE(chat->createGroupChannelCalls().empty()) << "nothing is sent without a connected user";
    std::optional<fnd::Result<std::string>> id;
    // The queue is deliberately not run between this call and the check after it: an answer posted
    // for later would leave the optional empty and fail the test.
    ChatSendbirdCreateNewChatRepository().retrieveCurrentUserId([&id](const fnd::Result<std::string>& r) { id = r; });
    ASSERT_TRUE(id) << "the identifier answers before returning";
    EXPECT_EQ(chatError(id->error()), ChatError::userNotFound);

    chat->setCurrentUser(chatUser("12"));
    const fnd::Error refused("Sendbird", 400108);
    // The last argument makes the fake hand over a channel together with the error. A caller that
    // looked at the channel first would report success here.
    chat->scriptChannelOperationError(ChannelOperation::createGroupChannel, refused, true);
    auto failed = create("34");
    ASSERT_EQ(failed.size(), 1u);
    ASSERT_TRUE(failed[0].isFailure()) << "an error wins over the channel that came with it";
    EXPECT_EQ(failed[0].error(), refused);
}

// Builds a channel whose id and URL both come from its name. Two channels made with one name
// therefore share their id and URL too, which matters to the two called Amici below.
std::shared_ptr<services::ChatGroupChannel> newChatChannel(const std::string& name, const char* type,
                                                           std::vector<services::ChatUser> members) {
    auto c = std::make_shared<services::ChatGroupChannel>();
    c->id = "id-" + name;
    c->channelURL = "url-" + name;
    c->name = name;
    c->customType = type;
    c->members = std::move(members);
    // Counted from the channel's own list, since the parameter has just been moved from and its
    // size can no longer be relied on.
    c->memberCount = c->members.size();
    return c;
}

// Each channel covers one rule. Anna appears in three channels, under a second name in the next
// one; Carla only in the two called Amici; Yuri and Xena only in one-to-one channels; Vera only in
// a broadcast. User 12 is in every channel and must still be left out.
TEST(ChatNewChatRecipients, GatheredFromEveryChannelButVerifiedOnes) {
    using U = services::ChatUser;
    auto to = [](const std::shared_ptr<services::ChatGroupChannel>& c) { return ChatChannel(*c); };
    const std::vector<ChatChannel> channels{
        to(newChatChannel("Serie A", "OpenLeagueGroup", {U{"12", "Me"}, U{"a", "Anna"}, U{"z", "zoe"}, U{"b", "Bruno"}})),
        to(newChatChannel("Amici", "PrivateLeagueGroup", {U{"a", "Anna later"}, U{"12", "Me"}, U{"c", "Carla"}})),
        to(newChatChannel("Amici", "PrivateLeagueGroup", {U{"c", "Carla"}, U{"12", "Me"}})),
        to(newChatChannel("dm", "OneToOneGroup", {U{"12", "Me"}, U{"a", "Anna"}})),
        to(newChatChannel("dm2", "OneToOneGroup", {U{"12", "Me"}, U{"y", "Yuri"}})),
        to(newChatChannel("dm3", "OneToOneGroup", {U{"12", "Me"}, U{"x", "Xena"}})),
        to(newChatChannel("news", "BroadcastGroup", {U{"12", "Me"}, U{"v", "Vera"}})),
    };
    // The result holds one entry for each person, however many channels they were met in. The
    // first name met is kept: Anna stays Anna, though Amici calls her "Anna later".
    auto recipients = chatPossibleRecipients(channels, "12");
    std::vector<std::string> names;
    for (const auto& r : recipients) names.push_back(r.name);
    // Traced: Xena and Yuri share no named channel and lead, by name, although Yuri's channel
    // comes first in the input. Carla follows because Amici sorts before Serie A. Anna, Bruno and
    // zoe share Serie A and are ordered by name, the lower-case z coming last.
    EXPECT_EQ(names, (std::vector<std::string>{"Xena", "Yuri", "Carla", "Anna", "Bruno", "zoe"}))
        << "one-to-one-only people first by name, then by first shared channel and name (upper case first); the user and "
           "verified-only people never";
    EXPECT_EQ(recipients[2].sharedChannel, (std::vector<std::string>{"Amici", "Amici"}))
        << "two channels of one name count twice";
    EXPECT_EQ(recipients[3].sharedChannel, (std::vector<std::string>{"Serie A", "Amici"}))
        << "met in Serie A, then Amici, and a one-to-one channel: sorts under Serie A";
    EXPECT_TRUE(recipients[0].sharedChannel.empty());
    EXPECT_TRUE(chatPossibleRecipients({}, "12").empty());

    // A round trip through the encoded text must give back an equal value. Anna is a good sample:
    // she has two shared channels and no image, so both a filled list and an absent field are
    // covered.
    auto decoded = ChatPossibleChatRecipient::decoded(recipients[3].encoded());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, recipients[3]);
    EXPECT_EQ(recipients[3].encoded().find("imageURL"), std::string::npos) << "an absent image is left out";
}

// Walks the real path from the coordinator through the channel list to the new chat. The seeded
// user 12 has a complete profile in the metadata, and openNewChat counts on the list being the
// first screen shown.
class ChatNewChatScreenTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        // An empty error scripts a connection that succeeds.
        chat->scriptConnect(std::optional<fnd::Error>());
        chat->seedUser(services::ChatUser{"12", "Mario", std::nullopt, {{"isProfileComplete", "true"}}});
        chat->seedUser(chatUser("34", "Luca"));
    }
    void TearDown() override {
        // The coordinator is let go before the base fixture takes down what it was built on.
        coordinator.reset();
        ChatScreenTest::TearDown();
    }
    // Sets list and screen for the test that calls it. ASSERT macros need a void function and
    // leave only this helper, so a failure here does not end the calling test by itself.
    void openNewChat() {
        coordinator = ChatCoordinator::openChat(navigation);
        settle();
        list = std::dynamic_pointer_cast<ChatChannelsListController>(top());
        ASSERT_TRUE(list);
        ASSERT_TRUE(UIDriver(list).tap("ChatChannelsList.newChat"));
        settle();
        screen = std::dynamic_pointer_cast<CreateNewChatController>(top());
        ASSERT_TRUE(screen);
    }
    // Gives null when the row has no cell or one of another type.
    std::shared_ptr<ChatCreateNewChatCell> row(int index) {
        return std::dynamic_pointer_cast<ChatCreateNewChatCell>(screen->tableView->cellForRow(ui::IndexPath::forRow(index, 0)));
    }
    int rowCount() { return screen->tableView->numberOfRows(0); }

    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChatChannelsListController> list;
    std::shared_ptr<CreateNewChatController> screen;
};

// Luca shares both leagues and élodie only Alpha, so both sort under Alpha and the name decides.
// The accented é comes after L, unlike in a dictionary, which is why Luca is row 0.
TEST_F(ChatNewChatScreenTest, RowsShowThePeopleAndTheirSharedLeagues) {
    chat->seedChannels(
        {newChatChannel("Alpha", "OpenLeagueGroup",
                        {chatUser("12", "Mario"), chatUser("34", "Luca"), chatUser("56", "élodie", "https://img/e.png")}),
         newChatChannel("Beta", "PrivateLeagueGroup", {chatUser("12", "Mario"), chatUser("34", "Luca")})});
    openNewChat();
    ASSERT_EQ(rowCount(), 2);
    EXPECT_EQ(row(0)->titleLabel->text(), "Luca");
    EXPECT_EQ(row(0)->descriptionLabel->text(), "Alpha, Beta");
    EXPECT_EQ(row(0)->firstLetterOfTitleLabel->text(), "L");
    EXPECT_FALSE(row(0)->firstLetterOfTitleLabel->isHidden()) << "no picture: the initial on the person's colour";
    EXPECT_TRUE(row(0)->iconImageView->isHidden());
    // The colour is derived from the person's id, not from the name shown.
    EXPECT_EQ(row(0)->iconBackgroundView->backgroundColor(), chatPlaceholderColor("34"));
    EXPECT_EQ(row(1)->titleLabel->text(), "élodie");
    EXPECT_TRUE(row(1)->firstLetterOfTitleLabel->isHidden()) << "a picture hides the initial";
    EXPECT_FALSE(row(1)->iconImageView->isHidden());
    auto title = std::dynamic_pointer_cast<ui::Label>(screen->navigationItem().titleView);
    ASSERT_TRUE(title);
    ASSERT_TRUE(title->attributedText());

    ASSERT_TRUE(screen->backButton->tap());
    settle();
    EXPECT_EQ(top(), list) << "back leads to the list";
}

TEST_F(ChatNewChatScreenTest, ATapOpensTheConversationInTheNewChatsPlace) {
    chat->seedChannels({newChatChannel("Alpha", "OpenLeagueGroup", {chatUser("12", "Mario"), chatUser("34", "Luca")})});
    openNewChat();
    // Holding the creation keeps the first request unanswered, so the second tap surely falls
    // while it runs. Without the hold the first could finish before the second was tried.
    chat->holdChannelOperations(ChannelOperation::createGroupChannel, true);
    ASSERT_TRUE(screen->tableView->tapRow(ui::IndexPath::forRow(0, 0)));
    // The table still accepts this tap and returns true; ignoring it is up to the code behind the
    // row, so the proof is the count of calls below.
    ASSERT_TRUE(screen->tableView->tapRow(ui::IndexPath::forRow(0, 0)));
    settle();
    EXPECT_EQ(chat->createGroupChannelCalls().size(), 1u) << "a second tap while the first runs is ignored";
    ASSERT_TRUE(chat->heldChannelOperations().releaseNext(std::nullopt));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<ChannelChatController>(top()));
    auto stack = navigation->viewControllers();
    // The three are the screen beneath the list, the list and the conversation. Had the
    // conversation been pushed on top of the new chat, there would be four.
    ASSERT_EQ(stack.size(), 3u) << "the new chat leaves the stack";
    EXPECT_EQ(stack[1], list);
}

TEST_F(ChatNewChatScreenTest, AFailedOpeningToastsAndKeepsTheRows) {
    chat->seedChannels({newChatChannel("Alpha", "OpenLeagueGroup", {chatUser("12", "Mario"), chatUser("34", "Luca")})});
    openNewChat();
    chat->scriptChannelOperationError(ChannelOperation::createGroupChannel, fnd::Error("Canale non creato", 7));
    ASSERT_TRUE(screen->tableView->tapRow(ui::IndexPath::forRow(0, 0)));
    settle(0.2);
    EXPECT_EQ(toastText(), "Canale non creato");
    EXPECT_EQ(rowCount(), 1) << "the person stays to be tapped again";
    EXPECT_EQ(top(), screen);
    // The scripted error stays in force until cleared, so it has to go before the second tap for
    // that one to succeed.
    chat->scriptChannelOperationError(ChannelOperation::createGroupChannel, std::nullopt);
    settle(5);
    ASSERT_TRUE(screen->tableView->tapRow(ui::IndexPath::forRow(0, 0)));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ChannelChatController>(top())) << "the next tap runs again";
}

// No channels are seeded, so there is nobody to gather. The first half watches a view model on its
// own; the second goes through the screen with the user gone.
TEST_F(ChatNewChatScreenTest, LoadingStatesAndTheMissingUser) {
    coordinator = ChatCoordinator::openChat(navigation);
    settle();
    auto container = coordinator->diContainer;
    // Only the view model outlives this lambda; its controller is never shown, so the load below
    // is the one the test sends.
    auto viewModelFor = [&] {
        auto controller = std::dynamic_pointer_cast<CreateNewChatController>(
            container->makeCreateNewChatController(coordinator->strongRouter()));
        return controller->viewModel;
    };
    std::vector<CreateNewChatState::Kind> states;
    auto model = viewModelFor();
    // Subscribed before the load is sent, so that the loading state is not missed. The exact list
    // expected below also shows that nothing earlier is replayed to a new subscriber.
    auto subscription =
        model->stateRelay().asObservable().subscribe([&states](const CreateNewChatState& s) { states.push_back(s.kind); });
    model->actionRelay().accept(CreateNewChatAction::load());
    settle();
    EXPECT_EQ(states, (std::vector<CreateNewChatState::Kind>{CreateNewChatState::Kind::loading, CreateNewChatState::Kind::empty}))
        << "nobody to write to";
    // Ends the recording into the local vector before the second half starts.
    subscription.dispose();

    // The user is removed only now, since opening the list needed one. The new chat still opens,
    // but its load fails and leaves it without rows.
    chat->setCurrentUser(std::nullopt);
    ASSERT_TRUE(UIDriver(top()).tap("ChatChannelsList.newChat"));
    settle(0.2);
    EXPECT_EQ(toastText(), "Errore Generico") << "no current chat user";
    screen = std::dynamic_pointer_cast<CreateNewChatController>(top());
    ASSERT_TRUE(screen);
    EXPECT_EQ(rowCount(), 0);
}

} // namespace
} // namespace drovo::test
