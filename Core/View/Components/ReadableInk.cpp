/*
 * Picks or adjusts a text colour by its contrast ratio against a fill, working on the colours'
 * light values. readableInk chooses between two fixed inks, while legibleInk darkens the given one
 * step by step.
 */
#include "Core/View/Components/ReadableInk.hpp"

#include <algorithm>

#include "Platform/UI/LookCheck.hpp"

namespace drovo {

ui::Color readableInk(const ui::Color& fill, const ui::Color& preferred) {
    const auto f = fill.light();
    const auto p = preferred.light();
    // A fill under half opacity is not measured at all; the preferred ink is returned.
    if (f.alpha < 0.5 ||
        ui::contrastRatio(p.red, p.green, p.blue, f.red, f.green, f.blue) >= ui::minimumTextContrast)
        return preferred;
    const ui::Color dark = ui::Color::hex(0x1B1B1F);
    const auto d = dark.light();
    // The dark ink must be strictly better: on a tie, or on a fill too dark for it, the preferred
    // ink stays despite its low contrast.
    return ui::contrastRatio(d.red, d.green, d.blue, f.red, f.green, f.blue) >
                   ui::contrastRatio(p.red, p.green, p.blue, f.red, f.green, f.blue)
               ? dark
               : preferred;
}

ui::Color legibleInk(const ui::Color& ink, const ui::Color& fill, double contrast) {
    auto i = ink.light();
    const auto f = fill.light();
    // Over a translucent fill the text reads against the white beneath.
    const double fa = std::clamp(f.alpha, 0.0, 1.0);
    // Blends each channel with white: a red of 0.2 at alpha 0.5 becomes 0.2 * 0.5 + 0.5 = 0.6.
    const double fr = f.red * fa + (1 - fa), fg = f.green * fa + (1 - fa), fb = f.blue * fa + (1 - fa);
    // A small margin over the minimum, so rounding in the drawing keeps it.
    const double wanted = contrast > 0 ? contrast : ui::minimumTextContrast + 0.1;
    // One factor for all channels keeps the hue. Darkening cannot help on a dark fill, so the 40
    // steps bound the loop; by then about 13% of each channel is left and the wanted contrast may
    // still be unmet.
    for (int step = 0; step < 40 && ui::contrastRatio(i.red, i.green, i.blue, fr, fg, fb) < wanted; ++step) {
        i.red *= 0.95;
        i.green *= 0.95;
        i.blue *= 0.95;
    }
    if (i == ink.light()) return ink;
    return ui::Color(i);
}

} // namespace drovo
