#pragma once
// The navigation bar of a navigation controller: the stack's items and the
// bar's appearance as data. The top item is shown by views laid out in the
// bar at each layout pass (the back button, the left and right items, the
// title or title view; items' custom views are placed there themselves), so
// a touch at an item's place reaches it: an item's tap runs its action, the
// back button's pops the stack.
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

// The back button, a bar button item or the title of a navigation bar (drawn
// from what it shows).
class UI_EXPORT NavigationBarItemView : public Control {
public:
    enum class Kind { back, item, title };
    NavigationBarItemView(Kind kind, std::shared_ptr<BarButtonItem> item, std::string text);
    std::string className() const override { return "NavigationBarItemView"; }
    Kind kind() const { return kind_; }
    // The item shown (kind item).
    std::shared_ptr<BarButtonItem> item() const { return item_.lock(); }
    // The back button's title or the bar's title.
    const std::string& text() const { return text_; }
    std::vector<std::string> visibleTexts() const override;

private:
    Kind kind_;
    std::weak_ptr<BarButtonItem> item_;
    std::string text_;
};

class UI_EXPORT NavigationBar : public View {
public:
    // The bar's height in points, under the status bar.
    static constexpr double height = 44;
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

    // The look in use: the top item's standard appearance, else the bar's.
    BarAppearance currentAppearance() const;
    // Whether the back button shows for the top item, and the title it shows
    // (the platform's word, or none, when the screen's is too wide for it).
    bool showsBackButton() const;
    std::string backButtonTitle() const;
    // The back button's title under the screen of `back`: its back item's
    // title, else its back button title, else its title, else the platform's.
    static std::string backButtonTitle(const NavigationItem& back);
    // The views the bar laid out for its top item, the custom and title views
    // among them, in order.
    const std::vector<std::shared_ptr<View>>& itemViews() const { return itemViews_; }
    // Whether `view` is one the bar placed for its items.
    bool isItemView(const View* view) const;
    void layoutSubviews() override;
    std::shared_ptr<View> hitTest(Point p) override;

protected:
    void willVisitInLayoutPass() override;

private:
    struct Placed {
        NavigationBarItemView::Kind kind;
        std::shared_ptr<BarButtonItem> item;
        std::shared_ptr<View> custom; // an item's custom view or the title view
        std::string text;
        Rect frame;
        bool enabled = true;
        bool operator==(const Placed&) const = default;
    };
    std::vector<Placed> plan() const;
    void layoutItemViews();
    std::vector<Placed> placed_;
    std::vector<std::shared_ptr<View>> itemViews_;
};

// What a bar button item shows as its title (a system item's own word when it
// has none) and the font it is drawn with under `appearance`.
UI_EXPORT std::string shownTitle(const BarButtonItem& item);
UI_EXPORT Font barButtonItemFont(const BarButtonItem& item, const TextAttributes& appearance);

} // namespace ui
