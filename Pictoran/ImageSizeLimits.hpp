#pragma once
// How large a picture the downloader agrees to decode. A body whose image
// header announces more counts as not an image, so one oversized picture
// cannot exhaust memory.
#include <cstdint>

namespace pictoran {

struct ImageSizeLimits {
    std::int64_t maxPixelsPerSide = 8192;
    std::int64_t maxPixelCount = 40'000'000;
};

} // namespace pictoran
