#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenTeamMovementsListHeaderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTokenTeamMovementsListViewModel {
public:
    using Rows = std::vector<std::shared_ptr<const MarketsPlayTokenMovementCellViewModel>>;

    // `networkRepository` holds the response's purchases and cursor already.
    MarketsPlayTokenTeamMovementsListViewModel(
        const MarketsPlayTokenMovementsResponse& response, const MarketsTeam& team,
        std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
        std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra);
    ~MarketsPlayTokenTeamMovementsListViewModel();
    MarketsPlayTokenTeamMovementsListViewModel(const MarketsPlayTokenTeamMovementsListViewModel&) = delete;
    MarketsPlayTokenTeamMovementsListViewModel& operator=(const MarketsPlayTokenTeamMovementsListViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<rx::Void> loadNext;
    // Nothing sends into it or reads it: this list deletes nothing.
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteMovementRelay;

    // Outputs; each replays its latest value (the first page from the start).
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> showActivityIndicator() const;
    const MarketsPlayTokenTeamMovementsListHeaderViewModel tableHeaderViewModel;

    const std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
