/*
 * Registers the layouts, images and colours that the market play screens look up by name. One call
 * runs through the controllers' layouts, the delete icon, the resources of the sub-modules and
 * finally the colours. It has to run before a screen asks for one of these names.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayResources.hpp"

#include <utility>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabletContainerController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidMarketTabBar.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

namespace {

// Splits a 0xRRGGBB number into fractions of 255, always fully opaque. 0xE4E8EE gives 228, 232 and
// 238 over 255, about 0.89, 0.91 and 0.93. Bits above the lowest 24 are masked away.
ui::RGBA marketsPlayResourcesRGBA(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
}

} // namespace

void registerMarketsPlayResources() {
    MarketsPlayTabletContainerController::registerLayout();
    MarketsPlayRulesController::registerLayout();
    MarketsPlayRosterRulesController::registerLayout();
    MarketsPlayCreateBidController::registerLayout();
    MarketsPlaySmartAuctionRaiseController::registerLayout();
    MarketsPlayMovementsListController::registerLayout();
    MarketsPlayMyRosterController::registerLayout();
    // Registered only when the name is still free, so an image already present under it is kept.
    if (!ui::Image::named("markets_play_delete_icon")) ui::Image::registerNamed("markets_play_delete_icon", {24, 24}, 3);
    registerMarketsPlayTokenResources();
    registerMarketsPlayTradesResources();
    registerMarketsPlayBidMarketResources();
    registerMarketsPlaySealedBidResources();
    // name, light, dark
    const std::pair<const char*, std::pair<unsigned, unsigned>> colors[] = {
        {"background", {0xFFFFFF, 0x121417}},     {"surface3", {0xE4E8EE, 0x30353D}},
        {"surface5", {0xDCE3EE, 0x3A4049}},       {"inversePrimary", {0xA8C7FF, 0x1257C9}},
        {"errorContainer", {0xFFDAD6, 0x93000A}},  {"onPrimaryContainer", {0x001A41, 0xD8E2FF}},
        {"secondaryContainer", {0xFFE9B0, 0x5C4300}},
    };
    // A colour already known under a name wins over this table, so editing a value here has no
    // effect where that name was registered earlier. The first number of a pair is the light
    // variant: "background" is 0xFFFFFF in light and 0x121417 in dark.
    for (const auto& [name, variants] : colors)
        if (!ui::Color::lookup(name))
            ui::Color::registerNamed(name, marketsPlayResourcesRGBA(variants.first),
                                     marketsPlayResourcesRGBA(variants.second));
}

} // namespace drovo
