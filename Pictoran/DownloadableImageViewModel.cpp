/*
 * Builds the pair of image addresses from parsed URLs or from texts; each address is handled
 * independently, so one may be absent while the other is set.
 */
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace pictoran {

// Inside the initializers the shared names mean the parameters, which are moved from.
DownloadableImageViewModel::DownloadableImageViewModel(std::optional<fnd::URL> defaultImageURL,
                                                       std::optional<fnd::URL> darkImageURL)
    : defaultImageURL(std::move(defaultImageURL)), darkImageURL(std::move(darkImageURL)) {}

DownloadableImageViewModel::DownloadableImageViewModel(const std::string& defaultImageURLString,
                                                       const std::string& darkImageURLString)
    : defaultImageURL(fnd::URL::fromString(defaultImageURLString)), darkImageURL(fnd::URL::fromString(darkImageURLString)) {}

} // namespace pictoran
