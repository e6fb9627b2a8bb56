#pragma once
// The observable object behind a Pictor: fetches the picture for a colour
// scheme through a downloader and publishes it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Pictoran/ColorScheme.hpp"
#include "PictoranExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Image.hpp"

namespace pictoran {

class ImageDownloader;
struct DownloadableImageViewModel;

class PICTORAN_EXPORT PictorBinder : public std::enable_shared_from_this<PictorBinder> {
    struct Token {
        explicit Token() = default;
    };

public:
    static std::shared_ptr<PictorBinder> make(std::optional<fnd::URL> url,
                                              const std::shared_ptr<ImageDownloader>& imageDownloader);
    // The model's default URL, and its dark URL for the dark scheme.
    static std::shared_ptr<PictorBinder> make(const DownloadableImageViewModel& viewModel,
                                              const std::shared_ptr<ImageDownloader>& imageDownloader);
    PictorBinder(Token, std::optional<fnd::URL> url, std::optional<fnd::URL> darkURL,
                 const std::shared_ptr<ImageDownloader>& imageDownloader);
    ~PictorBinder();
    PictorBinder(const PictorBinder&) = delete;
    PictorBinder& operator=(const PictorBinder&) = delete;

    // The published picture as a behaviour stream: the current one (none
    // until loaded) on subscription, then every new one. Never cleared.
    rx::Observable<ui::ImagePtr> image() const;
    ui::ImagePtr currentImage() const;

    // Fetches the dark URL (when there is one) for the dark scheme, the
    // default URL otherwise. The picture is published on a later turn of the
    // main queue, even when it came from the cache.
    void fetchImage(ColorScheme colorScheme);
    // Withdraws the registrations this binder made and still waits for,
    // under the URL each was made for; another requester's stay.
    void cancelFetch();

private:
    struct Waiting {
        std::uint64_t token;
        fnd::URL url;
    };
    void registrationEnded(std::uint64_t token);

    rx::BehaviorRelay<ui::ImagePtr> image_{nullptr};
    std::optional<fnd::URL> currentURL_;
    std::optional<fnd::URL> currentDarkURL_;
    std::weak_ptr<ImageDownloader> currentImageFetcher_;
    std::vector<Waiting> waiting_;
    std::uint64_t nextToken_ = 1;
};

} // namespace pictoran
