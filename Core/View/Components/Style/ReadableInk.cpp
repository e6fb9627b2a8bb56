/*
 * Picks text colours by contrast ratio, using the light variant of every colour. One function
 * swaps the ink for a dark one, the other darkens it step by step.
 */
#include "Core/View/Components/Style/ReadableInk.hpp"

#include <algorithm>

#include "Platform/UI/LookCheck.hpp"

namespace drovo {

ui::Color readableInk(const ui::Color& fill, const ui::Color& preferred) {
    const auto f = fill.light();
    const auto p = preferred.light();
    // A fill less than half opaque keeps the preferred ink, whatever the contrast.
    if (f.alpha < 0.5 || ui::contrastRatio(p.red, p.green, p.blue, f.red, f.green, f.blue) >= ui::minimumTextContrast)
        return preferred;
    const ui::Color dark = ui::Color::hex(0x1B1B1F);
    const auto d = dark.light();
    // Dark wins only with strictly higher contrast, so a tie keeps the preferred ink.
    return ui::contrastRatio(d.red, d.green, d.blue, f.red, f.green, f.blue) >
                   ui::contrastRatio(p.red, p.green, p.blue, f.red, f.green, f.blue)
               ? dark
               : preferred;
}

ui::Color readableShade(const ui::Color& ink, const ui::Color& ground, double contrast) {
    const auto f = ground.light();
    const double fa = std::clamp(f.alpha, 0.0, 1.0);
    // What the eye sees under the text: the ground over the white it lies on.
    const double r = f.red * fa + (1 - fa), g = f.green * fa + (1 - fa), b = f.blue * fa + (1 - fa);
    const auto i = ink.light();
    const double wanted = contrast > 0 ? contrast : ui::minimumTextContrast + 0.2;
    if (ui::contrastRatio(i.red, i.green, i.blue, r, g, b) >= wanted) return ink;
    // Scaling the three channels by one factor keeps their proportions, and so the hue; the first
    // 2% step that reaches the wanted contrast wins.
    for (double k = 0.98; k > 0; k -= 0.02) {
        const ui::RGBA shade{i.red * k, i.green * k, i.blue * k, i.alpha};
        if (ui::contrastRatio(shade.red, shade.green, shade.blue, r, g, b) >= wanted) return ui::Color(shade);
    }
    // No shade was enough, so black is used with the ink's own alpha.
    return ui::Color(ui::RGBA{0, 0, 0, i.alpha});
}

} // namespace drovo
