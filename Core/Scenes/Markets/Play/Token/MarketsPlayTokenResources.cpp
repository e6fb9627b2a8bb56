/*
 * Registers the token market's colours, each with a light and a dark variant, and its icon names,
 * so that the screens can look them up by name.
 */
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenResources.hpp"

#include <utility>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

namespace {

// Splits a 0xRRGGBB number into fractions from 0 to 1 at full opacity: 0x2E9E48 holds 46, 158 and
// 72, which become about 0.18, 0.62 and 0.28.
ui::RGBA marketsTokenRGBA(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
}

} // namespace

void registerMarketsPlayTokenResources() {
    // name, light, dark
    const std::pair<const char*, std::pair<unsigned, unsigned>> colors[] = {
        {"starterTokenHigh", {0x2E9E48, 0x5CC873}},       {"starterTokenMedium", {0xF5A524, 0xFFBE55}},
        {"starterTokenLow", {0x8A93A3, 0xA7AFBD}},        {"starterTokenUnavailable", {0xD93A2B, 0xFF7466}},
        {"secondaryContainer", {0xFFF1CC, 0x5A4300}},     {"surface5", {0xDCE3EE, 0x3A4049}},
        {"inversePrimary", {0xA8C7FF, 0x1257C9}},         {"errorContainer", {0xFFDAD6, 0x93000A}},
    };
    // The look-up guards each registration, so a colour already known under a name keeps its own
    // values and only the gaps are filled; the images below follow the same rule.
    for (const auto& [name, variants] : colors)
        if (!ui::Color::lookup(name))
            ui::Color::registerNamed(name, marketsTokenRGBA(variants.first), marketsTokenRGBA(variants.second));
    for (const char* name : {"markets_play_token_injured_icon", "markets_play_token_redcard_icon",
                             "markets_play_token_house_icon", "markets_play_token_bench_icon",
                             "markets_play_hub_tabbar_icon", "markets_play_purchase_tabbar_icon",
                             "markets_play_movements_tabbar_icon", "markets_play_credits_icon"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
}

} // namespace drovo
