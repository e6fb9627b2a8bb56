// The fuzz targets' kept inputs (seeds and past findings) for ad documents and
// clip files, replayed through the targets' properties.
#include <gtest/gtest.h>

#include "fuzz/ClipFuzz.hpp"
#include "fuzz/FuzzReplay.hpp"
#include "fuzz/VASTFuzz.hpp"

TEST(FuzzInputs, AdDocumentsAndClipFilesKeepTheirProperties) {
    drovo::fuzz::replayFuzzInputs("vast", drovo::fuzz::fuzzVAST);
    drovo::fuzz::replayFuzzInputs("clip", drovo::fuzz::fuzzClip);
}
