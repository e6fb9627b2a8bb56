#pragma once
// The environment a view is shown in: light or dark style, the person's text
// size, the device idiom. Set on a window; views and controllers inherit it.
#include <string>

namespace ui {

enum class UserInterfaceStyle { unspecified, light, dark };
enum class UserInterfaceIdiom { phone, pad };

// Ordered from smallest to largest.
enum class ContentSizeCategory {
    extraSmall,
    small,
    medium,
    large,
    extraLarge,
    extraExtraLarge,
    extraExtraExtraLarge,
    accessibilityMedium,
    accessibilityLarge,
    accessibilityExtraLarge,
    accessibilityExtraExtraLarge,
    accessibilityExtraExtraExtraLarge
};

struct TraitCollection {
    UserInterfaceStyle userInterfaceStyle = UserInterfaceStyle::light;
    ContentSizeCategory preferredContentSizeCategory = ContentSizeCategory::large;
    UserInterfaceIdiom userInterfaceIdiom = UserInterfaceIdiom::phone;

    bool operator==(const TraitCollection&) const = default;
};

} // namespace ui
