#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidMovementDetailsViewModel : public MarketsPlayMovementDetailViewModel {
public:
    MarketsPlaySealedBidMovementDetailsViewModel(const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
                                                 std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
                                                 std::shared_ptr<const MarketsUserRepository> userRepository,
                                                 MarketsPlayMovementDetailUseCases useCases, const MarketsPlaySealedBidItem& item,
                                                 ui::WeakRouter<MarketsPlaySealedBidRoute> router);
    ~MarketsPlaySealedBidMovementDetailsViewModel() override;

    // Input: the tapped row.
    rx::PublishRelay<MarketsPlayMovementDetailSectionCellType>& selectedItem() const;
    // Outputs.
    rx::Observable<bool> showFullScreenActivityIndicator() const;
    rx::Observable<std::optional<std::pair<ToastView::ToastType, std::string>>> toastMessage() const;

private:
    struct Opening;
    std::shared_ptr<Opening> opening_;
};

} // namespace drovo
