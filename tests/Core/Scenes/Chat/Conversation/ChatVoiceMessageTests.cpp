// Voice messages on the virtual clock: the microphone permission, holding
// the recorder panel, what a recording sends, and playback inside the rows
// through the conversation's one player.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageCellPlayerViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposer.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessagePlayer.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageRecorderViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioTime.hpp"
#include "Core/Scenes/Chat/Conversation/ChatConversationCells.hpp"
#include "Core/Scenes/Chat/Conversation/ChatInputView.hpp"
#include "Core/Scenes/Chat/Conversation/ConversationTestSupport.hpp"
#include "Platform/Audio/AudioDevice.hpp"
#include "Platform/Audio/AudioFile.hpp"
#include "Platform/Foundation/FileManager.hpp"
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

// A tone of `hertz` lasting `seconds`, at the device's rate.
audio::AudioClip tone(double hertz, double seconds) {
    // The clip carries the device's rate, and both the sample count and the sine's phase use it,
    // so its duration comes out as `seconds` without resampling.
    audio::AudioClip clip{audio::AudioDevice::sampleRate, {}};
    const auto count = static_cast<std::size_t>(seconds * clip.sampleRate);
    // The peak of 12000 stays inside the 16-bit range, so the cast to int16 can't overflow.
    // Dividing the index by the rate turns it into seconds.
    for (std::size_t i = 0; i < count; ++i)
        clip.samples.push_back(static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hertz * double(i) / clip.sampleRate)));
    return clip;
}

// The frequency of a clip's sound from its rising zero crossings.
double frequencyOf(const audio::AudioClip& clip) {
    // A plain tone rises through zero once a cycle, so rises per second is its frequency: 440 Hz
    // over two seconds gives about 880 rises, and 880 / 2 = 440. One rise more or less shifts the
    // result by 1 / duration, which the tolerance of 10 in the tests absorbs.
    std::size_t rises = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i)
        if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++rises;
    // An empty clip has no length and yields 0 instead of a division by zero.
    return clip.duration() > 0 ? double(rises) / clip.duration() : 0;
}

// Fixture that feeds the microphone from a WAV file and points the speaker at another, so tests
// can compare what was heard or played with a known tone. Tests that need the conversation's
// screen call open() themselves; the playback tests work without one.
class ChatVoiceTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        // The session is one object for the whole process, so a permission or scripted failure
        // from an earlier test would otherwise still apply here.
        services::ChatAudioSession::shared().reset();
        // The microphone hears a 440 Hz tone for ten seconds.
        folder = std::filesystem::temp_directory_path() / ("drovo-voice-" + std::to_string(::getpid()));
        // The process id in the folder's name keeps test processes running side by side from
        // writing the same files. A folder that already exists is no error for this call.
        std::filesystem::create_directories(folder);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its microphone input. The file has to be written before the device is pointed at it.
        ASSERT_TRUE(audio::AudioFile::writeWAV(tone(440, 10), (folder / "tone.wav").string()).isSuccess());
        ASSERT_TRUE(audio::AudioDevice::shared().setInputFile((folder / "tone.wav").string()).isSuccess());
        audio::AudioDevice::shared().setOutputFile((folder / "out.wav").string());
        // The system's symbols the player shows.
        for (const char* symbol : {"play.fill", "pause.fill", "mic.fill", "trash.fill"}) ui::Image::registerSymbol(symbol);
    }
    // The fixture lets go of its own screen and coordinator before the base tears down. The audio
    // state after that is reached through statics and outlives a test, so each piece is put back
    // for the next one.
    void TearDown() override {
        screen.reset();
        coordinator.reset();
        ConversationTest::TearDown();
        services::ChatAudioSession::shared().reset();
        services::ChatPlayerItem::forgetServed();
        // Undoes the 0.4 seconds that the buffering test sets.
        services::ChatAudioPlayer::setBufferingTime(0);
        services::ChatAudioRecorder::forgetRecorders();
        // The device was given files inside the folder, so it is reset before the folder is
        // removed.
        audio::AudioDevice::shared().reset();
        // With an error code passed in, a failed removal is reported there instead of thrown, and
        // the test's result doesn't change.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
    // Seeds the group with one message before the route is triggered, then takes the screen from
    // the top of the navigation once the queued work has settled. The cast fails if the
    // coordinator showed another kind of screen.
    void open() {
        makeGroup();
        chat->conversations().seedMessages("url-g", {mine(1, at(2024, 3, 1))});
        coordinator = ChatCoordinator::make(navigation);
        coordinator->trigger(ChatRoute::chat(channelHandle()));
        settle();
        screen = std::dynamic_pointer_cast<ChannelChatController>(top());
        ASSERT_TRUE(screen);
    }
    // The screen holds the composer under a more general type; the cast gives the tests its
    // recorder and sender faces, and is null if another view is in place.
    std::shared_ptr<ChatAudioMessageComposerView> composer() const {
        return std::dynamic_pointer_cast<ChatAudioMessageComposerView>(screen->audioMessageComposerView);
    }

    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChannelChatController> screen;
};

