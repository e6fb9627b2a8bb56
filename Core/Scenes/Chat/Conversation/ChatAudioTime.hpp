#pragma once
// The one time text of voice messages: seconds rounded half away from zero,
// "%02d:%02d" under an hour, else "%d:%02d:%02d"; times that are not finite
// read as 0.
#include <string>

#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT CMTime {
    double seconds = 0;
    // Not finite counts as 0.
    double finiteSeconds() const;
    std::string durationText() const;
};

} // namespace drovo
