#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionClosedDetailDTO;

// ---- a closed smart auction: its detail, presented over the inbox

class CORE_EXPORT AnnouncementsCenterSmartAuctionRepository {
public:
    // The ended auction with its offers (markets back-end), delivered on the main queue.
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetailDTO>> closedDetail(const std::string& division,
                                                                                     const std::string& marketId,
                                                                                     const std::string& auctionId) const;
};

} // namespace drovo
