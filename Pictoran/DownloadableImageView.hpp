#pragma once
// The library's image view: loads its picture from a URL through an image
// downloader, shows a cached picture at once and cross-fades a downloaded one
// in over 0.4 s, and never shows a picture that arrives for a URL it no
// longer shows. Given a model, it follows the interface style of its traits.
//
// Layout builders make it with the default constructor. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Pictoran/DownloadableImageViewModel.hpp"
#include "PictoranExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/ImageView.hpp"

namespace pictoran {

class ImageDownloader;

class PICTORAN_EXPORT DownloadableImageView : public ui::ImageView {
public:
    DownloadableImageView();
    explicit DownloadableImageView(ui::Rect frame);
    explicit DownloadableImageView(ui::ImagePtr image);
    DownloadableImageView(ui::ImagePtr image, ui::ImagePtr highlightedImage);
    ~DownloadableImageView() override;

    // Clears the picture, cancels the view's fetch and forgets the model; a
    // cell calls it from its own reuse preparation.
    virtual void prepareForReuse();
    // Withdraws the view's registration for its current URL (the shared
    // transfer stops only when it was the last requester) and forgets the
    // URL. The shown picture stays.
    virtual void cancelFetch();

    // An empty or malformed text is no URL.
    virtual void fetchImage(const std::string& urlString, const std::shared_ptr<ImageDownloader>& imageDownloader);
    // No URL: the view forgets its URL and nothing else happens (the shown
    // picture stays; an earlier fetch is not cancelled, and its picture will not be set).
    virtual void fetchImage(const std::optional<fnd::URL>& url, const std::shared_ptr<ImageDownloader>& imageDownloader);
    virtual void fetchImage(const fnd::URL& url, const std::shared_ptr<ImageDownloader>& imageDownloader);
    // No model: the view forgets its URL and its model; nothing else happens.
    virtual void fetch(const std::optional<DownloadableImageViewModel>& viewModel,
                       const std::shared_ptr<ImageDownloader>& imageDownloader);
    virtual void fetch(const DownloadableImageViewModel& viewModel, const std::shared_ptr<ImageDownloader>& imageDownloader);

    void traitCollectionDidChange(const ui::TraitCollection& previous) override;

    // The address whose picture the view shows or waits for; none when it shows no address.
    const std::optional<fnd::URL>& currentURL() const { return currentURL_; }

private:
    std::optional<fnd::URL> currentURL_;
    std::weak_ptr<ImageDownloader> currentImageFetcher_;
    // Set while the view shows a model: loads the picture that suits the traits.
    std::function<void(const ui::TraitCollection&)> traitProvider_;
};

} // namespace pictoran
