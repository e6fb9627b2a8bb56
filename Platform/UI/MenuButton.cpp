#include "Platform/UI/MenuButton.hpp"

#include <algorithm>

#include "Platform/UI/Label.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

bool MenuButton::chooseMenuAction(const std::string& title) {
    if (!isContextMenuVisible() || !menu) return false;
    for (const auto& entry : menu->children) {
        if (entry.title != title) continue;
        // The handler may replace the menu: run a copy.
        auto handler = entry.handler;
        auto self = shared_from_this();
        dismissContextMenu();
        if (handler) handler();
        return true;
    }
    return false;
}

bool MenuButton::chooseMenuAction(std::size_t index) {
    if (!isContextMenuVisible() || !menu || index >= menu->children.size()) return false;
    return chooseMenuAction(menu->children[index].title);
}

namespace {

constexpr double menuWidth = 250, entryHeight = 44, menuGap = 8;

class MenuPanel : public View {
public:
    using View::View;
    std::string className() const override { return "MenuPanel"; }
};

// Takes the touch outside the panel: it ends the menu.
class MenuBackdrop : public Control {
public:
    std::string className() const override { return "MenuBackdrop"; }
};

} // namespace

bool isMenuPanel(const View& view) {
    return dynamic_cast<const MenuPanel*>(&view) != nullptr || dynamic_cast<const MenuBackdrop*>(&view) != nullptr;
}

void MenuButton::contextMenuWillDisplay() {
    auto window = this->window();
    if (!window || !menu || menu->children.empty()) return;
    std::weak_ptr<MenuButton> weak = std::static_pointer_cast<MenuButton>(shared_from_this());
    auto backdrop = std::make_shared<MenuBackdrop>();
    backdrop->setFrame(window->bounds());
    backdrop->addAction(touchUpInside, [weak](Control&) {
        if (auto self = weak.lock()) self->dismissContextMenu();
    });
    // Below the button, its trailing edge on the button's, kept inside the
    // safe area; above the button when there is no room beneath.
    const Rect area = window->bounds().insetBy(window->safeAreaInsets());
    const Point origin = convertToWindow({0, 0});
    const Rect anchor{origin.x, origin.y, bounds().width(), bounds().height()};
    const double height = entryHeight * static_cast<double>(menu->children.size());
    const double x = std::clamp(anchor.maxX() - menuWidth, area.minX() + menuGap, std::max(area.minX() + menuGap, area.maxX() - menuWidth - menuGap));
    double y = anchor.maxY() + menuGap;
    if (y + height > area.maxY() - menuGap) y = std::max(area.minY() + menuGap, anchor.minY() - menuGap - height);
    auto panel = std::make_shared<MenuPanel>(Rect{x, y, menuWidth, height});
    panel->setBackgroundColor(Color::systemBackground());
    panel->layer().cornerRadius = 12;
    panel->layer().shadowOpacity = 0.2;
    panel->layer().borderWidth = 0.5;
    panel->layer().borderColor = Color::grey(0.78);
    panel->setClipsToBounds(true);
    double top = 0;
    for (const auto& entry : menu->children) {
        auto row = std::make_shared<Button>(ButtonType::custom);
        row->setFrame({0, top, menuWidth, entryHeight});
        row->setTitle(entry.title);
        row->setTitleColor(entry.isDestructive ? Color::hex(0xD70015) : Color::label());
        row->contentHorizontalAlignment = ContentHorizontalAlignment::left;
        row->contentEdgeInsets = {0, 16, 0, 16};
        row->accessibilityIdentifier = "menu.entry";
        const std::string title = entry.title;
        row->addAction(touchUpInside, [weak, title](Control&) {
            if (auto self = weak.lock()) self->chooseMenuAction(title);
        });
        panel->addSubview(row);
        if (top > 0) {
            auto line = std::make_shared<View>(Rect{0, top, menuWidth, 0.5});
            line->setBackgroundColor(Color::grey(0.78));
            panel->addSubview(line);
        }
        top += entryHeight;
    }
    window->addSubview(backdrop);
    window->addSubview(panel);
    backdrop_ = backdrop;
    panel_ = panel;
}

void MenuButton::contextMenuWillEnd() {
    if (panel_) panel_->removeFromSuperview();
    if (backdrop_) backdrop_->removeFromSuperview();
    panel_.reset();
    backdrop_.reset();
}

bool MenuButton::tap() {
    if (showsMenuAsPrimaryAction && menu) return !menu->children.empty() && showContextMenu();
    return Button::tap();
}

} // namespace ui
