#pragma once
// One of the roster market's two logs (purchases, releases) of the current
// division: the shared movements list over the roster market's repository,
// following the module's division (a new division reloads from the first
// page, once the list has loaded) and offering the division menu when the
// league has more than one.
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "CoreExport.hpp"

namespace ui {
}

namespace drovo {

class MarketsPlayRosterGetDivisionsUseCase;

struct CORE_EXPORT MarketsPlayRosterMovementsListUseCases {
    MarketsPlayMovementsListUseCases movementsUseCases;
    std::shared_ptr<MarketsPlayRosterGetDivisionsUseCase> divisionsUseCase;
};

} // namespace drovo
