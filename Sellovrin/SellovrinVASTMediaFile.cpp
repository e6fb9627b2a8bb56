/*
 * Reduces frame and screen shapes to whole-number percentages of width to height, then picks the
 * media file whose percentage lies nearest the screen's.
 */
#include "Sellovrin/SellovrinVASTMediaFile.hpp"

#include <cmath>
#include <utility>

#include "Sellovrin/Host/Screen.hpp"

namespace sellovrin {

double SellovrinVASTMediaFile::factorFor(std::int64_t width, std::int64_t height) {
    if (height == 0) return 0;
    // The casts prevent integer division: 1080 by 1920 gives 56.25, rounded to 56, instead of 0.
    return std::round(static_cast<double>(width) / static_cast<double>(height) * 100.0);
}

double SellovrinVASTMediaFile::screenFactor(double boundsWidth, double boundsHeight, int interfaceOrientation) {
    double w = boundsWidth, h = boundsHeight;
    // Landscape bounds of 844 by 390 are swapped to 390 by 844 and give 46, as in portrait.
    if (!host::Screen::isPortrait(interfaceOrientation)) std::swap(w, h);
    return h == 0 ? 0 : std::round(w / h * 100.0);
}

// The result points into the given vector, so it is valid only while that vector lives unchanged.
const SellovrinVASTMediaFile* SellovrinVASTMediaFile::choose(const std::vector<SellovrinVASTMediaFile>& files,
                                                             double screenFactor) {
    const SellovrinVASTMediaFile* chosen = nullptr;
    for (const auto& file : files) {
        if (file.aspectRatioFactor == screenFactor) return &file;
        // Strictly less keeps the earlier file on a tie: for a screen factor of 51, a file of 56
        // followed by one of 46 leaves 56 chosen, both being 5 away.
        if (!chosen || std::fabs(file.aspectRatioFactor - screenFactor) < std::fabs(chosen->aspectRatioFactor - screenFactor))
            chosen = &file;
    }
    return chosen;
}

} // namespace sellovrin
