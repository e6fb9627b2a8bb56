#pragma once
// The movement detail's data: the kinds' detail endpoint (a cursor and one
// page request), the paged repository over it, whose first page is the one
// the movements list already loaded, and the view model turning the records
// into rows. Everything runs on the main thread; requests are processed on a
// utility queue and answered on main.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/DefaultMarketsPlayMovementDetailNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailEndpoint.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailRowBadge.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailSection.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailSectionCellType.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailSectionType.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailService.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailTeamCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailType.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailUseCases.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Color.hpp"

namespace dispatch {
class Queue;
using QueuePtr = std::shared_ptr<Queue>;
} // namespace dispatch

namespace drovo {

class CORE_EXPORT MarketsPlayMovementDetailViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Sections = std::vector<MarketsPlayMovementDetailSection>;

    MarketsPlayMovementDetailViewModel(const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
                                       std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
                                       MarketsPlayMovementDetailUseCases useCases, MarketsType marketType);
    ~MarketsPlayMovementDetailViewModel() override;

    // Input: the table reached its bottom.
    rx::PublishRelay<rx::Void>& loadNext() const;

    // `movementDetailAnalyticsName` of the market's kind and the subject.
    const std::optional<std::string>& analyticsIdentifier() const;
    rx::Observable<Sections> dataSource() const;
    const MarketsPlayMovementDetailHeaderViewModel& tableHeaderViewModel() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// One team's or player's page of a cursor-paged movement list, whose path the kinds give (its query:
// `marketsCursorQuery`), processed on a utility queue and answered on main. Included by .cpp files only.
template <class Service>
rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> marketsPlayMovementsPage(const Service& service) {
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlayMovementsPageDTO>& page) -> fnd::Result<MarketsPlayMovementsResponse> {
            if (page.isFailure()) return page.error();
            return page.value().asMovementsResponse();
        });
}

} // namespace drovo
