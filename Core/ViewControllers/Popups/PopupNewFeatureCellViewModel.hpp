#pragma once
// One page of the what's-new pager as its cell shows it: texts, the picture
// for each appearance and the animation for each appearance, and which of the
// two views hide.
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/RemoteLottieViewModel.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace drovo {

struct PopupNewFeaturePage;

struct CORE_EXPORT PopupNewFeatureCellViewModel {
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<pictoran::DownloadableImageViewModel> imageViewModel;
    std::optional<RemoteLottieViewModel> animationViewModel;
    bool isImageHidden = true;
    bool isAnimationHidden = true;

    // The picture: light, and dark or else light again (each none when not a
    // URL); the animation only when its light address is a URL, its dark one
    // when present and a URL, else the light one.
    explicit PopupNewFeatureCellViewModel(const PopupNewFeaturePage& page);
};

} // namespace drovo
