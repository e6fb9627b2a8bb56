#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPopupController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidOfferPopupViewModel : public MarketsPlayBidPopupViewModel {
public:
    // The sponsor is the next of the sealed-bid slot "extra"; `teamAbbreviation` holds the club's full name.
    MarketsPlaySealedBidOfferPopupViewModel(const MarketsPlayGenericFreeAgent& player, std::int64_t bid, bool isVelandra,
                                            std::optional<std::int64_t> underAgeLimit,
                                            const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase);
};

} // namespace drovo
