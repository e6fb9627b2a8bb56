/*
 * Gives the screen of a closed envelope its data from a private copy of the detail, with the use
 * cases kept beside it for look-ups. The accessors return references into the view model, so a
 * caller must not keep them longer than the view model itself.
 */
#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Only declared here; code that reads members of detail() must include the full definition.
struct MarketsPlaySealedBidMovementDetail;

class CORE_EXPORT MarketsPlaySealedBidMovementDetailViewModel {
public:
    MarketsPlaySealedBidMovementDetailViewModel(const MarketsPlaySealedBidMovementDetail& detail,
                                                MarketsPlaySealedBidMovementDetailUseCases useCases);
    ~MarketsPlaySealedBidMovementDetailViewModel();

    const MarketsPlaySealedBidMovementDetail& detail() const { return *detail_; }
    // The released player's section (when promised), then the offers' (always).
    const std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection>& dataSource() const { return sections_; }
    const MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel& headerViewModel() const { return *header_; }
    const MarketsPlaySealedBidMovementDetailUseCases& useCases() const { return useCases_; }

private:
    // Held by pointer because the type is incomplete in this header, which is also why the
    // destructor has to be defined in the .cpp.
    std::unique_ptr<MarketsPlaySealedBidMovementDetail> detail_;
    MarketsPlaySealedBidMovementDetailUseCases useCases_;
    std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection> sections_;
    std::unique_ptr<MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel> header_;
};

} // namespace drovo
