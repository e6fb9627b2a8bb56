#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTokenMovementsListViewModel {
public:
    using Sections = std::vector<MarketsPlayTokenMovementsListSection>;

    // Nothing is asked before `refreshData`.
    MarketsPlayTokenMovementsListViewModel(
        rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
        std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
        std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra,
        ui::StrongRouter<MarketsPlayTokenRoute> router);
    ~MarketsPlayTokenMovementsListViewModel();
    MarketsPlayTokenMovementsListViewModel(const MarketsPlayTokenMovementsListViewModel&) = delete;
    MarketsPlayTokenMovementsListViewModel& operator=(const MarketsPlayTokenMovementsListViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteMovementRelay;
    rx::BehaviorRelay<bool> isSearchBarActive{false};
    rx::PublishRelay<rx::Void> loadNext;
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<std::optional<std::string>> searchText;
    rx::PublishRelay<std::int64_t> selectedTeamId;

    // Outputs; each replays its latest value.
    // The found teams while a search finds some, else the one section of purchases (none before the first page).
    rx::Observable<Sections> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // The footer's indicator while a page loads.
    rx::Observable<bool> showActivityIndicator() const;
    // The loading overlay while a deletion or a team's page runs.
    rx::Observable<bool> showFullScreenActivityIndicator() const;
    rx::Observable<MarketsPlayTokenMovementsToast> toastMessage() const;

    const rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay;
    const std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
