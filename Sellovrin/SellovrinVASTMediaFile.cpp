#include "Sellovrin/SellovrinVASTMediaFile.hpp"

#include <cmath>

namespace sellovrin {

double SellovrinVASTMediaFile::factorFor(std::int64_t width, std::int64_t height) {
    if (height == 0) return 0;
    return std::round(static_cast<double>(width) / static_cast<double>(height) * 100.0);
}

} // namespace sellovrin
