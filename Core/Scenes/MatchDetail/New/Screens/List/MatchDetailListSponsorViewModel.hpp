#pragma once
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct SectionSponsorItem;

struct CORE_EXPORT MatchDetailListSponsorViewModel {
    // The one picture the band shows: none without an item or a light
    // picture for this device.
    std::optional<pictoran::DownloadableImageViewModel> imageViewModel{};
    std::optional<std::string> viewTag{};
    std::optional<fnd::URL> linkURL{};
    std::optional<std::string> tapTag{};

    static MatchDetailListSponsorViewModel make(const std::optional<SectionSponsorItem>& item);
};

} // namespace drovo
