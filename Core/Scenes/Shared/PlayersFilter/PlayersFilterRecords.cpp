/*
 * Reduces a named colour to its light value, whatever the current appearance.
 */
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"

namespace drovo {

ui::Color playersListLightColor(const std::string& name, double alpha) {
    auto named = ui::Color::lookup(name);
    if (!named) return ui::Color::clear();
    const auto light = named->resolved(ui::UserInterfaceStyle::light);
    // The light value fills both colour slots.
    return ui::Color(light, light, name).withAlpha(alpha);
}

} // namespace drovo
