#pragma once
#include <memory>

#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterSmartAuctionRepository.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT AnnouncementsCenterGetAuctionUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterGetAuctionUseCase> {
public:
    explicit AnnouncementsCenterGetAuctionUseCase(std::shared_ptr<const AnnouncementsCenterSmartAuctionRepository> repository);
    // The message's auction ("IdAsta") of its division and market, read as the market's screens read it.
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> execute(const Announcement& announcement) const;

    std::shared_ptr<const AnnouncementsCenterSmartAuctionRepository> repository;
};

} // namespace drovo