TEST_F(ChatVoiceTest, ARefusedMicrophoneShowsTheAlertAndNoComposer) {
    open();
    // Undetermined makes the tap ask for the permission instead of acting on a known answer. The
    // request stays pending until the test answers it below.
    services::ChatAudioSession::shared().setRecordPermission(services::ChatRecordPermission::undetermined);
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.microphone"));
    ASSERT_EQ(services::ChatAudioSession::shared().pendingPermissionRequests(), 1u);
    services::ChatAudioSession::shared().answerRecordPermission(false);
    settle();
    // The alert may be reported by the screen or by the navigation controller around it, so both
    // are asked.
    auto presented =
        screen->presentedViewController() ? screen->presentedViewController() : navigation->presentedViewController();
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(presented);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle, std::optional<std::string>(localizedString("chat_channel_chat.microphone_access_alert.title")));
    EXPECT_TRUE(screen->audioMessageComposerView->isHidden());
    EXPECT_NE(screen->chatInputViewState().kind, ChannelChatController::ChatInputViewState::Kind::audioRec);
}

// Follows one recording from the press to the sent message, then starts a second. The order
// matters: the recorder's file is examined before sending, because sending removes it.
TEST_F(ChatVoiceTest, HoldingThePanelRecordsAndSendingHandsTheRecordingOn) {
    open();
    services::ChatAudioSession::shared().setRecordPermission(services::ChatRecordPermission::granted);
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.microphone"));
    settle();
    ASSERT_FALSE(screen->audioMessageComposerView->isHidden());
    auto panel = composer()->recorderView;
    // The test presses the recognizer directly, so these checks establish that a finger could
    // reach it: the panel is visible, accepts touches and owns the recognizer.
    EXPECT_TRUE(panel->isEffectivelyVisible());
    EXPECT_FALSE(panel->isAnimatingWithoutInteraction());
    EXPECT_TRUE(panel->isUserInteractionEnabled());
    EXPECT_TRUE(panel->longPressRecognizer->view() == panel);

    // A press under half a second records nothing.
    EXPECT_FALSE(panel->longPressRecognizer->press({20, 20}, 0.3));
    settle();
    EXPECT_EQ(panel->viewModel->state.value(), ChatAudioMessageRecorderViewModel::State::idle);
    // A recorder already exists at this point, so its presence proves nothing; what counts is that
    // it isn't running.
    ASSERT_FALSE(services::ChatAudioRecorder::recorders().empty());
    EXPECT_FALSE(services::ChatAudioRecorder::recorders().back()->isRecording());

    // 0.6 seconds is past the half-second threshold. The finger stays down until release() further
    // on, and the recording lasts as long as the clock is advanced in between.
    ASSERT_TRUE(panel->longPressRecognizer->press({20, 20}, 0.6));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(panel->viewModel->state.value(), ChatAudioMessageRecorderViewModel::State::recording);
    auto& session = services::ChatAudioSession::shared();
    EXPECT_EQ(session.category(), services::ChatAudioSession::categoryPlayAndRecord);
    EXPECT_EQ(session.mode(), services::ChatAudioSession::modeDefault);
    const auto recorder = services::ChatAudioRecorder::recorders().back();
    EXPECT_EQ(recorder->settings(), (services::ChatAudioRecorderSettings{1633772320, 12000, 1, 64}));
    // 2.3456 seconds reads 00:02 on the panel, and the same length is expected of the file (within
    // 0.05 s) and of the sent payload (2345 ms).
    dispatch::TestMode::advance(2.3456);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(panel->timerLabel->text(), std::optional<std::string>("00:02"));
    panel->longPressRecognizer->release();
    settle();
    EXPECT_FALSE(composer()->senderView->isHidden()) << "the sender face is in front";
    EXPECT_FALSE(session.isActive());
    // What the microphone heard, as AAC at 12 kHz, mono.
    auto info = audio::AudioFile::probe(recorder->filePath());
    ASSERT_TRUE(info.isSuccess()) << info.error().localizedDescription();
    EXPECT_EQ(info.value().codec, "aac");
    EXPECT_EQ(info.value().sampleRate, 12000);
    EXPECT_EQ(info.value().channels, 1);
    EXPECT_NEAR(info.value().duration, 2.3456, 0.05);
    auto heard = audio::AudioFile::read(recorder->filePath(), audio::AudioDevice::sampleRate);
    ASSERT_TRUE(heard.isSuccess());
    // Finding the microphone's 440 Hz shows that the file holds the heard sound and not silence.
    // The tolerance leaves room for the lossy encoding and the crossing count.
    EXPECT_NEAR(frequencyOf(heard.value()), 440, 10);

    ASSERT_TRUE(UIDriver(window).tap("ChatAudioSender.send"));
    settle();
    const auto sends = chat->conversations().sendCalls();
    ASSERT_EQ(sends.size(), 1u);
    ASSERT_TRUE(sends[0].file);
    EXPECT_EQ(sends[0].file->mimeType, "audio");
    ASSERT_TRUE(sends[0].file->fileName);
    // The file's name is a UUID plus a four-character extension, which is cut off before parsing.
    const auto name = *sends[0].file->fileName;
    EXPECT_TRUE(fnd::UUID::fromString(name.substr(0, name.size() - 4)).has_value());
    // The length the file holds: what was heard, up to the encoder's last whole frame (1,024 samples).
    const auto payload = fnd::json::parse(sends[0].file->data).value();
    // Both keys are checked first because the lines below dereference what find() returns.
    ASSERT_TRUE(payload.find("type") && payload.find("mediaDuration"));
    // Type 2 with a mediaDuration is the payload that the chat model reads back as a voice
    // message.
    EXPECT_EQ(payload.find("type")->asInteger(), 2);
    // The length is in whole milliseconds, 2.3456 s giving 2345. One frame at 12 kHz is 1024 *
    // 1000 / 12000, about 85 ms, which is the tolerance. A value that isn't an integer becomes 0
    // and fails by distance.
    EXPECT_NEAR(static_cast<double>(payload.find("mediaDuration")->asInteger().value_or(0)), 2345, 1024.0 * 1000 / 12000);
    EXPECT_FALSE(std::filesystem::exists(recorder->filePath())) << "the composer removes its file after sending";
    // After sending, the sender face gives way to the recorder, so the next press needs no new tap
    // on the microphone.
    EXPECT_TRUE(composer()->senderView->isHidden());

    // The next recording has a file of its own.
    ASSERT_TRUE(composer()->recorderView->longPressRecognizer->press({20, 20}, 0.6));
    dispatch::TestMode::runUntilIdle();
    dispatch::TestMode::advance(1);
    composer()->recorderView->longPressRecognizer->release();
    settle();
    const auto all = services::ChatAudioRecorder::recorders();
    // A lower bound, since a recorder can exist without having recorded, as after the short press
    // above. The newest one is last.
    ASSERT_GE(all.size(), 2u);
    EXPECT_NE(all.back()->filePath(), recorder->filePath());
    EXPECT_EQ(all.back()->filePath().substr(all.back()->filePath().size() - 4), ".m4a");
}

