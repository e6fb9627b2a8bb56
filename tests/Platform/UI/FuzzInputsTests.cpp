// The fuzz targets' kept inputs (seeds and past findings) for images and
// HTML, replayed through the targets' properties.
#include <gtest/gtest.h>

#include "fuzz/FuzzReplay.hpp"
#include "fuzz/HTMLFuzz.hpp"
#include "fuzz/ImageFuzz.hpp"

TEST(FuzzInputs, ImageAndHTMLDecodersKeepTheirProperties) {
    drovo::fuzz::replayFuzzInputs("image", drovo::fuzz::fuzzImage);
    drovo::fuzz::replayFuzzInputs("html", drovo::fuzz::fuzzHTML);
}
