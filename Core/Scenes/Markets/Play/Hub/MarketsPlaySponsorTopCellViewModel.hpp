#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayHubAction.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct SectionSponsorItem;

struct CORE_EXPORT MarketsPlaySponsorTopCellViewModel {
    std::optional<pictoran::DownloadableImageViewModel> imageViewModel;
    std::string defaultImageName;
    std::optional<fnd::URL> targetURL;
    std::optional<std::string> viewAnalyticsTag;
    std::optional<std::string> tapAnalyticsTag;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;

    // A sponsor gives an image model of its picture for the key window's
    // idiom (without an address when that picture is missing), its tap's link
    // and tags; none gives the default image.
    MarketsPlaySponsorTopCellViewModel(const std::optional<SectionSponsorItem>& sponsor,
                                       rx::PublishRelay<MarketsPlayHubAction> actionRelay,
                                       std::string defaultImageName);
};

} // namespace drovo
