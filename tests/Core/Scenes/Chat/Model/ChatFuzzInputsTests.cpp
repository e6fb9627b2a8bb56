// The fuzz target's kept inputs (seeds and past findings) for chat message
// payloads, replayed through its properties.
#include <gtest/gtest.h>

#include "fuzz/ChatFuzz.hpp"
#include "fuzz/FuzzReplay.hpp"

TEST(FuzzInputs, ChatPayloadsKeepTheirProperties) { drovo::fuzz::replayFuzzInputs("chat", drovo::fuzz::fuzzChat); }
