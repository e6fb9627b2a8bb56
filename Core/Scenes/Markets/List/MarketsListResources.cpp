/*
 * Registers under fixed names the layouts, pictures and colours of the markets list, and passes on
 * to the registrations of the collection cells and the play screens.
 */
#include "Core/Scenes/Markets/List/MarketsListResources.hpp"

#include "Core/Scenes/Markets/Create/MarketsCollectionCells.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListController.hpp"
#include "Core/Scenes/Markets/List/MarketsSplitController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayResources.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerMarketsListResources() {
    MarketsListController::registerLayout();
    MarketsListCell::registerLayout();
    MarketsSplitController::registerLayout();
    registerMarketsCollectionCellLayouts();
    registerMarketsPlayResources();
    // A name that already resolves is left alone, so a picture registered earlier under it keeps
    // its place and only the absent ones are added here.
    for (const char* name : {"markets_nav_bar_image", "markets_nav_bar_back_icon", "markets_more_icon",
                             "markets_empty_image", "markets_standard_contextIcon", "markets_trades_contextIcon",
                             "markets_smartAuction_contextIcon", "markets_sealedBid_contextIcon",
                             "markets_hiddenReleases_contextIcon"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
    // Same rule for the colours: each is looked up on its own, so one may be kept while the other
    // is added.
    if (!ui::Color::lookup("onPrimaryContainer"))
        ui::Color::registerNamed("onPrimaryContainer", ui::RGBA{0.0, 0.16, 0.37, 1}, ui::RGBA{0.86, 0.91, 1, 1});
    if (!ui::Color::lookup("outline")) ui::Color::registerNamed("outline", ui::RGBA{0.45, 0.47, 0.5, 1},
                                                                         ui::RGBA{0.55, 0.57, 0.6, 1});
}

} // namespace drovo
