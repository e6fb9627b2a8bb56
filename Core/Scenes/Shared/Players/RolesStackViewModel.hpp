#pragma once
// What a stack of up to three role badges shows: the first role (P for an
// empty list) and, when present, the second and third; later roles are left
// out. A compact stack shows the first badge only.
#include <optional>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/View/Components/Shapes/CircleViewViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT RolesStackViewModel {
public:
    RolesStackViewModel(const std::vector<PlayerRole>& roles, bool isCompact);

    CircleViewViewModel firstCircleViewViewModel;
    std::optional<CircleViewViewModel> secondCircleViewViewModel;
    std::optional<CircleViewViewModel> thirdCircleViewViewModel;
    bool isCompact;
};

} // namespace drovo
