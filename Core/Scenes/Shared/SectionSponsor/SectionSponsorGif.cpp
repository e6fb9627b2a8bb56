/*
 * Puts a sponsor picture on a view, animated when it is a GIF with several frames. `setGifImage`
 * tries memory, then disk, and shows a hit at once; otherwise it downloads, checks and caches the
 * bytes on a background queue and returns to the main queue to touch the view. Bytes to be
 * animated end in `showGif`, and downloads that fail the check go to the ordinary image load.
 */
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGif.hpp"

#include <fstream>
#include <iterator>

#include "Core/Persistence/CacheManager.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Http/Client.hpp"
#include "Platform/Http/DataRequest.hpp"
#include "Platform/Http/URLRequest.hpp"
#include "Platform/UI/AnimatedImageView.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageCodec.hpp"

namespace drovo {

namespace {

constexpr const char* sponsorGifLayerIdentifier = "SponsorGif.animation";

// A missing, unreadable or empty file counts as a miss, which lets the caller go on to the
// download.
std::optional<fnd::Data> sponsorGifFromDisk(const fnd::URL& url) {
    auto file = CacheManager::shared().localURL(url);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    fnd::Data bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.empty()) return std::nullopt;
    return bytes;
}

// An animated GIF: the GIF type and more than one frame.
bool sponsorGifIsAnimated(const fnd::Data& bytes) {
    // Checking the type first spares other formats the cost of decoding frames.
    if (ui::ImageCodec::sniff(bytes) != ui::ImageFormat::gif) return false;
    auto frames = ui::ImageCodec::decodeFrames(bytes);
    return frames.isSuccess() && frames.value().frames.size() > 1;
}

// Finds the layer by its identifier, so showing another GIF on the same view reuses it instead of
// stacking a second one.
std::shared_ptr<ui::AnimatedImageView> sponsorGifLayer(pictoran::DownloadableImageView& view) {
    for (const auto& child : view.subviews())
        if (child->accessibilityIdentifier == sponsorGifLayerIdentifier)
            if (auto layer = std::dynamic_pointer_cast<ui::AnimatedImageView>(child)) return layer;
    auto layer = std::make_shared<ui::AnimatedImageView>();
    layer->accessibilityIdentifier = sponsorGifLayerIdentifier;
    layer->setFrame(view.bounds());
    view.addSubview(layer);
    return layer;
}

void sponsorGifOrdinaryLoad(const std::shared_ptr<pictoran::DownloadableImageView>& view,
                            const pictoran::DownloadableImageViewModel& model, const std::function<void(bool)>& completion) {
    // Reports false before the fetch starts, whether or not the view still exists.
    if (completion) completion(false);
    if (view) view->fetch(model, pictoran::ImageDownloader::shared());
}

void sponsorGifShow(const std::shared_ptr<pictoran::DownloadableImageView>& view, const fnd::Data& bytes,
                    const std::function<void(bool)>& completion) {
    if (!view) return;
    const bool shown = showGif(*view, bytes);
    if (completion) completion(shown);
}

} // namespace

bool showGif(pictoran::DownloadableImageView& view, const fnd::Data& bytes) {
    auto frames = ui::ImageCodec::decodeFrames(bytes);
    // Leaves before anything is changed, so undecodable bytes keep the view's current picture and
    // animation. One frame is enough here; the test for several frames applies to downloads.
    if (!frames.isSuccess() || frames.value().frames.empty()) return false;
    view.image = ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(frames.value().frames.front()));
    auto layer = sponsorGifLayer(view);
    // Zero means endless play.
    layer->loopCount = 0;
    layer->setAnimatedFrames(frames.value());
    layer->startAnimating();
    return true;
}

void setGifImage(const std::shared_ptr<pictoran::DownloadableImageView>& view,
                 const std::optional<pictoran::DownloadableImageViewModel>& viewModel, std::function<void(bool)> completion) {
    if (!view || !viewModel || !viewModel->defaultImageURL) return;
    const fnd::URL url = *viewModel->defaultImageURL;
    const std::string key = url.absoluteString();
    auto& cache = CacheManager::shared();
    // On a memory or disk hit the completion runs before `setGifImage` returns; after a download
    // it runs later.
    if (auto bytes = cache.cachedGif(key)) {
        sponsorGifShow(view, *bytes, completion);
        return;
    }
    if (auto bytes = sponsorGifFromDisk(url)) {
        // Copies the disk hit into memory so the next request for this address skips the file
        // read.
        cache.setCachedGif(key, *bytes);
        sponsorGifShow(view, *bytes, completion);
        return;
    }
    // The weak pointer keeps a slow download from holding a closed screen's view alive; the model
    // is copied because the caller's reference may be gone when the reply arrives.
    std::weak_ptr<pictoran::DownloadableImageView> weak = view;
    const auto model = *viewModel;
    http::Client::shared()
        .request(http::URLRequest(url))
        ->validate()
        ->response(dispatch::Queue::global(dispatch::QoS::userInitiated),
                   [weak, model, key, url, completion](const http::DataResponse& reply) {
                       std::optional<fnd::Data> gif;
                       if (reply.isSuccess() && reply.data && sponsorGifIsAnimated(*reply.data)) {
                           gif = *reply.data;
                           // Cached before the view is checked, so a finished download serves
                           // later requests even if this view has gone.
                           CacheManager::shared().setCachedGif(key, *gif);
                           CacheManager::shared().saveImageToDisk(*gif, url);
                       }
                       dispatch::Queue::main()->async([weak, model, completion, gif] {
                           auto view = weak.lock();
                           if (gif) sponsorGifShow(view, *gif, completion);
                           else sponsorGifOrdinaryLoad(view, model, completion);
                       });
                   });
}

} // namespace drovo
