#pragma once
// The application's deep-blue backdrop, lighter at the top and darker below:
// the onboarding screens, the loading screen and the side menu's header.
#include "CoreExport.hpp"

namespace drovo {

class GradientView;

CORE_EXPORT void applyBrandGradient(GradientView& view);

} // namespace drovo
