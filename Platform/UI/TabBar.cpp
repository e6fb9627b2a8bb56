/*
 * Shows the bar's items through one button each. The items and the selection are plain fields that
 * change without notice, so itemButtonsMatch compares them with the buttons, and layoutItemButtons
 * repairs any difference it finds, during layout or before a hit test. A tap on a button climbs
 * the view tree to the tab bar controller, which selects the tab.
 */
#include "Platform/UI/TabBar.hpp"

#include "Platform/UI/TabBarController.hpp"

namespace ui {

TabBarButton::TabBarButton(std::shared_ptr<TabBarItem> item, std::size_t index) : item_(item), index_(index) {
    isAccessibilityElement = true;
    accessibilityTraits = accessibilityTraitButton;
    addAction(touchUpInside, [](Control& control) {
        auto& button = static_cast<TabBarButton&>(control);
        // The tabs whose bar this is take the tap as a person's.
        for (auto v = button.superview(); v; v = v->superview())
            if (auto tabs = std::dynamic_pointer_cast<TabBarController>(v->owningViewController())) {
                // The climb stops at the nearest tab bar controller even when this bar is not its
                // own, so a separate bar inside a tab's screen switches nothing.
                if (tabs->tabBar().get() == button.superview().get()) tabs->selectTab(button.index_);
                return;
            }
    });
}

std::vector<std::string> TabBarButton::visibleTexts() const {
    auto shown = item();
    if (!shown || !shown->title) return {};
    return {*shown->title};
}

Rect TabBar::frameForItem(std::size_t index) const {
    if (index >= items.size()) return {};
    // Five items in a bar 400 wide get 80 each, so index 2 starts at 160. The height is the fixed
    // item height, even when the bar is taller.
    double width = bounds().width() / static_cast<double>(items.size());
    return {width * static_cast<double>(index), 0, width, height};
}

bool TabBar::itemButtonsMatch() const {
    // The counts must agree before the loop may index buttons_ by an item's position.
    if (buttons_.size() != items.size()) return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& button = buttons_[i];
        if (button->item() != items[i] || button->superview().get() != this || button->frame() != frameForItem(i) ||
            button->isEnabled() != items[i]->isEnabled || button->accessibilityIdentifier != items[i]->accessibilityIdentifier ||
            button->isSelected() != (items[i] == selectedItem))
            return false;
    }
    return true;
}

void TabBar::layoutItemButtons() {
    if (itemButtonsMatch()) return;
    // Buttons are rebuilt when the items, their order or a button's parent changed. A new width,
    // selection or enabled state updates the existing ones. Rebuilding on a new order also keeps
    // each button's stored index right.
    bool sameItems = buttons_.size() == items.size();
    for (std::size_t i = 0; sameItems && i < items.size(); ++i)
        sameItems = buttons_[i]->item() == items[i] && buttons_[i]->superview().get() == this;
    if (!sameItems) {
        for (auto& button : buttons_)
            if (button->superview().get() == this) button->removeFromSuperview();
        buttons_.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto button = std::make_shared<TabBarButton>(items[i], i);
            // Beneath what the bar adds of its own (a badge over an item).
            insertSubview(button, i);
            buttons_.push_back(std::move(button));
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto& button = *buttons_[i];
        if (button.frame() != frameForItem(i)) button.setFrame(frameForItem(i));
        if (button.isEnabled() != items[i]->isEnabled) button.setEnabled(items[i]->isEnabled);
        if (button.isSelected() != (items[i] == selectedItem)) button.setSelected(items[i] == selectedItem);
        button.accessibilityIdentifier = items[i]->accessibilityIdentifier;
        button.accessibilityLabel = items[i]->title;
    }
}

void TabBar::willVisitInLayoutPass() {
    // Nothing marks the bar when its fields are edited, so the difference is looked for at each
    // visit.
    if (!itemButtonsMatch()) setNeedsLayout();
}

void TabBar::layoutSubviews() { layoutItemButtons(); }

std::shared_ptr<View> TabBar::hitTest(Point p) {
    // A touch can come before the next layout pass; without this it could reach buttons of the
    // earlier items.
    layoutItemButtons();
    return View::hitTest(p);
}

std::vector<std::string> TabBar::visibleTexts() const {
    std::vector<std::string> out;
    for (auto& item : items) {
        std::string t = item->title.value_or("");
        if (item->badgeValue) t += " (" + *item->badgeValue + ")";
        // A selected item titled Home with badge 3 reads [Home (3)].
        if (item == selectedItem) t = "[" + t + "]";
        out.push_back(t);
    }
    return out;
}

} // namespace ui
