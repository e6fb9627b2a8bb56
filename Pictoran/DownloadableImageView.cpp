#include "Pictoran/DownloadableImageView.hpp"

#include "Pictoran/ImageDownloader.hpp"
#include "Pictoran/ImageViewFading.hpp"

namespace pictoran {

namespace {

std::weak_ptr<DownloadableImageView> weakDownloadableImageView(DownloadableImageView& view) {
    return std::static_pointer_cast<DownloadableImageView>(view.weak_from_this().lock());
}

} // namespace

DownloadableImageView::DownloadableImageView() = default;
DownloadableImageView::DownloadableImageView(ui::Rect frame) : ui::ImageView(frame) {}
DownloadableImageView::DownloadableImageView(ui::ImagePtr image) : ui::ImageView(std::move(image)) {}
DownloadableImageView::DownloadableImageView(ui::ImagePtr image, ui::ImagePtr highlightedImage)
    : ui::ImageView(std::move(image)) {
    this->highlightedImage = std::move(highlightedImage);
}
DownloadableImageView::~DownloadableImageView() = default;

void DownloadableImageView::prepareForReuse() {
    image = nullptr;
    cancelFetch();
    traitProvider_ = nullptr;
}

void DownloadableImageView::cancelFetch() {
    // Only a fetch still waiting is cancelled: once its picture came (or the
    // cache had it) the downloader holds no wait of this view, and one for the
    // same address is another view's (a list's sizing cell shown each row in
    // turn would otherwise stop the shown cells' downloads).
    auto downloader = currentImageFetcher_.lock();
    if (downloader && currentURL_) downloader->cancelFetch(*currentURL_);
    currentURL_.reset();
}

void DownloadableImageView::fetchImage(const std::string& urlString, const std::shared_ptr<ImageDownloader>& imageDownloader) {
    fetchImage(fnd::URL::fromString(urlString), imageDownloader);
}

void DownloadableImageView::fetchImage(const std::optional<fnd::URL>& url,
                                       const std::shared_ptr<ImageDownloader>& imageDownloader) {
    if (!url) {
        currentURL_.reset();
        return;
    }
    fetchImage(*url, imageDownloader);
}

void DownloadableImageView::fetchImage(const fnd::URL& url, const std::shared_ptr<ImageDownloader>& imageDownloader) {
    currentImageFetcher_ = imageDownloader;
    currentURL_ = url;
    if (!imageDownloader) return;
    auto weakSelf = weakDownloadableImageView(*this);
    imageDownloader->fetchImage(url, [weakSelf, url](const ui::ImagePtr& picture, bool fromCache) {
        auto view = weakSelf.lock();
        // A picture for a URL the view no longer shows is dropped.
        if (!view || !view->currentURL_ || !(*view->currentURL_ == url)) return;
        view->currentImageFetcher_.reset();
        setImageWithFading(view, picture, fromCache ? 0 : 0.4);
    });
}

void DownloadableImageView::fetch(const std::optional<DownloadableImageViewModel>& viewModel,
                                  const std::shared_ptr<ImageDownloader>& imageDownloader) {
    if (!viewModel) {
        currentURL_.reset();
        traitProvider_ = nullptr;
        return;
    }
    fetch(*viewModel, imageDownloader);
}

void DownloadableImageView::fetch(const DownloadableImageViewModel& viewModel,
                                  const std::shared_ptr<ImageDownloader>& imageDownloader) {
    auto weakSelf = weakDownloadableImageView(*this);
    // Holds the downloader strongly and the view weakly: it never keeps the view alive.
    traitProvider_ = [weakSelf, viewModel, imageDownloader](const ui::TraitCollection& traits) {
        if (auto view = weakSelf.lock()) {
            view->image = nullptr;
            view->cancelFetch();
        }
        const auto& url = traits.userInterfaceStyle == ui::UserInterfaceStyle::dark && viewModel.darkImageURL
                              ? viewModel.darkImageURL
                              : viewModel.defaultImageURL;
        if (auto view = weakSelf.lock()) view->fetchImage(url, imageDownloader);
    };
    auto provider = traitProvider_;
    provider(traitCollection());
}

void DownloadableImageView::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::ImageView::traitCollectionDidChange(previous);
    // Every trait change fetches again, not only a change of style.
    if (auto provider = traitProvider_) provider(traitCollection());
}

} // namespace pictoran
