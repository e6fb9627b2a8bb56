#pragma once
// A border: width in points and colour.
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT BorderStyle {
    double width = 0;
    ui::Color color;
    bool operator==(const BorderStyle&) const = default;
    // Width 0, clear.
    static const BorderStyle& none();
};

} // namespace drovo
