#pragma once
// The sponsor banner above a market's tab bar: the latest sponsor's picture
// (its small light picture on a phone, its large one elsewhere) fetched once
// for the image and the height, its view tag logged when it arrives, and the
// taps, which open the sponsor's link after logging its tap tag. Included by
// .cpp files only.
#include <memory>
#include <optional>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTabBarBannerViewModel {
    rx::Driver<ui::ImagePtr> image;
    rx::Driver<double> height;
    rx::PublishRelay<rx::Void> tapOnLink;
    std::shared_ptr<rx::DisposeBag> disposeBag;

    explicit MarketsPlayTabBarBannerViewModel(const rx::Observable<std::optional<SectionSponsorItem>>& sponsor);
};

} // namespace drovo
