#pragma once
// The pair of pictures an image view shows by interface style: the default
// one (light and unspecified style) and an optional dark-style one. Without a
// dark URL the default picture shows in both styles.
#include <optional>
#include <string>

#include "PictoranExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace pictoran {

struct PICTORAN_EXPORT DownloadableImageViewModel {
    std::optional<fnd::URL> defaultImageURL;
    std::optional<fnd::URL> darkImageURL;

    DownloadableImageViewModel(std::optional<fnd::URL> defaultImageURL, std::optional<fnd::URL> darkImageURL);
    // Each text parsed as a URL; an empty or malformed text gives none.
    DownloadableImageViewModel(const std::string& defaultImageURLString, const std::string& darkImageURLString);

    bool operator==(const DownloadableImageViewModel&) const = default;
};

} // namespace pictoran
