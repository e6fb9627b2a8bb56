// The conversation's view model over the chat service fake: the debounce of
// the message lists, the action loop, the outputs' rules and the time text.
#include <gtest/gtest.h>

#include <limits>

#include "Core/Scenes/Chat/Conversation/ChannelChatViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioTime.hpp"
#include "Core/Scenes/Chat/Conversation/ChatMessagesSendbirdRepository.hpp"
#include "Core/Scenes/Chat/Conversation/ConversationTestSupport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {
namespace {

// Records the routes the conversation asks for.
class ChatRecordingRouter : public ui::Router<ChatRoute> {
public:
    // The router keeps a reference to the fixture's vector rather than a copy, so that vector must
    // outlive every router built on it.
    explicit ChatRecordingRouter(std::vector<ChatRoute::Kind>& routes) : routes_(routes) {}
    void trigger(ChatRoute route, std::function<void()> completion) override {
        routes_.push_back(route.kind);
        // Completion runs at once because no transition takes place here; a caller that chains
        // work on it goes on within the same call.
        if (completion) completion();
    }
    std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }

private:
    std::vector<ChatRoute::Kind>& routes_;
};

class ChannelChatViewModelTest : public ConversationTest {
protected:
    // The order matters: replacing the bag ends the subscriptions, whose lambdas hold a raw
    // pointer to this fixture, before the view model is released and the base class takes down
    // what lies beneath it.
    void TearDown() override {
        bag = rx::DisposeBag();
        viewModel.reset();
        ConversationTest::TearDown();
    }
    // Builds the model under test over the fixture's channel and starts recording. Anything the
    // first load should find has to be seeded before this call, as the burst test does.
    void make() {
        auto repository = ChatMessagesSendbirdRepository::make(channelHandle());
        auto router = ui::StrongRouter<ChatRoute>(std::make_shared<ChatRecordingRouter>(routes));
        // One repository object fills both of the first two roles, so they share the same message
        // list.
        viewModel = std::make_shared<ChannelChatViewModel>(
            ChatChannelsUseCases::make(repository, repository, std::make_shared<ChatChannelNavigationUseCase>(router)), nullptr);
        viewModel->stateRelay()
            .asObservable()
            .subscribe([this](const ChannelChatState& s) { states.push_back(s.kind); })
            .disposed(bag);
        viewModel->error().subscribe([this](const fnd::Error& e) { errors.push_back(e.domain()); }).disposed(bag);
    }

    std::shared_ptr<ChannelChatViewModel> viewModel;
    std::vector<ChannelChatState::Kind> states;
    std::vector<std::string> errors;
    std::vector<ChatRoute::Kind> routes;
    rx::DisposeBag bag;
};

using Kind = ChannelChatState::Kind;

// Checks that lists arriving close together are collapsed: the counts are taken after the first
// load has settled, and the whole burst may add just one to each.
TEST_F(ChannelChatViewModelTest, ABurstOfListsIsOneStateChangeAndOneMarkAsRead) {
    makeGroup();

    chat->conversations().seedMessages("url-g", {mine(1, at(2024, 3, 1))});
    make();
    settle();
    ASSERT_EQ(states.back(), Kind::loaded);
    const auto changes = states.size();
    const auto marks = chat->conversations().markAsReadCalls().size();
    // Three lists arrive 0.1 apart, with ids 10, 11 and 12. Running the queue before advancing the
    // clock lets each list reach the debounce at its own time; otherwise the gaps would not
    // separate them.
    for (int i = 0; i < 3; ++i) {
        chat->conversations().raiseMessagesAdded("url-g", {incoming(10 + i, at(2024, 3, 1, 1 + i))});
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(0.1);
    }
    settle();
    EXPECT_EQ(states.size(), changes + 1);
    EXPECT_EQ(chat->conversations().markAsReadCalls().size(), marks + 1);
    EXPECT_EQ(chat->conversations().startCount(), 1u) << "the first load starts once, while the model is built";
}

