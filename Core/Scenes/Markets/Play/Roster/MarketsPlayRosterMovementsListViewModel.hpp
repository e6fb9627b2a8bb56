/*
 * Bundles what a screen for one roster market log needs: the shared movements list, the division
 * codes to choose from, the selected division and the repository behind the list. The item relay
 * starts with a null item, so whatever reads it has to cope with having none yet.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMovementsList.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayMovementsListViewModel;
struct MarketsPlayItem;

class CORE_EXPORT MarketsPlayRosterMovementsListViewModel {
    // Declared first: the list is built on it.
    rx::BehaviorRelay<std::shared_ptr<const MarketsPlayItem>> items_{std::shared_ptr<const MarketsPlayItem>()};

public:
    MarketsPlayRosterMovementsListViewModel(std::shared_ptr<MarketsPlayMovementsListNetworkRepository> repository,
                                            std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                            MarketsPlayRosterMovementsListUseCases useCases,
                                            rx::BehaviorRelay<std::string> selectedDivision,
                                            MarketsPlayMovementsListType listType, LeagueType leagueType);
    ~MarketsPlayRosterMovementsListViewModel();

    // The list itself (inputs, rows, placeholder, toasts, analytics name).
    const std::shared_ptr<MarketsPlayMovementsListViewModel> list;
    const std::vector<std::string> divisions;
    // Zero or one division gives false, since there is nothing to choose; two or more give true.
    bool showDivisionSelector() const { return divisions.size() > 1; }
    const rx::BehaviorRelay<std::string> selectedDivision;
    const std::shared_ptr<MarketsPlayMovementsListNetworkRepository> repository;

private:
    // Declared last, so it is destroyed first: its subscriptions end while the relays, the list
    // and the repository still exist. Keep it below them.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
