/*
 * Registers the simulators' fallback colour, icons and Italian texts, each only after a lookup
 * finds nothing under its name. What the application registered earlier therefore wins, and a
 * repeated call leaves existing entries alone.
 */
#include "Core/Scenes/Simulator/SimulatorResources.hpp"

#include <map>
#include <string>

#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerSimulatorResources() {
    // Channels are written as bytes over 255, so 0xF1 becomes 241 / 255, about 0.945.
    if (!ui::Color::lookup("paleGreySix"))
        ui::Color::registerNamed("paleGreySix", ui::RGBA{0xF1 / 255.0, 0xF4 / 255.0, 0xF9 / 255.0, 1},
                                 ui::RGBA{0x26 / 255.0, 0x2A / 255.0, 0x31 / 255.0, 1});
    for (const char* name : {"select.gray.icon", "delete.red.icon", "malus.icon"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
    auto& texts = fnd::LocalizationTable::main();
    // Each key is checked separately, so a table with some of these texts gains just the others.
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"match_detail.simulator.edit.calculate", "Calcola"},
             {"match_detail.simulator.edit.title", "Modifica voti"},
             {"match_detail.simulator.popup.apply", "Applica"},
             {"velandra_sim.no_formation", "Nessun modulo"},
             {"velandra_sim.simulate", "Simula"},
             {"velandra_sim.title", "Simulatore sostituzioni"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
