#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"

namespace drovo {

using MarketsCreateWizardSliderStructurePtr = std::shared_ptr<const MarketsCreateWizardSliderStructure>;

} // namespace drovo
