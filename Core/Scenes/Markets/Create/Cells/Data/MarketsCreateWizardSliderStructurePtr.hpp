#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"

namespace drovo {

using MarketsCreateWizardSliderStructurePtr = std::shared_ptr<const MarketsCreateWizardSliderStructure>;

} // namespace drovo
