/*
 * Registers the named colours, images and layouts of the market screens, in one set for the whole
 * feature and another for its play screens. Colours and images registered here go in only when
 * their name is still unknown, so the first registration of a name wins and repeated calls leave
 * it alone. The two sets share some colour names, which makes the order of the calls matter where
 * their values differ.
 */
#include "Core/Scenes/Markets/MarketsKitResources.hpp"

#include <string>

#include "Core/Scenes/Markets/List/MarketsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidMarketTabBar.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlaySmartAuctionRaiseController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

namespace {

// Splits a 0xRRGGBB number into channels from 0 to 1, always opaque. 0xF8AB11 gives 248, 171 and
// 17, or about 0.973, 0.671 and 0.067; bits above the lowest 24 are masked away.
ui::RGBA marketsKitRGBA(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
}

} // namespace

// The lookup goes by name alone: a name already registered keeps both its light and dark values,
// even if the entry here holds others.
void registerMarketsColors(std::initializer_list<MarketsKitColor> colors) {
    for (const auto& color : colors)
        if (!ui::Color::lookup(color.name))
            ui::Color::registerNamed(color.name, marketsKitRGBA(color.light), marketsKitRGBA(color.dark));
}

// All names of one call share a single size, so images of another size need a call of their own.
void registerMarketsImages(std::initializer_list<const char*> names, double width, double height) {
    for (const char* name : names)
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {width, height}, 3);
}

void registerMarketsKitResources() {
    registerMarketsColors({
        {"P", 0xF8AB11, 0xF8AB11},
        {"D", 0x4CB944, 0x7ED67A},
        {"C", 0x1169F7, 0x5C9BFF},
        {"A", 0xF21A3C, 0xFF5C73},
        {"W", 0xBC37FF, 0xD07BFF},
        {"MOV", 0x2BB3A3, 0x5FD3C5},
        {"secondary", 0xFFC83D, 0xFFD770},
        {"onSecondary", 0x1B1E24, 0x1B1E24},
        {"primaryContainer", 0xDCE8FF, 0x21345A},
        {"onPrimaryContainer", 0x001A41, 0xDCE8FF},
        {"surfaceVariant", 0xE1E2EC, 0x44474F},
        {"surface3", 0xE4E8EE, 0x30353D},
        {"surface2", 0xECEFF4, 0x272B31},
        // The wizard's round forms are outlined in the primary tint.
        {"surfaceTintColor", 0x1169F7, 0x5C9BFF},
    });
    registerMarketsImages({"markets_placeholder_cart", "markets_placeholder_search", "markets_placeholder_error",
                           "markets_placeholder_envelope", "markets_placeholder_rows"},
                          120, 120);
    // The kinds are numbered from 1 without gaps, as the table of kinds checks when it compiles.
    // The bound is written out here, so a kind added after the tenth gets no icon registered until
    // it is raised.
    for (int raw = 1; raw <= 10; ++raw) {
        const std::string icon = iconName(static_cast<MarketsType>(raw));
        // A kind with an empty icon name is passed over, so no image is registered under an empty
        // name.
        if (!icon.empty() && !ui::Image::named(icon)) ui::Image::registerNamed(icon, {24, 24}, 3);
    }
    registerMarketsListResources();
}

void registerMarketsPlayResources() {
    MarketsPlayTabletContainerController::registerLayout();
    MarketsPlayRulesController::registerLayout();
    MarketsPlayRosterRulesController::registerLayout();
    MarketsPlayCreateBidController::registerLayout();
    MarketsPlaySmartAuctionRaiseController::registerLayout();
    MarketsPlayMovementsListController::registerLayout();
    MarketsPlayMyRosterController::registerLayout();
    if (!ui::Image::named("markets_play_delete_icon")) ui::Image::registerNamed("markets_play_delete_icon", {24, 24}, 3);
    registerMarketsPlayTokenResources();
    registerMarketsPlayTradesResources();
    registerMarketsPlayBidMarketResources();
    registerMarketsPlaySealedBidResources();
    // Runs after the registrations above, so a colour name they have already set is kept.
    // "surface3" has the same values in both sets, but the dark "onPrimaryContainer" is 0xD8E2FF
    // here and 0xDCE8FF in the feature's set: if that set was registered first, 0xDCE8FF stays.
    registerMarketsColors({
        {"background", 0xFFFFFF, 0x121417},
        {"surface3", 0xE4E8EE, 0x30353D},
        {"surface5", 0xDCE3EE, 0x3A4049},
        {"inversePrimary", 0xA8C7FF, 0x1257C9},
        {"errorContainer", 0xFFDAD6, 0x93000A},
        {"onPrimaryContainer", 0x001A41, 0xD8E2FF},
        {"secondaryContainer", 0xFFE9B0, 0x5C4300},
    });
}

} // namespace drovo
