#pragma once
// The tab bar of a tab bar controller: its items, the selected one, the
// appearance, and where each item sits (equal widths across the bar). Each
// item is shown by a TabBarButton laid out in the bar, so a touch at an
// item's place reaches it; a tap on one selects its tab as a person's would.
#include <memory>
#include <vector>

#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

// One item's place in a tab bar (drawn from its item).
class UI_EXPORT TabBarButton : public Control {
public:
    TabBarButton(std::shared_ptr<TabBarItem> item, std::size_t index);
    std::string className() const override { return "TabBarButton"; }
    std::shared_ptr<TabBarItem> item() const { return item_.lock(); }
    std::size_t index() const { return index_; }
    std::vector<std::string> visibleTexts() const override;

private:
    friend class TabBar;
    std::weak_ptr<TabBarItem> item_;
    std::size_t index_;
};

class UI_EXPORT TabBar : public View {
public:
    // The items' height in points; a bar at the bottom of the screen is
    // taller by the home indicator's inset.
    static constexpr double height = 49;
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
    // The views showing the items, in order (laid out at the layout pass).
    const std::vector<std::shared_ptr<TabBarButton>>& itemButtons() const { return buttons_; }
    std::vector<std::string> visibleTexts() const override;
    void layoutSubviews() override;
    std::shared_ptr<View> hitTest(Point p) override;

protected:
    void willVisitInLayoutPass() override;

private:
    // Makes, drops and places the item buttons to match the items.
    void layoutItemButtons();
    bool itemButtonsMatch() const;
    std::vector<std::shared_ptr<TabBarButton>> buttons_;
};

} // namespace ui
