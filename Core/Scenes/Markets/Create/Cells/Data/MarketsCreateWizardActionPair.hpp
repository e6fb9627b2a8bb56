#pragma once
#include <utility>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketWizardCreateDataAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardPageItemPtr.hpp"

namespace drovo {

using MarketsCreateWizardActionPair = std::pair<MarketWizardCreateDataAction, MarketsCreateWizardPageItemPtr>;

} // namespace drovo
