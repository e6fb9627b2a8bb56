#pragma once
// One of the roster market's two logs (purchases, releases) of the current
// division: the shared movements list over the roster market's repository,
// following the module's division (a new division reloads from the first
// page, once the list has loaded) and offering the division menu when the
// league has more than one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

struct MarketsPlayItem;

class MarketsPlayRosterGetDivisionsUseCase;

struct CORE_EXPORT MarketsPlayRosterMovementsListUseCases {
    MarketsPlayMovementsListUseCases movementsUseCases;
    std::shared_ptr<MarketsPlayRosterGetDivisionsUseCase> divisionsUseCase;
};

class CORE_EXPORT MarketsPlayRosterMovementsListViewModel {
    // Declared first: the list is built on it.
    rx::BehaviorRelay<std::shared_ptr<const MarketsPlayItem>> items_{std::shared_ptr<const MarketsPlayItem>()};

public:
    MarketsPlayRosterMovementsListViewModel(std::shared_ptr<MarketsPlayMovementsListNetworkRepository> repository,
                                            MarketsPlayRosterMovementsListUseCases useCases,
                                            rx::BehaviorRelay<std::string> selectedDivision,
                                            MarketsPlayMovementsListType listType, LeagueType leagueType);
    ~MarketsPlayRosterMovementsListViewModel();

    // The list itself (inputs, rows, placeholder, toasts, analytics name).
    const std::shared_ptr<MarketsPlayMovementsListViewModel> list;
    const std::vector<std::string> divisions;
    bool showDivisionSelector() const { return divisions.size() > 1; }
    const rx::BehaviorRelay<std::string> selectedDivision;

private:
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
