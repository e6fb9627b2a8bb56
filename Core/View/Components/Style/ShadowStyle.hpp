#pragma once
// A shadow: colour, offset (width horizontal, height vertical), opacity, an
// optional path (none: the layer's content shapes it) and blur radius.
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/BezierPath.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT ShadowStyle {
    ui::Color color;
    ui::Size offset;
    float opacity = 0;
    std::optional<ui::BezierPath> path;
    double radius = 0;
    bool operator==(const ShadowStyle&) const = default;

    // Black, no offset, opacity 0, no path, radius 0.
    static const ShadowStyle& none();
    // "onBackground" at 15%, offset (0, 8), opacity 1, radius 16 (the market toasts).
    static const ShadowStyle& elevated();
};

} // namespace drovo