TEST_F(ChannelChatViewModelTest, TheErrorActionShowsItsErrorOnceThenEmpty) {
    makeGroup();
    make();
    settle();
    // Drops anything recorded during the setup, so the counts below belong to the error action
    // alone.
    errors.clear();
    viewModel->actionRelay().accept(ChannelChatAction{ChannelChatAction::Kind::error, {}, fnd::Error("Caricamento", 4)});
    settle();
    EXPECT_EQ(errors, (std::vector<std::string>{"Caricamento"}));
    EXPECT_EQ(states.back(), Kind::empty);
    // The load action goes through loading to the repository's current list.
    chat->conversations().raiseMessagesAdded("url-g", {incoming(1, at(2024, 3, 1))});
    settle();
    viewModel->actionRelay().accept(ChannelChatAction{ChannelChatAction::Kind::load, {}, std::nullopt});
    settle();
    // Searches the last three states backwards, since loading is followed by loaded and is not the
    // final entry. The range needs at least three recorded states.
    EXPECT_NE(std::find(states.rbegin(), states.rbegin() + 3, Kind::loading), states.rbegin() + 3);
    EXPECT_EQ(states.back(), Kind::loaded);
    EXPECT_EQ(errors.size(), 1u) << "a later list shows no old error again";
}

TEST_F(ChannelChatViewModelTest, OnlyImageItemsWithAnAddressOpenTheImage) {
    makeGroup();
    make();
    ChatItem text;
    text.kind = ChatItem::Kind::textMessage;
    text.textMessage = ChatTextMessageCellViewModel{{}, "ciao"};
    ChatItem emptyImage;
    emptyImage.kind = ChatItem::Kind::imageMessage;
    emptyImage.imageMessage = ChatImageMessageCellViewModel{{}, "", "", "", std::nullopt};
    // The copy already has its image part set, which makes the dereference on the next line valid,
    // and emptyImage keeps its empty address for the negative case.
    ChatItem image = emptyImage;
    image.imageMessage->imageURL = "https://chat.invalid/files/1.png";
    viewModel->selectedItemImage().accept(text);
    viewModel->selectedItemImage().accept(emptyImage);
    // There is no settle before this check, so it relies on the relays delivering within accept.
    EXPECT_TRUE(routes.empty());
    viewModel->selectedItemImage().accept(image);
    viewModel->goToChannelInfoRelay().accept(rx::Void{});
    EXPECT_EQ(routes, (std::vector<ChatRoute::Kind>{ChatRoute::Kind::imageDetail, ChatRoute::Kind::channelInfo}));
}

TEST_F(ChannelChatViewModelTest, UnreadMessageIdIsTheFirstReceivedFromOthersExceptInVerifiedChannels) {
    auto message = [](std::int64_t id, bool fromUser, ChatMessageStatus status) {
        ChatMessage m;
        m.id = id;
        m.isFromUser = fromUser;
        m.messageStatus = status;
        return m;
    };
    // Message 1 is the user's own and 2 is already read, so 3 is the first match; 4 also qualifies
    // but comes later.
    const std::vector<ChatMessage> list{message(1, true, ChatMessageStatus::sent), message(2, false, ChatMessageStatus::read),
                                        message(3, false, ChatMessageStatus::received),
                                        message(4, false, ChatMessageStatus::received)};
    EXPECT_EQ(ChannelChatViewModel::unreadMessageId(list, ChatChannelType::league), 3);
    EXPECT_EQ(ChannelChatViewModel::unreadMessageId(list, ChatChannelType::user), 3);
    EXPECT_EQ(ChannelChatViewModel::unreadMessageId(list, ChatChannelType::verified), -1);
    // With only messages 1 and 2 nothing qualifies, and -1 stands for no unread message, the same
    // result a verified channel gives for the full list.
    EXPECT_EQ(ChannelChatViewModel::unreadMessageId({list[0], list[1]}, ChatChannelType::league), -1);
}

TEST(ChatAudioTimeTest, TimeTextsRoundToWholeSecondsAndGrowHoursPastOne) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{59, "00:59"},
                 {61, "01:01"},
                 {3725, "1:02:05"},
                 {59.6, "01:00"},
                 {0, "00:00"},
                 {2.5, "00:03"},
                 {3599.4, "59:59"},
                 {std::numeric_limits<double>::quiet_NaN(), "00:00"},
                 {std::numeric_limits<double>::infinity(), "00:00"}};
    // The seconds are streamed into the message to identify the failing row, and EXPECT lets the
    // remaining rows run.
    for (const auto& c : cases) EXPECT_EQ(CMTime{c.seconds}.durationText(), c.text) << c.seconds;
}

} // namespace
} // namespace drovo::test
