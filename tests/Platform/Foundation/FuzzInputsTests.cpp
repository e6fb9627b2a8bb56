// The fuzz targets' kept inputs (seeds and past findings) for the decoders of
// Foundation, replayed through the targets' properties.
#include <gtest/gtest.h>

#include "fuzz/Base64Fuzz.hpp"
#include "fuzz/FuzzReplay.hpp"
#include "fuzz/JsonFuzz.hpp"
#include "fuzz/PercentFuzz.hpp"
#include "fuzz/URLFuzz.hpp"

TEST(FuzzInputs, FoundationDecodersKeepTheirProperties) {
    drovo::fuzz::replayFuzzInputs("json", drovo::fuzz::fuzzJson);
    drovo::fuzz::replayFuzzInputs("url", drovo::fuzz::fuzzURL);
    drovo::fuzz::replayFuzzInputs("percent", drovo::fuzz::fuzzPercent);
    drovo::fuzz::replayFuzzInputs("base64", drovo::fuzz::fuzzBase64);
}
