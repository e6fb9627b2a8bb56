/*
 * Gives the shared bid popup model the inputs of a newly opened auction.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPopupViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionCreatePopupViewModel : public MarketsPlayBidPopupViewModel {
public:
    // An empty underAgeLimit is allowed and is passed on to the base as it is, like the bid and
    // the sponsor use case.
    MarketsPlaySmartAuctionCreatePopupViewModel(const MarketsPlayGenericFreeAgent& freeAgent,
                                                std::optional<std::int64_t> underAgeLimit, std::int64_t bid,
                                                bool isVelandra,
                                                const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase);
};

} // namespace drovo
