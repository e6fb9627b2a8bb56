// The fuzz target's kept inputs (seeds and past findings) for stored
// records, decoded as every top-level record.
#include <gtest/gtest.h>

#include "fuzz/FuzzReplay.hpp"
#include "fuzz/RecordsFuzz.hpp"

TEST(FuzzInputs, RecordsDecodeOrFailCleanly) { drovo::fuzz::replayFuzzInputs("records", drovo::fuzz::fuzzRecords); }
