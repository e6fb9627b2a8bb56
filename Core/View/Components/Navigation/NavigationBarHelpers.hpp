#pragma once
// Helpers for a screen's navigation bar and navigation: the older screens'
// two-line title with a white back arrow, the newer screens' light bar
// appearance, and opening a stored player's detail on the current stack.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/BarButtonItem.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

// Left-aligned title (Lato-Bold 15, white) over a subtitle (Lato-Medium 11,
// RGB 224, hidden when empty), both shrinking to half size to fit. Given left
// items (not empty) come before the title; otherwise the white "FrecciaBack"
// arrow ("Indietro"), which pops the screen's stack when it has one. Right
// items replace the screen's when given (an empty list removes them).
CORE_EXPORT void setNavigationTitle(ui::ViewController& controller, const std::string& title, const std::string& subtitle,
                                    const std::optional<std::vector<ui::BarButtonItemPtr>>& leftItems = std::nullopt,
                                    const std::optional<std::vector<ui::BarButtonItemPtr>>& rightItems = std::nullopt,
                                    bool animated = false);

// A new light opaque appearance: title system 16 medium in "onSurface" on
// "surface", no hairline, the "black_back_arrow" tinted "onSurface" as back
// indicator (none without the image) and a clear back-button title.
CORE_EXPORT ui::BarAppearance makeStandardNavigationBarAppearance();

} // namespace drovo