// The recorder's clock and the sent message write one clip's length alike
// (a 2.6-second clip once read 00:02 while recording and 00:03 once sent).
TEST(ChatVoiceTimes, TheRecorderWritesAClipsLengthAsTheSentMessageDoes) {
    // The values sit around the rounding points: 2.5 is the half, 59.6 rounds to 60 seconds and
    // carries into the minutes, and 3599.4 stays just under an hour.
    for (const double seconds : {0.0, 0.4, 2.5, 2.6, 59.6, 65.4, 3599.4})
        EXPECT_EQ(ChatAudioMessageRecorderViewModel::recordingTimeText(seconds), CMTime{seconds}.durationText()) << seconds;
    // Lengths round to the nearest second: 2.6 becomes 3, and 65.4 becomes 65, one minute and five
    // seconds.
    EXPECT_EQ(ChatAudioMessageRecorderViewModel::recordingTimeText(2.6), "00:03");
    EXPECT_EQ(ChatAudioMessageRecorderViewModel::recordingTimeText(65.4), "01:05");
    // A negative length gives a dash instead of a clock reading.
    EXPECT_EQ(ChatAudioMessageRecorderViewModel::recordingTimeText(-1), "-");
}

// Tests the cells' view models without a screen. They share one player, and that sharing is what
// lets one message pause another.
class ChatVoicePlaybackTest : public ChatVoiceTest {
protected:
    // Serves audio of the wanted length at the address, then makes the model with that length in
    // milliseconds: 5 seconds become 5000. It uses the `player` of the moment, so a test that
    // replaces the player must do so before calling this.
    std::shared_ptr<ChatAudioMessageCellPlayerViewModel> message(const std::string& address, double seconds) {
        services::ChatPlayerItem::serve(address, services::ChatAudioRecorder::recordingBytes(seconds));
        return ChatAudioMessageCellPlayerViewModel::make(fnd::URL::fromString(address), player, seconds * 1000);
    }
    // Advances the clock, then runs the work this made due, so states and texts are current when a
    // test reads them.
    static void play(double seconds) {
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
    }
    // Made with the fixture object, before SetUp runs. A test that scripts the session for a
    // player's creation has to make another one.
    std::shared_ptr<ChatAudioMessagePlayer> player = std::make_shared<ChatAudioMessagePlayer>();
};

