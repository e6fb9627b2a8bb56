#pragma once
// The pitch slots of a formation code in the current league's game mode, in
// slot order. Velandra: the module's eleven slots (none for a code that is no
// module). Classic: slot 0 [P], then as many [D], [C] and [A] slots as the
// code's first three digits say (a missing or non-numeric digit counts as 1).
#include <string_view>
#include <vector>

#include "Core/Scenes/SetLineup/Editor/SetLineupPositionCellViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT std::vector<SetLineupPositionCellViewModel> formationPositions(std::string_view code);

} // namespace drovo
