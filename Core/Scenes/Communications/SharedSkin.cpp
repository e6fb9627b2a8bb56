/*
 * Builds the tab style in a function-local static, so callers share one instance.
 */
#include "Core/Scenes/Communications/SharedSkin.hpp"

#include "Core/View/Components/AssetColor.hpp"
#include "Core/View/Components/LatoFont.hpp"

namespace drovo {

const Skin& sharedSkin() {
    // #555555 is 85 of 255, exactly 1/3.
    static const Skin skin{ui::Color::white(), 40, assetColor("azul"), latoFont(LatoFace::semiBold, 16),
                           ui::Color(1.0 / 3, 1.0 / 3, 1.0 / 3), ui::Color::black()};
    return skin;
}

} // namespace drovo
