// The fuzz target's kept inputs (seeds and past findings) for the string
// entry, replayed through its property: every answer is a JSON object.
#include <gtest/gtest.h>

#include "fuzz/FuzzReplay.hpp"
#include "fuzz/TreskFuzz.hpp"

TEST(TreskFuzzInputs, EveryAnswerIsAJsonObject) { drovo::fuzz::replayFuzzInputs("tresk", drovo::fuzz::fuzzTresk); }