TEST_F(ChatVoicePlaybackTest, StartingAnotherMessagePausesTheFirstWhichResumesWhereItWas) {
    auto a = message("https://chat.invalid/a.m4a", 5), b = message("https://chat.invalid/b.m4a", 61);
    EXPECT_EQ(a->currentTimeText.value(), "00:05");
    EXPECT_EQ(b->currentTimeText.value(), "01:01");
    a->togglePlayback();
    // Before playing, the text shows the length; once playing, it shows the position, here two
    // seconds in.
    play(2);
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::playing);
    EXPECT_EQ(a->currentTimeText.value(), "00:02");
    b->togglePlayback();
    // No time is advanced here, so the switch from one message to the other happens in the queued
    // work alone.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::paused);
    EXPECT_EQ(b->state.value(), ChatAudioMessageState::playing);
    EXPECT_EQ(a->currentTimeText.value(), "00:02") << "a paused message keeps its position";
    a->togglePlayback();
    play(1);
    // Two seconds before the pause and one after it make exactly 3 on the virtual clock; a restart
    // from the beginning would give 1.
    EXPECT_EQ(a->currentTime.value(), 3) << "it continues from there";
    EXPECT_EQ(b->state.value(), ChatAudioMessageState::paused);
}

TEST_F(ChatVoicePlaybackTest, AMessageIsHeardThroughTheSpeakerUntilPaused) {
    const auto path = (folder / "voice.m4a").string();
    // A known tone is encoded here because the test listens to the output. 660 Hz differs from the
    // microphone's 440, so a match can only come from the served clip.
    ASSERT_TRUE(audio::AudioFile::writeAAC(tone(660, 3), path, 12000).isSuccess());
    auto bytes = fnd::FileManager::defaultManager().contents(path);
    ASSERT_TRUE(bytes.isSuccess());
    services::ChatPlayerItem::serve("https://chat.invalid/tone.m4a", bytes.value());
    auto a = ChatAudioMessageCellPlayerViewModel::make(fnd::URL::fromString("https://chat.invalid/tone.m4a"), player, 3000);
    a->togglePlayback();
    play(1.5);
    // The second toggle pauses. The output file is read only after that has run.
    a->togglePlayback();
    dispatch::TestMode::runUntilIdle();
    auto out = audio::AudioFile::read((folder / "out.wav").string(), audio::AudioDevice::sampleRate);
    ASSERT_TRUE(out.isSuccess()) << out.error().localizedDescription();
    EXPECT_NEAR(out.value().duration(), 1.5, 0.1) << "a second and a half played, then paused";
    EXPECT_NEAR(frequencyOf(out.value()), 660, 10);
}

