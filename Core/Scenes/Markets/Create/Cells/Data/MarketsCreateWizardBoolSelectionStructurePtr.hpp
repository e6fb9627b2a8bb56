#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"

namespace drovo {

using MarketsCreateWizardBoolSelectionStructurePtr = std::shared_ptr<const MarketsCreateWizardBoolSelectionStructure>;

} // namespace drovo
