/*
 * Registers what the coupon game's screens are built from: layouts, one image and default texts.
 */
#include "Core/Scenes/Bet/BetResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/Bet/BetArchiveCells.hpp"
#include "Core/Scenes/Bet/BetArchiveController.hpp"
#include "Core/Scenes/Bet/BetArchivePage.hpp"
#include "Core/Scenes/Bet/BetAssignCell.hpp"
#include "Core/Scenes/Bet/BetMainController.hpp"
#include "Core/Scenes/Bet/BetPlayPage.hpp"
#include "Core/Scenes/Shared/Views/CarouselView.hpp"
#include "Core/Scenes/Shared/Views/DashboardAlertCell.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerBetResources() {
    CarouselView::registerLayout();
    DashboardAlertCell::registerLayout();
    // BetPlayPage asks for this cell's nib when it wakes, so the layout has to be registered
    // before the first page is made.
    BetAssignCell::registerLayout();
    BetPlayPage::registerLayout();
    BetWinnerTeamCell::registerLayout();
    BetPlayedTeamCell::registerLayout();
    BetHeaderView::registerLayout();
    BetArchivePage::registerLayout();
    BetArchiveController::registerLayout();
    BetMainController::registerLayout();
    // An image already known by this name is kept.
    if (!ui::Image::named("Archivio")) ui::Image::registerNamed("Archivio", {24, 24}, 3);
    auto& texts = fnd::LocalizationTable::main();
    // Each key is looked up on its own, so a table that has some of the texts gets just the
    // others. On a second call they are all found and nothing is written.
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"bet", "Lumbretta"},
             {"lastBet", "Ultima schedina"},
             {"playBet", "Gioca"},
             {"betArchive", "Archivio schedine"},
             {"betWaitForCalculation", "In attesa del calcolo della giornata"},
             {"betNotPlayed", "Schedina non ancora giocata"},
             {"editableBet", "Schedina giocata: puoi modificarla fino alla chiusura"},
             {"betWinner", "Vincitori"},
             {"betWinningColumn", "La tua schedina"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