TEST_F(ChatVoicePlaybackTest, PlayedToTheEndShowsPlaySliderAtZeroAndTheDuration) {
    auto a = message("https://chat.invalid/a.m4a", 3);
    auto view = std::make_shared<ChatAudioMessageCellPlayerView>();
    view->configure(a);
    a->togglePlayback();
    play(1);
    EXPECT_EQ(view->button->image(ui::controlStateNormal)->name(), "pause.fill");
    // One second plus three passes the clip's end at 3. The end shows as paused, not as a state of
    // its own, with the position cleared and the label back to the full length.
    play(3);
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::paused);
    EXPECT_EQ(view->button->image(ui::controlStateNormal)->name(), "play.fill");
    EXPECT_EQ(view->slider->value(), 0);
    EXPECT_EQ(view->timeLabel->text(), std::optional<std::string>("00:03"));
}

TEST_F(ChatVoicePlaybackTest, BufferingShowsTheSpinnerAndAFailedLoudspeakerStillPlays) {
    // The failure is scripted before the new player is made; the fixture's own player already
    // existed by then.
    services::ChatAudioSession::shared().scriptSpeakerFailure(fnd::Error("route", 1));
    player = std::make_shared<ChatAudioMessagePlayer>();
    services::ChatAudioPlayer::setBufferingTime(0.4);
    auto a = message("https://chat.invalid/a.m4a", 3);
    auto view = std::make_shared<ChatAudioMessageCellPlayerView>();
    view->configure(a);
    a->togglePlayback();
    // Runs queued work without moving the clock, so the 0.4 seconds of buffering haven't passed
    // and the message is still loading.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::loading);
    EXPECT_TRUE(view->button->isHidden());
    EXPECT_FALSE(view->activityIndicatorContainer->isHidden());
    // If this tap counted as a toggle, the message wouldn't be playing after the 0.5 seconds
    // below, which outlast the buffering.
    a->togglePlayback();
    play(0.5);
    EXPECT_EQ(a->state.value(), ChatAudioMessageState::playing) << "a tap while loading does nothing";
    EXPECT_FALSE(view->button->isHidden());

    // An address without audio fails its item and keeps the message paused.
    auto silent = ChatAudioMessageCellPlayerViewModel::make(fnd::URL::fromString("file:///nonexistent/none.m4a"), player, 4000);
    silent->togglePlayback();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(silent->state.value(), ChatAudioMessageState::paused);
    // The text still comes from the 4000 ms given to the model, although the item itself never
    // loaded.
    EXPECT_EQ(silent->currentTimeText.value(), "00:04");
}

} // namespace
} // namespace drovo::test
