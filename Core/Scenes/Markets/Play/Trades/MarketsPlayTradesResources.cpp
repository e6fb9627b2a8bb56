/*
 * Fills the registries from which the trades screens take their layout, colours and pictures by
 * name. The detail controller's layout goes in first, then four colours with a light and a dark
 * variant, then the pictures. A colour or picture whose name is already known is left as it is, so
 * an earlier entry wins over the one given here.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesResources.hpp"

#include <utility>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailController.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

namespace {

// Splits a 0xRRGGBB number into channels from 0 to 1 at full opacity: 0xD93A2B gives 217, 58 and
// 43, so about 0.85, 0.23 and 0.17. The divisor must stay 255.0, because a whole-number division
// would turn every channel below 255 into 0.
ui::RGBA marketsTradesRGBA(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
}

} // namespace

void registerMarketsPlayTradesResources() {
    MarketsPlayTradesProposalDetailController::registerLayout();
    // name, light, dark
    const std::pair<const char*, std::pair<unsigned, unsigned>> colors[] = {
        {"rejected1", {0xD93A2B, 0xFF7466}}, {"rejected2", {0xF2776B, 0xFF9D93}},
        {"accepted1", {0x2E9E48, 0x5CC873}}, {"accepted2", {0x6CC981, 0x8EE0A2}},
    };
    for (const auto& [name, variants] : colors)
        if (!ui::Color::lookup(name))
            ui::Color::registerNamed(name, marketsTradesRGBA(variants.first), marketsTradesRGBA(variants.second));
    for (const char* name : {"markets_play_trades_date_icon", "markets_play_credits_icon", "markets_play_hub_tabbar_icon",
                             "markets_play_propose_tabbar_icon", "markets_play_proposals_tabbar_icon",
                             "markets_play_movements_tabbar_icon", "markets_placeholder_cart", "markets_placeholder_error",
                             "markets_nav_bar_image", "markets_play_trades_proposal_up_arrows",
                             "markets_play_trades_proposal_down_arrows", "markets_play_trades_proposal_rejected_up_arrows",
                             "markets_play_trades_proposal_rejected_down_arrows",
                             "markets_play_trades_proposal_accepted_up_arrows",
                             "markets_play_trades_proposal_accepted_down_arrows"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
}

} // namespace drovo
