#pragma once
#include <cstdint>
#include <set>

#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionPlayerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CORE_EXPORT VelandraSimSelectionCellViewModel {
    VelandraSimSelectionPlayerViewModel leftPlayerViewModel;
    bool rightPlayerViewHidden = true;
    VelandraSimSelectionPlayerViewModel rightPlayerViewModel;
    // The row with both buttons showing whether their player is marked.
    VelandraSimSelectionCellViewModel applySelection(const std::set<std::int64_t>& marked) const;
};

} // namespace drovo
