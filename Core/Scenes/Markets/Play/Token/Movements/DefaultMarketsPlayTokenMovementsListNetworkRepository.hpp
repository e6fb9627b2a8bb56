/*
 * Supplies the request behind the paged purchases repository, inheriting its constructors and
 * overriding just fetchPage. The base's paging writes the wanted cursor into service() before it
 * calls fetchPage, so the override takes no cursor and sends the service as it stands.
 */
#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListNetworkRepository.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MarketsPlayTokenMovementsResponse;

class CORE_EXPORT DefaultMarketsPlayTokenMovementsListNetworkRepository : public MarketsPlayTokenMovementsListNetworkRepository {
public:
    using MarketsPlayTokenMovementsListNetworkRepository::MarketsPlayTokenMovementsListNetworkRepository;
    // Marks the repository loading and asks the markets API on subscription.
    rx::Observable<fnd::Result<MarketsPlayTokenMovementsResponse>> fetchPage() override;
};

} // namespace drovo
