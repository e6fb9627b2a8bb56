// The audio fuzz target's kept inputs (seeds and past findings), replayed
// through its properties.
#include <gtest/gtest.h>

#include "fuzz/AudioFuzz.hpp"
#include "fuzz/FuzzReplay.hpp"

TEST(FuzzInputs, SoundFilesKeepTheirProperties) { drovo::fuzz::replayFuzzInputs("audio", drovo::fuzz::fuzzAudio); }
