/*
 * Draws the bar's badge and keeps it in step with a stored user default. Both constructors go
 * through setUp, which creates the badge, reads the default once and then observes it. Layout only
 * moves the badge, so its visibility and its position change independently.
 */
#include "Core/Shell/MainTabBar.hpp"

#include "Core/Manager/CheckUpdater.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/UI/Layer.hpp"

namespace drovo {

MainTabBar::MainTabBar(ui::Rect frame) : ui::TabBar(frame) { setUp(); }

MainTabBar::MainTabBar(ui::FromNib nib, ui::Rect frame) : ui::TabBar(nib, frame) { setUp(); }

MainTabBar::~MainTabBar() {
    // The observer number starts at 0, so the separate flag, not the number, tells whether there
    // is a registration to remove.
    if (observing_) fnd::UserDefaults::standard().removeObserver(defaultsObserver_);
}

void MainTabBar::setUp() {
    videoBadgeView = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    setBackgroundColor(ui::Color::white());
    isTranslucent = false;
    videoBadgeView->setBackgroundColor(ui::Color(245 / 255.0, 83 / 255.0, 83 / 255.0));
    videoBadgeView->isOpaque = true;
    videoBadgeView->layer().cornerRadius = 5;
    videoBadgeView->layer().zPosition = 2;
    addSubview(videoBadgeView);

    auto& defaults = fnd::UserDefaults::standard();
    const std::string key = CheckUpdater::hideVideoNotificationPopupKey;
    // A default that was never stored counts as false, so the badge starts visible.
    bool hidden = defaults.boolValue(key).value_or(false);
    videoBadgeView->setHidden(hidden);
    // The bar may go before the defaults: the observer holds the badge weakly.
    std::weak_ptr<ui::View> badge = videoBadgeView;
    // The last value lives behind a shared pointer because the lambda's own captures are const. It
    // lets the observer pass over notices that bring no change, and a value that is missing leaves
    // the badge as it is.
    auto last = std::make_shared<bool>(hidden);
    defaultsObserver_ = defaults.addObserver(key, [badge, last](const std::string& changed) {
        auto value = fnd::UserDefaults::standard().boolValue(changed);
        if (!value || *value == *last) return;
        *last = *value;
        if (auto view = badge.lock()) view->setHidden(*value);
    });
    observing_ = true;
}

void MainTabBar::layoutSubviews() {
    ui::TabBar::layoutSubviews();
    if (items.empty()) return;
    // The last item is found by count, so the badge follows when items are added. With no items
    // the subtraction would wrap round, hence the return above.
    auto item = frameForItem(items.size() - 1);
    auto badge = videoBadgeView->frame();
    double centreX = item.origin.x + item.size.width / 2;
    double centreY = item.origin.y + item.size.height / 2;
    // The offsets scale with the item, while the badge keeps its size. For an item at x 488, y 0,
    // 122 wide and 46 high, the centre is 549, 23 and the badge's top left corner lands at 559, 3.
    videoBadgeView->setFrame(
        ui::Rect{centreX + item.size.width / 12.2, centreY - item.size.height / 2.3, badge.size.width, badge.size.height});
}

} // namespace drovo
