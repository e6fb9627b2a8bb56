// The fuzz target's kept inputs (seeds and past findings) for replies,
// decoded through the services that receive them.
#include <gtest/gtest.h>

#include "fuzz/EnvelopeFuzz.hpp"
#include "fuzz/FuzzReplay.hpp"

TEST(FuzzInputs, RepliesDecodeThroughTheirServices) { drovo::fuzz::replayFuzzInputs("envelope", drovo::fuzz::fuzzEnvelope); }
