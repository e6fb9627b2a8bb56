#pragma once
// The league statistics menu. Until its lists land it shows its title.
#include "Core/ViewControllers/Base/FeaturePlaceholderController.hpp"

namespace drovo {

class CORE_EXPORT StatisticsMenuController : public FeaturePlaceholderController {
public:
    StatisticsMenuController() : FeaturePlaceholderController("StatisticsMenu") {}
};

} // namespace drovo
