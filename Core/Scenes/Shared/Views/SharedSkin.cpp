/*
 * Keeps one skin in a function-local static, so the returned reference stays valid for the
 * program's life.
 */
#include "Core/Scenes/Shared/Views/SharedSkin.hpp"

#include "Core/View/Components/Style/TabSwipeSkin.hpp"

namespace drovo {

const Skin& sharedSkin() {
    static const Skin skin = TabSwipeSkin::standard().skin();
    return skin;
}

} // namespace drovo
