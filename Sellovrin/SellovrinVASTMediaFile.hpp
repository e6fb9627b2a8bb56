#pragma once
// One media file of a VAST ad: its address and frame size, and the shape
// factor round(width / height × 100) (0 for a zero height).
#include <cstdint>
#include <string>

#include "SellovrinExport.hpp"

namespace sellovrin {

struct SELLOVRIN_EXPORT SellovrinVASTMediaFile {
    std::string url;
    std::int64_t width = 0;
    std::int64_t height = 0;
    double aspectRatioFactor = 0;

    static double factorFor(std::int64_t width, std::int64_t height);
};

} // namespace sellovrin
