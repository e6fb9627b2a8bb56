// Voice messages on the virtual clock: the microphone permission, holding
// the recorder panel, what a recording sends, and playback inside the rows
// through the conversation's one player.
#include <gtest/gtest.h>

#include <filesystem>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageCellPlayerViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposer.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessagePlayer.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageRecorderViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatConversationCells.hpp"
#include "Core/Scenes/Chat/Conversation/ChatInputView.hpp"
#include "Core/Scenes/Chat/Conversation/ConversationTestSupport.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Slider.hpp"

namespace drovo::test {
namespace {

class ChatVoiceTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        services::ChatAudioSession::shared().reset();
        // The system's symbols the player shows.
        for (const char* symbol : {"play.fill", "pause.fill", "mic.fill", "trash.fill"}) ui::Image::registerSymbol(symbol);
    }
    void TearDown() override {
        screen.reset();
        coordinator.reset();
        ConversationTest::TearDown();
        services::ChatAudioSession::shared().reset();
        services::ChatPlayerItem::forgetServed();
        services::ChatAudioPlayer::setBufferingTime(0);
        services::ChatAudioRecorder::forgetRecorders();
    }
    void open() {
        makeGroup();
        chat->conversations().seedMessages("url-g", {mine(1, at(2024, 3, 1))});
        coordinator = ChatCoordinator::make(navigation);
        coordinator->trigger(ChatRoute::chat(channelHandle()));
        settle();
        screen = std::dynamic_pointer_cast<ChannelChatController>(top());
        ASSERT_TRUE(screen);
    }
    std::shared_ptr<ChatAudioMessageComposerView> composer() const {
        return std::dynamic_pointer_cast<ChatAudioMessageComposerView>(screen->audioMessageComposerView);
    }

    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChannelChatController> screen;
};

TEST_F(ChatVoiceTest, ARefusedMicrophoneShowsTheAlertAndNoComposer) {
    open();
    services::ChatAudioSession::shared().setRecordPermission(services::ChatRecordPermission::undetermined);
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.microphone"));
    ASSERT_EQ(services::ChatAudioSession::shared().pendingPermissionRequests(), 1u);
    services::ChatAudioSession::shared().answerRecordPermission(false);
    settle();
    auto presented = screen->presentedViewController() ? screen->presentedViewController() : navigation->presentedViewController();
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(presented);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle, std::optional<std::string>(localizedString("chat_channel_chat.microphone_access_alert.title")));
    EXPECT_TRUE(screen->audioMessageComposerView->isHidden());
    EXPECT_NE(screen->chatInputViewState().kind, ChannelChatController::ChatInputViewState::Kind::audioRec);
}

TEST_F(ChatVoiceTest, HoldingThePanelRecordsAndSendingHandsTheRecordingOn) {
    open();
    services::ChatAudioSession::shared().setRecordPermission(services::ChatRecordPermission::granted);
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.microphone"));
    settle();
    ASSERT_FALSE(screen->audioMessageComposerView->isHidden());
    auto panel = composer()->recorderView;
    EXPECT_TRUE(panel->isEffectivelyVisible());
    EXPECT_FALSE(panel->isAnimatingWithoutInteraction());
    EXPECT_TRUE(panel->isUserInteractionEnabled());
    EXPECT_TRUE(panel->longPressRecognizer->view() == panel);

    // A press under half a second records nothing.
    EXPECT_FALSE(panel->longPressRecognizer->press({20, 20}, 0.3));
    settle();
    EXPECT_EQ(panel->viewModel->state.value(), ChatAudioMessageRecorderViewModel::State::idle);
    ASSERT_FALSE(services::ChatAudioRecorder::recorders().empty());
    EXPECT_FALSE(services::ChatAudioRecorder::recorders().back()->isRecording());

    ASSERT_TRUE(panel->longPressRecognizer->press({20, 20}, 0.6));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(panel->viewModel->state.value(), ChatAudioMessageRecorderViewModel::State::recording);
    auto& session = services::ChatAudioSession::shared();
    EXPECT_EQ(session.category(), services::ChatAudioSession::categoryPlayAndRecord);
    EXPECT_EQ(session.mode(), services::ChatAudioSession::modeDefault);
    const auto recorder = services::ChatAudioRecorder::recorders().back();
    EXPECT_EQ(recorder->settings(), (services::ChatAudioRecorderSettings{1633772320, 12000, 1, 64}));
    dispatch::TestMode::advance(2.3456);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(panel->timerLabel->text(), std::optional<std::string>("00:02"));
    panel->longPressRecognizer->release();
    settle();
    EXPECT_FALSE(composer()->senderView->isHidden()) << "the sender face is in front";
    EXPECT_FALSE(session.isActive());

    ASSERT_TRUE(UIDriver(window).tap("ChatAudioSender.send"));
    settle();
    const auto sends = chat->conversations().sendCalls();
    ASSERT_EQ(sends.size(), 1u);
    ASSERT_TRUE(sends[0].file);
    EXPECT_EQ(sends[0].file->mimeType, "audio");
    ASSERT_TRUE(sends[0].file->fileName);
    const auto name = *sends[0].file->fileName;
    EXPECT_TRUE(fnd::UUID::fromString(name.substr(0, name.size() - 4)).has_value());
    EXPECT_EQ(fnd::json::parse(sends[0].file->data).value(), fnd::json::parse(R"({"type":2,"mediaDuration":2345})").value());
    EXPECT_FALSE(std::filesystem::exists(recorder->filePath())) << "the composer removes its file after sending";
    EXPECT_TRUE(composer()->senderView->isHidden());

    // The next recording has a file of its own.
    ASSERT_TRUE(composer()->recorderView->longPressRecognizer->press({20, 20}, 0.6));
    dispatch::TestMode::runUntilIdle();
    dispatch::TestMode::advance(1);
    composer()->recorderView->longPressRecognizer->release();
    settle();
    const auto all = services::ChatAudioRecorder::recorders();
    ASSERT_GE(all.size(), 2u);
    EXPECT_NE(all.back()->filePath(), recorder->filePath());
    EXPECT_EQ(all.back()->filePath().substr(all.back()->filePath().size() - 4), ".m4a");
}

