#pragma once
// The older image view of the players list: it remembers the address of the
// image last requested for it, so a reused cell can tell whether an image
// that arrives is still the one it wants. Its owner fetches through the
// image downloader.
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/ImageView.hpp"

namespace drovo {

class CORE_EXPORT DownloadableImageViewLegacy : public ui::ImageView {
public:
    DownloadableImageViewLegacy() = default;
    explicit DownloadableImageViewLegacy(ui::Rect frame) : ui::ImageView(frame) {}
    explicit DownloadableImageViewLegacy(ui::FromNib nib, ui::Rect frame = {}) : ui::ImageView(nib, frame) {}
    explicit DownloadableImageViewLegacy(ui::ImagePtr image) : ui::ImageView(std::move(image)) {}
    DownloadableImageViewLegacy(ui::ImagePtr image, ui::ImagePtr highlighted) : ui::ImageView(std::move(image)) {
        highlightedImage = std::move(highlighted);
    }

    std::string currentImageURL;
};

} // namespace drovo
