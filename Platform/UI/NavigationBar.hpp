#pragma once
// The navigation bar of a navigation controller: the stack's items and the
// bar's appearance as data.
#include <memory>
#include <vector>

#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT NavigationBar : public View {
public:
    using View::View;
    std::vector<std::shared_ptr<NavigationItem>> items;
    std::shared_ptr<NavigationItem> topItem() const { return items.empty() ? nullptr : items.back(); }
    std::shared_ptr<NavigationItem> backItem() const { return items.size() < 2 ? nullptr : items[items.size() - 2]; }
    BarAppearance standardAppearance;
    std::optional<BarAppearance> scrollEdgeAppearance, compactAppearance, compactScrollEdgeAppearance;
    std::optional<Color> barTintColor;
    TextAttributes titleTextAttributes;
    TextAttributes largeTitleTextAttributes;
    ImagePtr shadowImage;
    bool isTranslucent = true;
    bool prefersLargeTitles = false;
    ImagePtr backIndicatorImage;
    std::vector<std::string> visibleTexts() const override;
    // The back button's title under the screen of `back`: its back item's
    // title, else its back button title, else its title, else the platform's.
    static std::string backButtonTitle(const NavigationItem& back);
};

} // namespace ui
