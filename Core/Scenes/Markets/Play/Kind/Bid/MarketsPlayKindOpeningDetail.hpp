#pragma once
// A team's or player's movements page whose rows open a detail of their own
// (the smart auction's ended auction, the sealed bid's closed envelope): the
// shared page, a tap's request under the loading overlay, a failure's toast,
// and on success the kind's own route. The newest tap wins: an older answer is
// dropped. The kind gives `open`: the request of a row (none: the row opens
// nothing) answering the step to take once the overlay is down. A kind's page
// is this view model and a screen of the kind's name.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayKindOpeningDetailViewModel : public MarketsPlayMovementDetailViewModel {
public:
    using Row = MarketsPlayMovementDetailSectionCellType;
    using Step = std::function<void()>;
    using Open = std::function<std::optional<rx::Observable<fnd::Result<Step>>>(const Row&)>;

    MarketsPlayKindOpeningDetailViewModel(const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
                                          std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
                                          MarketsPlayMovementDetailUseCases useCases, MarketsType marketType, Open open);
    ~MarketsPlayKindOpeningDetailViewModel() override;

    // Input: the tapped row.
    rx::PublishRelay<Row>& selectedItem() const;
    // Outputs.
    rx::Observable<bool> showFullScreenActivityIndicator() const;
    rx::Observable<MarketsPlayMovementsToast> toastMessage() const;

private:
    struct Opening;
    std::shared_ptr<Opening> opening_;
};

} // namespace drovo
