#include "Core/View/Components/ReadableInk.hpp"

#include "Platform/UI/LookCheck.hpp"

namespace drovo {

ui::Color readableInk(const ui::Color& fill, const ui::Color& preferred) {
    const auto f = fill.light();
    const auto p = preferred.light();
    if (f.alpha < 0.5 ||
        ui::contrastRatio(p.red, p.green, p.blue, f.red, f.green, f.blue) >= ui::minimumTextContrast)
        return preferred;
    const ui::Color dark = ui::Color::hex(0x1B1B1F);
    const auto d = dark.light();
    return ui::contrastRatio(d.red, d.green, d.blue, f.red, f.green, f.blue) >
                   ui::contrastRatio(p.red, p.green, p.blue, f.red, f.green, f.blue)
               ? dark
               : preferred;
}

ui::Color readableShade(const ui::Color& ink, const ui::Color& ground) {
    const auto i = ink.light();
    const auto g = ground.light();
    // Each step takes 2 % off the components; the hue and the alpha stay.
    for (double k = 1; k > 0; k -= 0.02) {
        const double r = i.red * k, gr = i.green * k, b = i.blue * k;
        if (ui::contrastRatio(r, gr, b, g.red, g.green, g.blue) >= ui::minimumTextContrast)
            return k == 1 ? ink : ui::Color(r, gr, b, i.alpha);
    }
    return ui::Color(0, 0, 0, i.alpha);
}

} // namespace drovo
