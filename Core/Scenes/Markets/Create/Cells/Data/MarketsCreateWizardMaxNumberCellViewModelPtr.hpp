#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardMaxNumberCellViewModel.hpp"

namespace drovo {

using MarketsCreateWizardMaxNumberCellViewModelPtr = std::shared_ptr<MarketsCreateWizardMaxNumberCellViewModel>;

} // namespace drovo
