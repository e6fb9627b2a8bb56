#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTokenMovementsListViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Sections = std::vector<MarketsPlayTokenMovementsListSection>;

    // Nothing is asked before `refreshData`.
    MarketsPlayTokenMovementsListViewModel(
        rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
        std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
        std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra,
        ui::StrongRouter<MarketsPlayTokenRoute> router);
    ~MarketsPlayTokenMovementsListViewModel() override;

    // Inputs.
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteMovementRelay;
    rx::BehaviorRelay<bool> isSearchBarActive{false};
    rx::PublishRelay<rx::Void> loadNext;
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<std::optional<std::string>> searchText;
    rx::PublishRelay<std::int64_t> selectedTeamId;

    // Outputs; each replays its latest value (the overlay shows while a deletion or a team's page runs).
    // The found teams while a search finds some, else the one section of purchases (none before the first page).
    rx::Observable<Sections> dataSource() const;

    const rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay;
    const std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
