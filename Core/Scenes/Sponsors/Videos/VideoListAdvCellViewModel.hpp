#pragma once
#include <optional>

#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace drovo {

class VideoCategoryObject;

struct CORE_EXPORT VideoListAdvCellViewModel {
    pictoran::DownloadableImageViewModel advImageViewModel;

    // The category's banner image (both appearances); none without a usable address.
    static std::optional<VideoListAdvCellViewModel> make(const VideoCategoryObject& category);
};

} // namespace drovo
