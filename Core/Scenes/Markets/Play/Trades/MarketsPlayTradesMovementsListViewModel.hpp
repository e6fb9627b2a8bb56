#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class MarketsPlayTradesMovementsListRepository;
class MarketsPlayTradesMovementsListUseCases;

class CORE_EXPORT MarketsPlayTradesMovementsListViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Sections = std::vector<MarketsPlayTradesMovementsListSection>;

    // `item` replays the market's current item; nothing is asked before `refreshData`.
    MarketsPlayTradesMovementsListViewModel(rx::Observable<MarketsPlayTradesItem> item,
                                            std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository,
                                            std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases, Router router);
    ~MarketsPlayTradesMovementsListViewModel() override;

    // Inputs.
    const rx::BehaviorRelay<bool> isSearchBarActive{false};
    const rx::PublishRelay<rx::Void> loadNext;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<std::optional<std::string>> searchText;
    const rx::PublishRelay<MarketsPlayTradesProposal> selectedProposal;
    const rx::PublishRelay<std::int64_t> selectedTeamId;

    // Outputs; each replays its latest value (the overlay shows while a team's trades load).
    // The found teams while a search finds some, else the trades (no section for none, nothing before the first page).
    rx::Observable<Sections> dataSource() const;

    // Dependencies.
    const rx::Observable<MarketsPlayTradesItem> item;
    const std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases;
    const Router router;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
