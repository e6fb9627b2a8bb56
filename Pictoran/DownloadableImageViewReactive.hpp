#pragma once
// The reactive binding target of the image view: a stream of optional URLs
// bound to it drives its picture.
#include <memory>
#include <optional>

#include "PictoranExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Binder.hpp"

namespace pictoran {

class DownloadableImageView;

namespace reactive {

// On the main scheduler, for each URL: the view's fetch is cancelled, then
// the URL is fetched through the shared downloader. No URL therefore cancels
// and keeps the shown picture. The view is held weakly.
PICTORAN_EXPORT rx::Binder<std::optional<fnd::URL>> fetchImage(const std::shared_ptr<DownloadableImageView>& view);

} // namespace reactive
} // namespace pictoran
