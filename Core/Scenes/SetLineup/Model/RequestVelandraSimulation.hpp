#pragma once
// The line-up being edited handed to the Velandra substitution simulator.
#include <memory>

#include "CoreExport.hpp"

namespace drovo {

class SetLineupFieldBenchDataModel;
class VelandraSimSelectionViewModel;

// The simulator's selection over the line-up: starters in slot order, then
// the bench in bench order, empty slots skipped.
CORE_EXPORT std::shared_ptr<VelandraSimSelectionViewModel> requestVelandraSimulation(
    const SetLineupFieldBenchDataModel& dataModel);

} // namespace drovo
