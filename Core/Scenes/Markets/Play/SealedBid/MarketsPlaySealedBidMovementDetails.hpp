#pragma once
// One team's or one player's closed envelopes: the shared detail screen whose
// rows open the envelope's detail (the player of the row, or of the screen,
// at the row's end). The newest tap wins; a failure toasts, a detail that
// names no round of the market opens nothing.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOpeningDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidMovementDetailsViewModel : public MarketsPlayKindOpeningDetailViewModel {
public:
    MarketsPlaySealedBidMovementDetailsViewModel(const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
                                                 std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
                                                 std::shared_ptr<const MarketsUserRepository> userRepository,
                                                 MarketsPlayMovementDetailUseCases useCases, const MarketsPlaySealedBidItem& item,
                                                 ui::WeakRouter<MarketsPlaySealedBidRoute> router);
    ~MarketsPlaySealedBidMovementDetailsViewModel() override;
};

class CORE_EXPORT MarketsPlaySealedBidMovementDetailsController : public MarketsPlayKindOpeningDetailController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementDetailsController";
    explicit MarketsPlaySealedBidMovementDetailsController(std::shared_ptr<MarketsPlaySealedBidMovementDetailsViewModel> viewModel);

    const std::shared_ptr<MarketsPlaySealedBidMovementDetailsViewModel> sealedBidViewModel;
};

} // namespace drovo
