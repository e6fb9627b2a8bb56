#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenTeamMovementsListHeaderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTokenTeamMovementsListViewModel : public MarketsPlayKindTeamPageViewModel {
public:
    using Rows = std::vector<std::shared_ptr<const MarketsPlayTokenMovementCellViewModel>>;

    // `networkRepository` holds the response's purchases and cursor already.
    MarketsPlayTokenTeamMovementsListViewModel(
        const MarketsPlayTokenMovementsResponse& response, const MarketsTeam& team,
        std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
        std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra);
    ~MarketsPlayTokenTeamMovementsListViewModel() override;

    // Nothing sends into it or reads it: this list deletes nothing.
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteMovementRelay;

    // The purchases; replays its latest value (the first page from the start).
    rx::Observable<Rows> dataSource() const;
    const MarketsPlayTokenTeamMovementsListHeaderViewModel tableHeaderViewModel;

    const std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;
};

} // namespace drovo
