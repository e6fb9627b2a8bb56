// The microphone and speaker as files on the dispatcher clock: the input's
// sound is heard as time moves (then silence), its level follows it, and what
// is played, paused and played on is written to the output file in step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Audio/AudioDevice.hpp"
#include "Platform/Audio/AudioFile.hpp"
#include "support/DispatchTestMode.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/Tones.hpp"

namespace audio_device {

using drovo::test::loudness;
using drovo::test::tone;

class AudioDeviceTest : public drovo::test::DispatchTestMode {
protected:
    void TearDown() override {
        audio::AudioDevice::shared().reset();
        DispatchTestMode::TearDown();
    }
    drovo::test::TempDir dir;
    audio::AudioDevice& device = audio::AudioDevice::shared();
};

TEST_F(AudioDeviceTest, TheMicrophoneHearsTheInputFileAsTimeMovesOrIsRefusedWithoutOne) {
    EXPECT_TRUE(device.startCapture().isFailure()) << "no input: no microphone";
    const auto input = (dir.path() / "voice.wav").string();
    ASSERT_TRUE(audio::AudioFile::writeWAV(tone(440, 1, 8000), input).isSuccess());
    ASSERT_TRUE(device.setInputFile(input).isSuccess());
    ASSERT_TRUE(device.startCapture().isSuccess());
    dispatch::TestMode::advance(0.5);
    auto heard = device.takeCaptured();
    EXPECT_EQ(heard.size(), std::size_t(audio::AudioDevice::sampleRate / 2));
    EXPECT_GT(loudness(heard, 0, heard.size()), 5000);
    EXPECT_GT(device.inputLevel(), 0.3);
    dispatch::TestMode::advance(1.5);
    heard = device.takeCaptured();
    ASSERT_EQ(heard.size(), std::size_t(audio::AudioDevice::sampleRate * 3 / 2));
    EXPECT_GT(loudness(heard, 0, audio::AudioDevice::sampleRate / 4), 5000) << "the rest of the voice";
    EXPECT_LT(loudness(heard, audio::AudioDevice::sampleRate, heard.size()), 1) << "then silence";
    EXPECT_LT(device.inputLevel(), 0.01);
    device.stopCapture();
    EXPECT_TRUE(device.takeCaptured().empty());
    EXPECT_TRUE(device.setInputFile((dir.path() / "missing.m4a").string()).isFailure());
}

TEST_F(AudioDeviceTest, WhatIsPlayedPausedAndPlayedOnIsWrittenToTheOutputInStep) {
    const auto output = (dir.path() / "speaker.wav").string();
    device.setOutputFile(output);
    const auto clip = tone(440, 2, audio::AudioDevice::sampleRate);
    device.play(clip);
    dispatch::TestMode::advance(0.75);
    EXPECT_NEAR(device.playedSeconds(), 0.75, 1e-6);
    device.pause();
    auto written = audio::AudioFile::read(output, audio::AudioDevice::sampleRate);
    ASSERT_TRUE(written.isSuccess());
    EXPECT_NEAR(written.value().duration(), 0.75, 0.01);
    dispatch::TestMode::advance(5); // paused: nothing more is played
    device.play(clip, device.playedSeconds());
    dispatch::TestMode::advance(3); // past the clip's end
    EXPECT_NEAR(device.playedSeconds(), 2, 1e-6);
    device.flushOutput();
    written = audio::AudioFile::read(output, audio::AudioDevice::sampleRate);
    ASSERT_TRUE(written.isSuccess());
    EXPECT_NEAR(written.value().duration(), 2, 0.01);
    // The pause left no gap and repeated nothing: the samples are the clip's own.
    EXPECT_EQ(written.value().samples, clip.samples);
}

} // namespace audio_device

namespace audio_device {

// An ad's sound beside the voice: muted it writes silence in step, at full
// volume its tone, paused nothing, and it ends at its own length.
TEST_F(AudioDeviceTest, ASoundBesideTheMainOneIsMixedInAtItsVolumeAndStopsAtItsEnd) {
    const auto output = (dir.path() / "speaker.wav").string();
    device.setOutputFile(output);
    constexpr int rate = audio::AudioDevice::sampleRate;
    const auto sound = device.startSound(tone(880, 1, rate), 0);
    dispatch::TestMode::advance(0.5);
    device.setSoundVolume(sound, 1);
    dispatch::TestMode::advance(0.25);
    device.pauseSound(sound);
    EXPECT_FALSE(device.isSoundPlaying(sound));
    dispatch::TestMode::advance(2); // paused: nothing more is played
    device.resumeSound(sound);
    EXPECT_TRUE(device.isSoundPlaying(sound));
    dispatch::TestMode::advance(2); // past its end
    EXPECT_FALSE(device.isSoundPlaying(sound));
    EXPECT_NEAR(device.soundSeconds(sound), 1, 1e-6);
    device.flushOutput();
    auto written = audio::AudioFile::read(output, rate);
    ASSERT_TRUE(written.isSuccess());
    const auto& samples = written.value().samples;
    ASSERT_NEAR(written.value().duration(), 1, 0.01);
    EXPECT_LT(loudness(samples, 0, rate / 2), 1) << "muted: silence";
    EXPECT_GT(loudness(samples, rate / 2, rate * 3 / 4), 5000) << "unmuted: the tone";
    EXPECT_NEAR(drovo::test::toneFrequency(samples, rate, rate / 2, rate), 880, 5);

    // Beside a voice message both are heard, summed.
    device.play(tone(440, 0.5, rate));
    const auto second = device.startSound(tone(440, 0.5, rate), 1);
    dispatch::TestMode::advance(1);
    device.stopSound(second);
    device.pause();
    written = audio::AudioFile::read(output, rate);
    ASSERT_TRUE(written.isSuccess());
    EXPECT_NEAR(written.value().duration(), 1.5, 0.01);
    EXPECT_GT(loudness(written.value().samples, rate, rate * 3 / 2), 1.8 * loudness(samples, rate / 2, rate));
}

} // namespace audio_device
