#pragma once
// The tab bar of a tab bar controller: its items, the selected one, the
// appearance, and where each item sits (equal widths across the bar).
#include <memory>
#include <vector>

#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT TabBar : public View {
public:
    using View::View;
    std::vector<std::shared_ptr<TabBarItem>> items;
    std::shared_ptr<TabBarItem> selectedItem;
    BarAppearance standardAppearance;
    std::optional<BarAppearance> scrollEdgeAppearance;
    std::optional<Color> barTintColor, unselectedItemTintColor;
    bool isTranslucent = true;
    // Drawn behind the selected item; none: the system's.
    ImagePtr selectionIndicatorImage;
    // In the bar's coordinates; an empty rectangle for an index out of range.
    Rect frameForItem(std::size_t index) const;
    std::vector<std::string> visibleTexts() const override;
};

} // namespace ui
