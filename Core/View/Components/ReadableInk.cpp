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

} // namespace drovo
