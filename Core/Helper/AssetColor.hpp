#pragma once
// A named colour of the application's assets resolved for the light interface
// style, whatever appearance the device uses (the kit's rule); it keeps the
// name for dumps. A missing name is a programming error (ui::Color::named).
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

CORE_EXPORT ui::Color assetColor(const std::string& name);

} // namespace drovo
