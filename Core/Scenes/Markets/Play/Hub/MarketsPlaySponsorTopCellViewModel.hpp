#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct SectionSponsorItem;

struct CORE_EXPORT MarketsPlaySponsorTopCellViewModel {
    std::optional<pictoran::DownloadableImageViewModel> imageViewModel;
    std::string defaultImageName;
    std::optional<fnd::URL> targetURL;
    std::optional<std::string> viewAnalyticsTag;
    std::optional<std::string> tapAnalyticsTag;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    // Where the navigation bar's back button leaves (the token market on a phone).
    bool isBackButtonHidden = false;

    // A sponsor gives an image model of its picture for the key window's
    // idiom (without an address when that picture is missing), its tap's link
    // and tags; none gives the default image.
    MarketsPlaySponsorTopCellViewModel(const std::optional<SectionSponsorItem>& sponsor,
                                       rx::PublishRelay<MarketsPlayHubAction> actionRelay, std::string defaultImageName);
};

} // namespace drovo
