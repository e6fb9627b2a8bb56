#pragma once
// One media file of a VAST ad: its address and frame size, and the shape
// factor round(width / height × 100) (0 for a zero height).
#include <cstdint>
#include <string>
#include <vector>

#include "SellovrinExport.hpp"

namespace sellovrin {

struct SELLOVRIN_EXPORT SellovrinVASTMediaFile {
    std::string url;
    std::int64_t width = 0;
    std::int64_t height = 0;
    double aspectRatioFactor = 0;

    static double factorFor(std::int64_t width, std::int64_t height);
    // The screen's factor: its bounds' width over height while the interface
    // is portrait (either way up), their height over width otherwise, so a
    // device keeps one shape however it is held.
    static double screenFactor(double boundsWidth, double boundsHeight, int interfaceOrientation);
    // The file for a screen of that factor, in document order: the first
    // whose factor equals it, else the closest (ties keep the earlier one);
    // none for no files.
    static const SellovrinVASTMediaFile* choose(const std::vector<SellovrinVASTMediaFile>& files, double screenFactor);
};

} // namespace sellovrin
