#pragma once
#include <utility>

#include "Core/Scenes/Markets/Create/Cells/MarketWizardCreateDataAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardPageItemPtr.hpp"

namespace drovo {

using MarketsCreateWizardActionPair = std::pair<MarketWizardCreateDataAction, MarketsCreateWizardPageItemPtr>;

} // namespace drovo