class ChatVoicePlaybackTest : public ChatVoiceTest {
protected:
    std::shared_ptr<ChatAudioMessageCellPlayerViewModel> message(const std::string& address, double seconds) {
        services::ChatPlayerItem::serve(address, services::ChatAudioRecorder::recordingBytes(seconds));
        return ChatAudioMessageCellPlayerViewModel::make(fnd::URL::fromString(address), player, seconds * 1000);
    }
    static void play(double seconds) {
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
    }
    std::shared_ptr<ChatAudioMessagePlayer> player = std::make_shared<ChatAudioMessagePlayer>();
};

TEST_F(ChatVoicePlaybackTest, StartingAnotherMessagePausesTheFirstWhichResumesWhereItWas) {
    auto a = message("https://chat.invalid/a.m4a", 5), b = message("https://chat.invalid/b.m4a", 61);
    EXPECT_EQ(a->currentTimeText.value(), "00:05");
    EXPECT_EQ(b->currentTimeText.value(), "01:01");
    a->togglePlayback();
    play(2);
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::playing);
    EXPECT_EQ(a->currentTimeText.value(), "00:02");
    b->togglePlayback();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::paused);
    EXPECT_EQ(b->state.value(), ChatAudioMessageState::playing);
    EXPECT_EQ(a->currentTimeText.value(), "00:02") << "a paused message keeps its position";
    a->togglePlayback();
    play(1);
    EXPECT_EQ(a->currentTime.value(), 3) << "it continues from there";
    EXPECT_EQ(b->state.value(), ChatAudioMessageState::paused);
}

TEST_F(ChatVoicePlaybackTest, PlayedToTheEndShowsPlaySliderAtZeroAndTheDuration) {
    auto a = message("https://chat.invalid/a.m4a", 3);
    auto view = std::make_shared<ChatAudioMessageCellPlayerView>();
    view->configure(a);
    a->togglePlayback();
    play(1);
    EXPECT_EQ(view->button->image(ui::controlStateNormal)->name(), "pause.fill");
    play(3);
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::paused);
    EXPECT_EQ(view->button->image(ui::controlStateNormal)->name(), "play.fill");
    EXPECT_EQ(view->slider->value(), 0);
    EXPECT_EQ(view->timeLabel->text(), std::optional<std::string>("00:03"));
}

TEST_F(ChatVoicePlaybackTest, BufferingShowsTheSpinnerAndAFailedLoudspeakerStillPlays) {
    services::ChatAudioSession::shared().scriptSpeakerFailure(fnd::Error("route", 1));
    player = std::make_shared<ChatAudioMessagePlayer>();
    services::ChatAudioPlayer::setBufferingTime(0.4);
    auto a = message("https://chat.invalid/a.m4a", 3);
    auto view = std::make_shared<ChatAudioMessageCellPlayerView>();
    view->configure(a);
    a->togglePlayback();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::loading);
    EXPECT_TRUE(view->button->isHidden());
    EXPECT_FALSE(view->activityIndicatorContainer->isHidden());
    a->togglePlayback();
    play(0.5);
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::playing) << "a tap while loading does nothing";
    EXPECT_FALSE(view->button->isHidden());

    // An address without audio fails its item and keeps the message paused.
    auto silent = ChatAudioMessageCellPlayerViewModel::make(fnd::URL::fromString("https://chat.invalid/none.m4a"), player, 4000);
    silent->togglePlayback();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(silent->state.value(), ChatAudioMessageState::paused);
    EXPECT_EQ(silent->currentTimeText.value(), "00:04");
}

} // namespace
} // namespace drovo::test
