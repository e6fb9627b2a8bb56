#pragma once
// Popping a stack's top screen behind a cross-fade instead of the slide.
// Header-only on purpose: the navigation helpers' header is read by most
// scenes, and this is needed by a few.
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// Pops the top screen without the slide, the stack's view cross-fading over
// `duration` seconds instead; nothing but the fade on a one-screen stack.
inline void popViewControllerWithFade(ui::NavigationController& navigation, double duration) {
    if (const auto& root = navigation.view()) fadeTransition(*root, duration);
    navigation.popViewController(false);
}

} // namespace drovo
