#pragma once
// One step of the kit's type scale: a base font (its size at the default text
// size) and the Dynamic Type style whose curve scales it. The sixteen
// constants are made once, on first use, and shared.
#include <cstddef>
#include <functional>

#include "CoreExport.hpp"
#include "Platform/UI/Font.hpp"

namespace drovo {

struct CORE_EXPORT TextStyle {
    ui::Font font;
    ui::TextStyle textStyle = ui::TextStyle::body;

    // The base font scaled for a content size, remembering its style so that
    // labels that adjust follow later changes.
    ui::Font scaledFont(ui::ContentSizeCategory category = ui::ContentSizeCategory::large) const;

    // Equal fonts and equal Dynamic Type styles.
    bool operator==(const TextStyle&) const = default;
    // The font's hash combined with the style's.
    std::size_t hash() const;

    static const TextStyle& standard();
    static const TextStyle& displayLarge();
    static const TextStyle& displayMedium();
    static const TextStyle& displaySmall();
    static const TextStyle& headlineLarge();
    static const TextStyle& headlineMedium();
    static const TextStyle& headlineSmall();
    static const TextStyle& titleLarge();
    static const TextStyle& titleMedium();
    static const TextStyle& titleSmall();
    static const TextStyle& labelLarge();
    static const TextStyle& labelMedium();
    static const TextStyle& labelSmall();
    static const TextStyle& bodyLarge();
    static const TextStyle& bodyMedium();
    static const TextStyle& bodySmall();
};

} // namespace drovo

template <>
struct std::hash<drovo::TextStyle> {
    std::size_t operator()(const drovo::TextStyle& style) const noexcept { return style.hash(); }
};
