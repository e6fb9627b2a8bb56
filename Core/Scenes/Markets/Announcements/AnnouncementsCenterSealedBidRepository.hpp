#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// The error of a step whose opener or use case went away, or of a reply that
// cannot be shown.
CORE_EXPORT fnd::Error announcementsCenterGenericError();

class CORE_EXPORT AnnouncementsCenterSealedBidRepository {
public:
    // The purchase detail (markets back-end), delivered on the main queue.
    rx::Observable<fnd::Result<MarketsPlaySealedBidMovementDetailDTO>> movementDetail(const std::string& division,
                                                                                      const std::string& marketId,
                                                                                      std::int64_t playerId,
                                                                                      const std::string& endDate) const;
};

} // namespace drovo
