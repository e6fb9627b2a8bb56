/*
 * Picks the URL for a colour scheme, asks the downloader for its picture and publishes the result
 * through a relay. Each request is noted under a token until its completion runs, which lets
 * cancelFetch() withdraw just the requests still noted. The downloader is held weakly, and the
 * completions hold the binder weakly, so neither keeps the other alive.
 */
#include "Pictoran/PictorBinder.hpp"

#include <algorithm>

#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {

std::shared_ptr<PictorBinder> PictorBinder::make(std::optional<fnd::URL> url,
                                                 const std::shared_ptr<ImageDownloader>& imageDownloader) {
    return std::make_shared<PictorBinder>(Token{}, std::move(url), std::nullopt, imageDownloader);
}

std::shared_ptr<PictorBinder> PictorBinder::make(const DownloadableImageViewModel& viewModel,
                                                 const std::shared_ptr<ImageDownloader>& imageDownloader) {
    return std::make_shared<PictorBinder>(Token{}, viewModel.defaultImageURL, viewModel.darkImageURL, imageDownloader);
}

PictorBinder::PictorBinder(Token, std::optional<fnd::URL> url, std::optional<fnd::URL> darkURL,
                           const std::shared_ptr<ImageDownloader>& imageDownloader)
    : currentURL_(std::move(url)), currentDarkURL_(std::move(darkURL)), currentImageFetcher_(imageDownloader) {}

PictorBinder::~PictorBinder() = default;

rx::Observable<ui::ImagePtr> PictorBinder::image() const { return image_.asObservable(); }

ui::ImagePtr PictorBinder::currentImage() const { return image_.value(); }

void PictorBinder::fetchImage(ColorScheme colorScheme) {
    const auto& url = colorScheme == ColorScheme::dark && currentDarkURL_ ? currentDarkURL_ : currentURL_;
    auto downloader = currentImageFetcher_.lock();
    if (!downloader || !url) return;
    auto token = nextToken_++;
    // Noted before the call because a cached picture completes inside fetchImage(): noted
    // afterwards, the entry would outlive its request, and a later cancelFetch() could withdraw
    // another requester's registration.
    waiting_.push_back({token, *url});
    std::weak_ptr<PictorBinder> weakSelf = weak_from_this();
    downloader->fetchImage(*url, [weakSelf, token](const ui::ImagePtr& picture, bool fromCache) {
        if (auto self = weakSelf.lock()) self->registrationEnded(token);
        ui::View::animate(fromCache ? 0 : 0.4, 0, ui::animationCurveEaseInOut, [&] {
            dispatch::Queue::main()->async([weakSelf, picture] {
                if (auto self = weakSelf.lock()) self->image_.accept(picture);
            });
        });
    });
}

void PictorBinder::registrationEnded(std::uint64_t token) {
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.token == token; }),
                   waiting_.end());
}

void PictorBinder::cancelFetch() {
    auto downloader = currentImageFetcher_.lock();
    if (!downloader) return;
    // The list is emptied before the calls, so a second cancelFetch() withdraws nothing twice. Two
    // pending fetches of one URL are two entries and make two withdrawals.
    auto withdrawn = std::exchange(waiting_, {});
    for (const auto& registration : withdrawn) downloader->cancelFetch(registration.url);
}

} // namespace pictoran
