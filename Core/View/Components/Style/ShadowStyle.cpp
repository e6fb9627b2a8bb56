/*
 * Builds each shadow preset once, on first use, and shares it; the elevated one's asset colour is
 * looked up only then.
 */
#include "Core/View/Components/Style/ShadowStyle.hpp"

#include "Core/Helper/AssetColor.hpp"

namespace drovo {

const ShadowStyle& ShadowStyle::none() {
    static const ShadowStyle style{ui::Color::black(), {0, 0}, 0, std::nullopt, 0};
    return style;
}

const ShadowStyle& ShadowStyle::elevated() {
    static const ShadowStyle style{assetColor("onBackground").withAlpha(0.15), {0, 8}, 1, std::nullopt, 16};
    return style;
}

} // namespace drovo
