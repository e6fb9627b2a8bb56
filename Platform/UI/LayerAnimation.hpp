#pragma once
// Property animations of a layer under a key (the platform's basic
// animations), as data on the dispatcher's clock: each knows when it began,
// so a test reads the key path's value at any moment and sees a finite
// animation leave when it ends (unless it is kept on completion).
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "UIExport.hpp"

namespace ui {

class Layer;

struct BasicAnimation {
    static constexpr double repeatForever = std::numeric_limits<double>::infinity();
    std::string keyPath; // e.g. "transform.rotation.z"
    double fromValue = 0;
    double toValue = 0;
    double duration = 0.25; // seconds of one run
    double repeatCount = 1;
    bool isRemovedOnCompletion = true;
    double beginTime = 0; // uptime when added; set by addAnimation
};

// Adds the animation under the key (replacing one of the same key), starting now.
UI_EXPORT void addAnimation(Layer& layer, BasicAnimation animation, const std::string& key);
// The running animation under the key; none once it ended and was removed.
UI_EXPORT std::optional<BasicAnimation> animationForKey(const Layer& layer, const std::string& key);
UI_EXPORT std::vector<std::string> propertyAnimationKeys(const Layer& layer);
// The presentation value of the key path now: that of the last-added running
// animation of the path; none when no animation drives it.
UI_EXPORT std::optional<double> presentationValue(const Layer& layer, const std::string& keyPath);
// Whether some layer's animation is still under way (one that repeats for
// ever, or one before its end): its layer's picture changes with the clock.
UI_EXPORT bool layerAnimationsRunning();

namespace detail {
// Layer's removeAllAnimations and destructor drop the layer's animations.
UI_EXPORT void dropPropertyAnimations(const Layer* layer);
} // namespace detail

} // namespace ui
