#pragma once
// What a controller shows in a navigation bar: title, title view, bar button
// items on each side and its back button.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/BarButtonItem.hpp"

namespace ui {

class SearchController;

class UI_EXPORT NavigationItem {
public:
    enum class LargeTitleDisplayMode { automatic, always, never };
    std::optional<std::string> title;
    ViewPtr titleView;
    std::optional<std::string> prompt;
    std::vector<BarButtonItemPtr> leftBarButtonItems, rightBarButtonItems;
    BarButtonItemPtr backBarButtonItem;
    std::optional<std::string> backButtonTitle;
    bool hidesBackButton = false;
    bool leftItemsSupplementBackButton = false;
    LargeTitleDisplayMode largeTitleDisplayMode = LargeTitleDisplayMode::automatic;
    bool hidesSearchBarWhenScrolling = true;
    std::shared_ptr<SearchController> searchController;
    // The bar's look while this item is on top, per bar state (none: the bar's own).
    std::optional<BarAppearance> standardAppearance, compactAppearance, scrollEdgeAppearance, compactScrollEdgeAppearance;

    BarButtonItemPtr leftBarButtonItem() const { return leftBarButtonItems.empty() ? nullptr : leftBarButtonItems.front(); }
    BarButtonItemPtr rightBarButtonItem() const { return rightBarButtonItems.empty() ? nullptr : rightBarButtonItems.front(); }
    void setLeftBarButtonItem(BarButtonItemPtr i) {
        leftBarButtonItems.clear();
        if (i) leftBarButtonItems.push_back(std::move(i));
    }
    void setRightBarButtonItem(BarButtonItemPtr i) {
        rightBarButtonItems.clear();
        if (i) rightBarButtonItems.push_back(std::move(i));
    }
};

} // namespace ui
