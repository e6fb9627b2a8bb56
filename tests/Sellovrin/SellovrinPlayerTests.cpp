// The overlay player over a window, on the virtual clock: batches of frames,
// progress and quartiles, completion, rotation, mute and the tappable areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "Platform/Audio/AudioDevice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Sellovrin/SellovrinPlayer.hpp"
#include "SellovrinTestSupport.hpp"
#include "support/Tones.hpp"
#include "support/ui/UIDriver.hpp"
#include "tests/support/TempDir.hpp"

namespace sellovrintest {
namespace {

using sellovrin::SellovrinPlayer;

// Keeps the player and its recorder as members, so a test can set up, drive and inspect them, and
// the cleanup still runs when a fatal check ends the test early.
class SellovrinOverlay : public SellovrinTest {
protected:
    // The player is stopped and taken out of the window before the shared audio device is reset
    // and the base fixture drops the scenes. The device is shared by the whole program, so an
    // output file set in one test must not reach the next.
    void TearDown() override {
        if (player) {
            player->stop();
            player->removeFromSuperview();
            player.reset();
        }
        audio::AudioDevice::shared().reset();
        SellovrinTest::TearDown();
    }
    // A manifest whose clips are in the cache already.
    fnd::Value manifestFor(const std::optional<ClipShape>& portrait, const std::optional<ClipShape>& landscape) {
        // An orientation without a shape gets no entry at all, which is how the tests describe an
        // ad that lacks that clip. The two clips use different addresses, so equal bytes can still
        // be cached for both.
        fnd::Value::Object files;
        if (portrait)
            files["portrait"] = fnd::Value::Object{{"unique_media_filename", cacheClip("http://h/p", clipBytes(*portrait))}};
        if (landscape)
            files["landscape"] = fnd::Value::Object{{"unique_media_filename", cacheClip("http://h/l", clipBytes(*landscape))}};
        return fnd::Value(fnd::Value::Object{{"brumavel", fnd::Value::Object{{"media_files", files}}}});
    }
    // True when the ready callback came and the failure callback did not. A second call in the
    // same test replaces the player but keeps the recorder with its earlier reports.
    bool setUp(const fnd::Value& manifest, bool showMute = true, bool muted = false, bool pauseOnRotation = false,
               double timeout = 5, bool appInteraction = false) {
        player = SellovrinPlayer::init();
        if (!player->bindWindow()) return false;
        player->setDelegate(reports);
        bool done = false, failed = false;
        player->setupPlaybackWithBrumapData(
            manifest, showMute, muted, pauseOnRotation, timeout, appInteraction, [&] { done = true; }, [&] { failed = true; });
        // The callbacks write to locals of this function, so the queued work has to run before it
        // returns.
        dispatch::TestMode::runUntilIdle();
        return done && !failed;
    }
    // 40 frames at 20 per second last exactly the 2.0 seconds stated, so times derived from frames
    // and from the duration agree.
    static ClipShape forty() {
        ClipShape shape;
        shape.frames = 40;
        shape.fps = 20;
        shape.duration = 2.0;
        return shape;
    }
    // Gives 0 for a missing sprite as well as for a sprite with no action, so a caller can compare
    // without checking for null first.
    std::size_t actionFrames(const std::shared_ptr<sellovrin::SellovrinSpriteNode>& sprite) const {
        auto action = sprite ? sprite->action() : nullptr;
        return action ? action->textures().size() : 0;
    }
    std::shared_ptr<SellovrinPlayer> player;
    std::shared_ptr<RecordingPlayerDelegate> reports = std::make_shared<RecordingPlayerDelegate>();
};

// Plays the whole clip and checks how the frames are split, when the reports come and what is left
// afterwards.
TEST_F(SellovrinOverlay, FortyFramesPlayInBatchesWithQuartilesOnTime) {
    ASSERT_TRUE(setUp(manifestFor(forty(), std::nullopt)));
    EXPECT_TRUE(player->isReadyToPlay());
    // Ready but still invisible: the view is in the window from the set-up on and is shown by
    // `play`.
    EXPECT_EQ(player->alpha(), 0);
    EXPECT_EQ(player->superview(), window);
    player->play();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(actionFrames(player->spritePortrait()), 15u);
    EXPECT_EQ(player->alpha(), 1);
    std::vector<std::size_t> batches{actionFrames(player->spritePortrait())};
    auto current = player->spritePortrait()->action();
    // Steps at 60 per second and notes a batch whenever the sprite's action is a new object. The
    // 200 steps allow about 3.3 seconds for a clip of 2, so a player that does not finish fails
    // the checks below instead of hanging the test.
    for (int i = 0; i < 200 && !reports->find("complete"); ++i) {
        dispatch::TestMode::advance(1.0 / 60);
        auto sprite = player->spritePortrait();
        auto action = sprite ? sprite->action() : nullptr;
        if (action && action != current) batches.push_back(action->textures().size());
        if (action) current = action;
    }
    // 15 + 15 + 10 = 40, so the last batch holds just the remainder.
    EXPECT_EQ(batches, (std::vector<std::size_t>{15, 15, 10}));
    EXPECT_EQ(reports->names(), (std::vector<std::string>{"start", "firstQuartile", "midpoint", "thirdQuartile", "complete"}));
    EXPECT_EQ(reports->find("start")->value, 2.0);
    // The reported time is the playback position: a quarter of 2.0 seconds is 0.5, which is frame
    // 10 of 40.
    EXPECT_DOUBLE_EQ(reports->find("firstQuartile")->value, 0.5);
    EXPECT_DOUBLE_EQ(reports->find("midpoint")->value, 1.0);
    EXPECT_DOUBLE_EQ(reports->find("thirdQuartile")->value, 1.5);
    EXPECT_EQ(reports->find("complete")->value, 2.0);
    ASSERT_FALSE(reports->progress.empty());
    // Progress counts the frame being shown as played, so the first report is 1 / 20 = 0.05 and
    // not 0, and 40 frames give 40 reports ending at 2.0.
    EXPECT_FLOAT_EQ(static_cast<float>(reports->progress.front()), 0.05f);
    EXPECT_FLOAT_EQ(static_cast<float>(reports->progress.back()), 2.0f);
    EXPECT_EQ(reports->progress.size(), 40u);
    // Start and the first quartile come in different ticks, in play order.
    EXPECT_LT(reports->find("start")->at, reports->find("firstQuartile")->at);
    EXPECT_EQ(player->clipStatus(), SellovrinPlayer::stopped);
    // Completion also lets go of the sprite, so the loop above has to cope with a missing one.
    EXPECT_FALSE(player->spritePortrait());
}

TEST_F(SellovrinOverlay, APopupPresentedWhileTheAdPlaysComesAboveItAndTakesItsTaps) {
    auto root = std::make_shared<ui::ViewController>();
    // A root controller is needed here because the popup is presented from it.
    window->setRootViewController(root);
    ASSERT_TRUE(setUp(manifestFor(forty(), std::nullopt)));
    player->play();
    dispatch::TestMode::runUntilIdle();
    dispatch::TestMode::advance(0.2);
    // A popup (the logout's, say) presented while the ad plays, its button where the ad is.
    auto popup = std::make_shared<ui::ViewController>();
    // Spans 100 to 290 across and 400 to 444 down, so the tap at (195, 422) lands in its centre,
    // over the full-screen ad.
    auto button = std::make_shared<ui::Button>(ui::Rect{100, 400, 190, 44});
    int taps = 0;
    button->addAction(ui::touchUpInside, [&](ui::Control&) { ++taps; });
    popup->view()->addSubview(button);
    root->present(popup, false);
    // Another 0.2 seconds of playing after the popup appears, so a player that moved itself to the
    // front on a tick would be noticed.
    for (int i = 0; i < 12; ++i) dispatch::TestMode::advance(1.0 / 60);
    ASSERT_EQ(player->clipStatus(), SellovrinPlayer::playing) << "the ad still plays";
    const auto& shown = window->subviews();
    const auto ad = std::find(shown.begin(), shown.end(), player);
    // The presented screen's view, or the container that holds it, among the window's.
    auto holder = popup->view();
    while (holder && holder->superview() && holder->superview().get() != window.get()) holder = holder->superview();
    const auto sheet = std::find(shown.begin(), shown.end(), holder);
    ASSERT_NE(sheet, shown.end());
    ASSERT_NE(ad, shown.end());
    // Subviews are ordered from back to front, so the smaller index is the lower view.
    EXPECT_LT(ad - shown.begin(), sheet - shown.begin()) << "what is presented later lies above the ad";
    EXPECT_TRUE(drovo::test::UIDriver(window).tapAt({195, 422}));
    EXPECT_EQ(taps, 1) << "the popup's button takes the tap";
    popup->dismiss(false);
}

// Two ways to have nothing to play: no media files at all, and a file that is cached but does not
// parse. Both must end in a failed set-up.
TEST_F(SellovrinOverlay, RefusesAManifestWithoutClips) {
    EXPECT_FALSE(setUp(fnd::Value(fnd::Value::Object{{"brumavel", fnd::Value::Object{}}})));
    fnd::Value::Object files{{"portrait", fnd::Value::Object{{"unique_media_filename", cacheClip("http://h/x", "junk")}}}};
    EXPECT_FALSE(setUp(fnd::Value(fnd::Value::Object{{"brumavel", fnd::Value::Object{{"media_files", files}}}})));
    EXPECT_FALSE(player->isReadyToPlay());
}

TEST_F(SellovrinOverlay, OnlyPortraitClipPausesInLandscapeAndTimesOut) {
    // Pausing on rotation is switched on with a time-out of 5 seconds, and there is no landscape
    // clip to change to.
    ASSERT_TRUE(setUp(manifestFor(forty(), std::nullopt), true, false, true, 5));
    player->play();
    dispatch::TestMode::runUntilIdle();
    advanceBy(0.2);
    sellovrin::host::Screen::setInterfaceOrientation(sellovrin::host::Screen::landscapeRight);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(player->clipStatus(), SellovrinPlayer::paused);
    EXPECT_TRUE(player->isMonitoringRotationPause());
    // Back to portrait before the time-out: playing again, no monitor.
    advanceBy(2);
    sellovrin::host::Screen::setInterfaceOrientation(sellovrin::host::Screen::portrait);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(player->clipStatus(), SellovrinPlayer::playing);
    EXPECT_FALSE(player->isMonitoringRotationPause());
    // The second pause must get a full 5 seconds of its own. If the 2 seconds of the first one
    // still counted, the time-out would come about 3 seconds from here, outside the tolerance
    // below.
    sellovrin::host::Screen::setInterfaceOrientation(sellovrin::host::Screen::landscapeLeft);
    dispatch::TestMode::runUntilIdle();
    double pausedAt = dispatch::Clock::uptime();
    auto time = player->getCurrentPlaybackTime();
    // Waits up to 10 virtual seconds, twice the time-out, and stops at the first report.
    for (int i = 0; i < 20 && !reports->find("timeout"); ++i) dispatch::TestMode::advance(0.5);
    ASSERT_TRUE(reports->find("timeout"));
    EXPECT_EQ(reports->find("timeout")->value, 5);
    // The tolerance accepts a delay from 3.99 to 6.01 seconds, which leaves room for a monitor
    // that checks at intervals.
    EXPECT_NEAR(reports->find("timeout")->at - pausedAt, 5, 1.01);
    EXPECT_EQ(player->getCurrentPlaybackTime(), time); // nothing moved while paused
}

TEST_F(SellovrinOverlay, UnknownOrientationGivesAZeroSizedView) {
    ASSERT_TRUE(setUp(manifestFor(forty(), forty())));
    // A value the player does not know must collapse the view instead of keeping the old layout.
    // The known value after it shows that the player recovers from this.
    player->updateContentOrientation(7);
    EXPECT_EQ(player->frame().size, (ui::Size{0, 0}));
    player->updateContentOrientation(3);
    EXPECT_EQ(player->frame().size, (ui::Size{640, 360}));
    // Both sprites exist side by side; the orientation is chosen through their alpha.
    EXPECT_EQ(player->spriteLandscape()->alpha, 1);
    EXPECT_EQ(player->spritePortrait()->alpha, 0);
}

TEST_F(SellovrinOverlay, MuteButtonFollowsTheClipsAudioAndTheSetting) {
    auto withSound = forty();
    withSound.hasAudio = true;
    withSound.audio = waveSound();
    // Starts muted, so the first tap on the button has to turn the sound on.
    ASSERT_TRUE(setUp(manifestFor(withSound, std::nullopt), true, true));
    player->play();
    dispatch::TestMode::runUntilIdle();
    advanceBy(0.3);
    EXPECT_EQ(player->muteButton()->alpha(), 1);
    // The picture is 90 pixels wide and high whatever the screen: at a scale of 3 that is 30
    // points.
    EXPECT_EQ(player->muteButton()->currentImage()->size(),
              (ui::Size{90 / fnd::Device::current().screenScale(), 90 / fnd::Device::current().screenScale()}));
    // The white speaker stands on a dark disc, so it reads over a white bar too.
    const auto disc = player->muteButton()->backgroundColor();
    ASSERT_TRUE(disc);
    const auto fill = disc->light();
    EXPECT_GT(fill.alpha, 0.3);
    // The three channels add up to 3 for white, so a sum below 1 means a dark colour.
    EXPECT_LT(fill.red + fill.green + fill.blue, 1.0);
    // A corner radius of half the width makes the square a circle.
    EXPECT_NEAR(player->muteButton()->layer().cornerRadius, player->muteButton()->bounds().width() / 2, 0.5);
    auto sound = player->soundPlayer(true);
    ASSERT_TRUE(sound && sound->audioPlayer());
    EXPECT_TRUE(sound->isMuted());
    drovo::test::UIDriver driver(window);
    ASSERT_TRUE(driver.tap(SellovrinPlayer::muteButtonIdentifier));
    EXPECT_FALSE(sound->isMuted());
    ASSERT_TRUE(reports->find("mute"));
    // The recorder stores the mute state as a number; 0 means the sound is on.
    EXPECT_EQ(reports->find("mute")->value, 0);
}

// The clip's sound reaches the speaker with its frames; the mute button
// silences it and brings it back, and a pause holds it.
TEST_F(SellovrinOverlay, TheClipIsHeardThroughTheSpeakerAndItsMuteButtonSilencesIt) {
    drovo::test::TempDir dir;
    const auto wave = (dir.path() / "tone.wav").string(), speaker = (dir.path() / "speaker.wav").string();
    ASSERT_TRUE(audio::AudioFile::writeWAV(drovo::test::tone(440, 2, 8000), wave).isSuccess());
    // The bytes of the WAVE file become the clip's audio chunk, so the sound passes through the
    // clip format on its way to the speaker.
    std::ifstream in(wave, std::ios::binary);
    auto withSound = forty();
    withSound.hasAudio = true;
    withSound.audio.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto& device = audio::AudioDevice::shared();
    // Set before playing, so the file holds the output from the first sample on.
    device.setOutputFile(speaker);
    ASSERT_TRUE(setUp(manifestFor(withSound, std::nullopt), true, false));
    player->play();
    dispatch::TestMode::runUntilIdle();
    // Virtual time makes the recording: 0.5 seconds heard, 0.5 muted, 3 paused, 0.5 heard again.
    // Without the pause that adds up to 1.5.
    advanceBy(0.5);
    drovo::test::UIDriver driver(window);
    ASSERT_TRUE(driver.tap(SellovrinPlayer::muteButtonIdentifier));
    EXPECT_TRUE(player->isMuted());
    advanceBy(0.5);
    player->pause();
    dispatch::TestMode::advance(3); // paused: nothing is heard, nothing is written
    player->resume();
    // Unmuted before time moves again, so no further muted stretch gets into the recording.
    ASSERT_TRUE(driver.tap(SellovrinPlayer::muteButtonIdentifier));
    EXPECT_FALSE(player->isMuted());
    advanceBy(0.5);
    // Output still held by the device has to be written before the file is read.
    device.flushOutput();
    auto heard = audio::AudioFile::read(speaker, audio::AudioDevice::sampleRate);
    ASSERT_TRUE(heard.isSuccess()) << heard.error().localizedDescription();
    const auto& samples = heard.value().samples;
    constexpr std::size_t second = audio::AudioDevice::sampleRate;
    EXPECT_NEAR(heard.value().duration(), 1.5, 0.05) << "the paused seconds are not in it";
    // The measured stretches keep 0.05 seconds away from each switch: 0.05 to 0.45 heard, 0.55 to
    // 0.95 muted, 1.05 to 1.45 heard again. A change that lands slightly early or late does not
    // upset them.
    EXPECT_GT(drovo::test::loudness(samples, second / 20, second * 9 / 20), 5000) << "heard";
    EXPECT_NEAR(drovo::test::toneFrequency(samples, second, second / 20, second * 9 / 20), 440, 10);
    EXPECT_LT(drovo::test::loudness(samples, second * 11 / 20, second * 19 / 20), 1) << "muted: silence";
    EXPECT_GT(drovo::test::loudness(samples, second * 21 / 20, second * 29 / 20), 5000) << "unmuted: heard again";
}

TEST_F(SellovrinOverlay, HiddenMuteButtonIsNotTouchedAndTouchesPassWithAppInteraction) {
    // The mute button is not to be shown and the app below stays usable, so the player must not
    // claim any of the points tested.
    ASSERT_TRUE(setUp(manifestFor(forty(), std::nullopt), false, false, false, 5, true));
    player->play();
    dispatch::TestMode::runUntilIdle();
    advanceBy(0.3);
    EXPECT_EQ(player->muteButton()->alpha(), 0);
    auto center = player->muteButton()->center();
    EXPECT_FALSE(player->pointInside(center));
    EXPECT_FALSE(player->pointInside({100, 100}));
    // The same point with app interaction off: now the overlay takes the touch.
    ASSERT_TRUE(setUp(manifestFor(forty(), std::nullopt), false, false, false, 5, false));
    EXPECT_TRUE(player->pointInside({100, 100}));
}

TEST_F(SellovrinOverlay, CallToActionAreasShowInTheirWindowAndIgnoreASecondTapWithinASecond) {
    auto shape = forty();
    shape.callToAction = R"([{"type":0,"x":1,"y":2,"width":4,"height":4,"action_id":"buy","start_time":0.5,"end_time":1.0}])";
    ASSERT_TRUE(setUp(manifestFor(shape, std::nullopt)));
    auto buttons = player->callToActionButtons(true);
    ASSERT_EQ(buttons.size(), 1u);
    // 9 by 16 frames on a 360 point wide screen: scale 40.
    EXPECT_EQ(buttons[0]->frame(), ui::Rect(40, 320 - 320 + 80, 160, 160));
    player->play();
    dispatch::TestMode::runUntilIdle();
    advanceBy(0.2);
    EXPECT_EQ(buttons[0]->alpha(), 0);
    // About 0.7 seconds into the clip, inside the area's window of 0.5 to 1.0.
    advanceBy(0.5);
    EXPECT_EQ(buttons[0]->alpha(), 1);
    EXPECT_TRUE(player->pointInside({50, 90}));
    drovo::test::UIDriver driver(window);
    ASSERT_TRUE(driver.tap("sellovrin.callToAction.buy"));
    // No virtual time is advanced between the two taps here, so the second falls within the
    // blocked second and one report is expected.
    ASSERT_TRUE(driver.tap("sellovrin.callToAction.buy"));
    EXPECT_EQ(reports->taps, std::vector<std::string>{"buy"});
    dispatch::TestMode::advance(0.1);
    advanceBy(0.4);
    EXPECT_EQ(buttons[0]->alpha(), 0); // past its end time
}

} // namespace
} // namespace sellovrintest
