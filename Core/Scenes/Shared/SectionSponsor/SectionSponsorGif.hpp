#pragma once
// A sponsor or banner picture that may be an animated GIF. The bytes come from
// the memory cache, else the disk cache, else a download off the main thread;
// a GIF of more than one frame is cached and plays endlessly on the view (its
// first frame shown at once). Anything else (a failed download, a still
// picture, a one-frame GIF) goes through the ordinary load of the image
// downloader, which also knows the dark picture. Main thread.
#include <functional>
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/Data.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

// The completion gets true once the animation is prepared, false when the
// ordinary load started; it is not called without a model or an address.
CORE_EXPORT void setGifImage(const std::shared_ptr<pictoran::DownloadableImageView>& view,
                             const std::optional<pictoran::DownloadableImageViewModel>& viewModel,
                             std::function<void(bool)> completion = {});

// The GIF's frames on the view: the first as its picture, all of them played
// by the view's animated layer (made once); false when the bytes are no image.
CORE_EXPORT bool showGif(pictoran::DownloadableImageView& view, const fnd::Data& bytes);

} // namespace drovo
