/*
 * Registers what the switch strip needs before it can be built: four layouts, the images, one
 * colour and two texts. The layout builders look up images and texts when they run, so this call
 * has to come before the first strip is created. Images, colour and texts are added only where the
 * name or key is still free, so values set earlier win and a second call leaves them alone.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchFormationCell.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchSelectionView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchView.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerSetLineupSwitchResources() {
    SetLineupSwitchPlayerView::registerLayout();
    SetLineupSwitchSelectionView::registerLayout();
    SetLineupSwitchView::registerLayout();
    SetLineupSwitchFormationCell::registerLayout();
    for (const char* name : {"set_lineup_switch_add_player_enabled", "set_lineup_switch_add_player_disabled",
                             "set_lineup_switch_remove_player", "set_lineup_switch_info", "set_lineup_switch_formation_check"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
    // The formation cell's outline, unless another feature gave it first.
    if (!ui::Color::lookup("outline"))
        ui::Color::registerNamed("outline", ui::RGBA{0x75 / 255.0, 0x77 / 255.0, 0x80 / 255.0, 1},
                                 ui::RGBA{0x8F / 255.0, 0x90 / 255.0, 0x99 / 255.0, 1});
    // A key that already has a text keeps it; the words below are fallbacks. SetLineupSwitchView's
    // builder uses an empty title for a key it cannot find.
    auto& texts = fnd::LocalizationTable::main();
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"set_lineup_switch_field_button", "Chi esce"},
             {"set_lineup_switch_bench_button", "Chi entra"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
