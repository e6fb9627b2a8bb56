// Sound files as a voice message uses them: a tone recorded into an .m4a file
// is AAC at 12,000 Hz, mono, of its length, and reads back as the same tone;
// what is not a sound, too large or too long is refused with an error.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Audio/AudioFile.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/Tones.hpp"

namespace {

using drovo::test::tone;

double frequency(const audio::AudioClip& clip) { return drovo::test::toneFrequency(clip); }

TEST(AudioFile, ARecordingIsAACAtTwelveKilohertzMonoAndReadsBackAsTheSameTone) {
    drovo::test::TempDir dir;
    const auto path = (dir.path() / "voice.m4a").string();
    ASSERT_TRUE(audio::AudioFile::writeAAC(tone(440, 2, 48000), path, 12000).isSuccess());

    const auto info = audio::AudioFile::probe(path);
    ASSERT_TRUE(info.isSuccess()) << info.error().localizedDescription();
    EXPECT_EQ(info.value().codec, "aac");
    EXPECT_NE(info.value().container.find("m4a"), std::string::npos) << info.value().container;
    EXPECT_EQ(info.value().sampleRate, 12000);
    EXPECT_EQ(info.value().channels, 1);
    EXPECT_NEAR(info.value().duration, 2, 0.1);

    // Played back at the device's rate.
    const auto back = audio::AudioFile::read(path, 44100);
    ASSERT_TRUE(back.isSuccess()) << back.error().localizedDescription();
    EXPECT_EQ(back.value().sampleRate, 44100);
    EXPECT_NEAR(back.value().duration(), 2, 0.1);
    EXPECT_NEAR(frequency(back.value()), 440, 5);

    // Written as WAV (the speaker's file) and read again, unchanged in pitch and length.
    const auto wav = (dir.path() / "out.wav").string();
    ASSERT_TRUE(audio::AudioFile::writeWAV(back.value(), wav).isSuccess());
    const auto again = audio::AudioFile::read(wav, 44100);
    ASSERT_TRUE(again.isSuccess());
    EXPECT_EQ(again.value().samples.size(), back.value().samples.size());
    EXPECT_NEAR(frequency(again.value()), 440, 5);
}

TEST(AudioFile, WhatIsNoSoundTooLargeOrTooLongIsAnError) {
    drovo::test::TempDir dir;
    struct Case {
        const char* what;
        fnd::Data bytes;
        long code;
    };
    const std::string text = "DRVA 3.5 seconds";
    Case cases[] = {
        {"empty", {}, audio::AudioFile::notDecodable},
        {"text", fnd::Data(text.begin(), text.end()), audio::AudioFile::notDecodable},
        {"a PNG's start", fnd::Data{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13}, audio::AudioFile::notDecodable},
        {"too large", fnd::Data(audio::AudioFile::maximumBytes + 1, 0), audio::AudioFile::tooLarge},
    };
    for (const auto& c : cases) {
        const auto read = audio::AudioFile::read(c.bytes, 44100);
        ASSERT_TRUE(read.isFailure()) << c.what;
        EXPECT_EQ(read.error().code(), c.code) << c.what << ": " << read.error().localizedDescription();
    }
    // A recording cut short still reads what it holds, or fails; it never crashes.
    const auto path = (dir.path() / "cut.m4a").string();
    ASSERT_TRUE(audio::AudioFile::writeAAC(tone(440, 1, 12000), path, 12000).isSuccess());
    std::ifstream in(path, std::ios::binary);
    fnd::Data whole((std::istreambuf_iterator<char>(in)), {});
    whole.resize(whole.size() / 2);
    (void)audio::AudioFile::read(whole, 44100);
    // Longer than the bound: a WAV header announcing more than fifteen minutes, with its samples.
    audio::AudioClip longClip;
    longClip.sampleRate = 8000;
    longClip.samples.assign(static_cast<std::size_t>((audio::AudioFile::maximumSeconds + 5) * 8000), 0);
    const auto wav = (dir.path() / "long.wav").string();
    ASSERT_TRUE(audio::AudioFile::writeWAV(longClip, wav).isSuccess());
    const auto read = audio::AudioFile::read(wav, 8000);
    ASSERT_TRUE(read.isFailure());
    EXPECT_EQ(read.error().code(), audio::AudioFile::tooLarge);
    EXPECT_TRUE(audio::AudioFile::read((dir.path() / "missing.m4a").string(), 44100).isFailure());
}

} // namespace
