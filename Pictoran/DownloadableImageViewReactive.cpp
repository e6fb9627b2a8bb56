/*
 * Feeds a stream of optional URLs into an image view, one fetch per value.
 */
#include "Pictoran/DownloadableImageViewReactive.hpp"

#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"

namespace pictoran::reactive {

rx::Binder<std::optional<fnd::URL>> fetchImage(const std::shared_ptr<DownloadableImageView>& view) {
    return rx::Binder<std::optional<fnd::URL>>(view, [](DownloadableImageView& target, const std::optional<fnd::URL>& url) {
        // Must come first: `fetchImage` overwrites or clears the view's URL, after which the
        // earlier fetch could no longer be cancelled.
        target.cancelFetch();
        target.fetchImage(url, ImageDownloader::shared());
    });
}

} // namespace pictoran::reactive
