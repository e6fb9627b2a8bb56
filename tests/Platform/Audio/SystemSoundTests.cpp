// The sound card through SDL, run on its "disk" driver as a machine without
// one does: the microphone hears the driver's input file, and the speaker's
// mix, a muted sound beside it included, reaches the driver's output file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "Platform/Audio/AudioDevice.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/Tones.hpp"

namespace {

constexpr int rate = audio::AudioDevice::sampleRate;

void writeRaw(const audio::AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(clip.samples.data()), static_cast<std::streamsize>(clip.samples.size() * 2));
}

std::vector<std::int16_t> readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Waits, on the real clock the card runs on, until `done` or ten seconds passed.
template <class Done>
bool within(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class SystemSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        ::setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
    }
    void TearDown() override {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIOFILEIN"}) ::unsetenv(name);
    }
    drovo::test::TempDir dir;
    std::string output = (dir.path() / "card-out.raw").string(), input = (dir.path() / "card-in.raw").string();
};

TEST_F(SystemSoundTest, TheMicrophoneHearsTheCardAndTheSpeakersMixReachesIt) {
    const auto spoken = drovo::test::tone(660, 4, rate);
    writeRaw(spoken, input);
    {
        audio::AudioDevice device;
        ASSERT_TRUE(device.useSystemSpeaker().isSuccess());
        ASSERT_TRUE(device.useSystemMicrophone().isSuccess());
        EXPECT_TRUE(device.usesSystemSpeaker() && device.usesSystemMicrophone() && device.hasInput());

        // The input opens with each capture: each hears the driver's file from its start.
        for (int capture = 0; capture < 2; ++capture) {
            ASSERT_TRUE(device.startCapture().isSuccess());
            std::vector<std::int16_t> heard;
            ASSERT_TRUE(within([&] {
                auto more = device.takeCaptured();
                heard.insert(heard.end(), more.begin(), more.end());
                return heard.size() >= std::size_t(rate / 2);
            }));
            EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + 100, spoken.samples.begin())) << "capture " << capture;
            EXPECT_NEAR(drovo::test::toneFrequency(heard, rate, 0, heard.size()), 660, 5);
            EXPECT_GT(device.inputLevel(), 0.3);
            device.stopCapture();
            EXPECT_TRUE(device.takeCaptured().empty()) << "nothing is kept outside a capture";
        }

        // A muted sound plays beside the voice and adds nothing to it.
        const auto muted = device.startSound(drovo::test::tone(1500, 0.5, rate), 0);
        device.play(drovo::test::tone(440, 0.5, rate));
        ASSERT_TRUE(within([&] { return device.playedSeconds() >= 0.5 && !device.isSoundPlaying(muted); }));
        EXPECT_NEAR(device.soundSeconds(muted), 0.5, 1e-6);
        // Played through: the card writes its last block, then the device closes.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const auto written = readRaw(output);
    const auto tone = drovo::test::heardIn(written, rate);
    ASSERT_TRUE(tone.any) << written.size() << " samples, all silent";
    EXPECT_NEAR(tone.seconds(rate), 0.5, 0.03);
    EXPECT_NEAR(drovo::test::toneFrequency(written, rate, tone.first, tone.last), 440, 5);
}

TEST_F(SystemSoundTest, AMachineWithoutACardKeepsTheFiles) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio::AudioDevice device;
    const auto speaker = device.useSystemSpeaker();
    ASSERT_TRUE(speaker.isFailure());
    EXPECT_EQ(speaker.error().code(), audio::AudioDevice::noOutput);
    EXPECT_TRUE(device.useSystemMicrophone().isFailure());
    EXPECT_FALSE(device.usesSystemSpeaker() || device.usesSystemMicrophone() || device.hasInput());
    EXPECT_TRUE(device.startCapture().isFailure()) << "no microphone";
}

} // namespace
