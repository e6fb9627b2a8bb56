/*
 * Puts a pop-up menu on a window as two sibling views, a backdrop over the whole window and a
 * panel of button rows, and takes them down again. A touch on a row goes to choose, one on the
 * backdrop to dismiss, and choose itself dismisses before it runs the entry's handler. The slot
 * behind currentMenu owns the menu on screen, so a caller may drop the pointer that present
 * returns.
 */
#include "Platform/UI/ContextMenu.hpp"

#include <algorithm>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {

constexpr double menuWidth = 250, entryHeight = 44, menuGap = 8;

class ContextMenuPanel : public View {
public:
    using View::View;
    std::string className() const override { return "ContextMenu"; }
};

// A button's menu: its entries are listed under the button in the dump.
class MenuPanel : public ContextMenuPanel {
public:
    using ContextMenuPanel::ContextMenuPanel;
    std::string className() const override { return "MenuPanel"; }
};

// Takes the touch outside the panel: it ends the menu.
class MenuBackdrop : public Control {
public:
    std::string className() const override { return "MenuBackdrop"; }
};

// The menu on screen keeps itself alive until it ends.
std::shared_ptr<ContextMenuPresentation>& currentMenu() {
    // Allocated once and never freed, so no menu is destroyed, and no view touched, by static
    // destruction at exit.
    static auto* menu = new std::shared_ptr<ContextMenuPresentation>();
    return *menu;
}

} // namespace

// A plain ContextMenuPanel gives false, but the backdrop gives true whichever kind of panel it was
// put up with.
bool isMenuPanel(const View& view) {
    return dynamic_cast<const MenuPanel*>(&view) != nullptr || dynamic_cast<const MenuBackdrop*>(&view) != nullptr;
}

// Returns null, without ever calling `ended`, when the anchor is null or in no window or the menu
// has no entries.
std::shared_ptr<ContextMenuPresentation> ContextMenuPresentation::present(const std::shared_ptr<View>& anchorView, Menu menu,
                                                                          std::function<void()> ended, bool listedUnderAnchor) {
    auto window = anchorView ? anchorView->window() : nullptr;
    if (!window || menu.children.empty()) return nullptr;
    auto presentation = std::shared_ptr<ContextMenuPresentation>(new ContextMenuPresentation());
    presentation->menu_ = std::move(menu);
    presentation->ended_ = std::move(ended);
    // The presentation owns the backdrop and the panel, whose actions refer back to it; a strong
    // pointer in them would form a cycle.
    std::weak_ptr<ContextMenuPresentation> weak = presentation;
    auto backdrop = std::make_shared<MenuBackdrop>();
    backdrop->setFrame(window->bounds());
    backdrop->addAction(touchUpInside, [weak](Control&) {
        if (auto self = weak.lock()) self->dismiss();
    });
    // Below the view, its trailing edge on the view's, kept inside the safe
    // area; above the view when there is no room beneath, else over it.
    const Rect area = window->bounds().insetBy(window->safeAreaInsets());
    const Point origin = anchorView->convertToWindow({anchorView->bounds().minX(), anchorView->bounds().minY()});
    const Rect anchor{origin.x, origin.y, anchorView->bounds().width(), anchorView->bounds().height()};
    const auto& entries = presentation->menu_.children;
    const double height = entryHeight * static_cast<double>(entries.size());
    // The std::max keeps the upper bound from falling below the lower, which std::clamp requires.
    // In an area from 0 to 320, an anchor ending at 200 gives 200 - 250 = -50, which is raised to
    // 8; the upper bound is 320 - 250 - 8 = 62.
    const double x = std::clamp(anchor.maxX() - menuWidth, area.minX() + menuGap,
                                std::max(area.minX() + menuGap, area.maxX() - menuWidth - menuGap));
    double y = anchor.maxY() + menuGap;
    // With an area from 0 to 600, an anchor from 500 to 540 and three entries (132 high), y starts
    // at 548; 680 passes 592, so the panel goes above, at 500 - 8 - 132 = 360.
    if (y + height > area.maxY() - menuGap) y = anchor.minY() - menuGap - height;
    if (y < area.minY() + menuGap)
        y = std::clamp(anchor.midY() - height / 2, area.minY() + menuGap,
                       std::max(area.minY() + menuGap, area.maxY() - menuGap - height));
    std::shared_ptr<View> panel = listedUnderAnchor ? std::make_shared<MenuPanel>(Rect{x, y, menuWidth, height})
                                                    : std::make_shared<ContextMenuPanel>(Rect{x, y, menuWidth, height});
    panel->accessibilityIdentifier = "menu";
    panel->setBackgroundColor(Color::systemBackground());
    panel->layer().cornerRadius = 12;
    panel->layer().shadowOpacity = 0.2;
    panel->layer().borderWidth = 0.5;
    panel->layer().borderColor = Color::grey(0.78);
    panel->setClipsToBounds(true);
    double top = 0;
    for (const auto& entry : entries) {
        auto row = std::make_shared<Button>(ButtonType::custom);
        row->setFrame({0, top, menuWidth, entryHeight});
        row->setTitle(entry.title);
        row->setTitleColor(entry.isDestructive ? Color::hex(0xD70015) : Color::label());
        row->contentHorizontalAlignment = ContentHorizontalAlignment::left;
        row->contentEdgeInsets = {0, 16, 0, 16};
        row->accessibilityIdentifier = "menu.entry";
        // The entry's picture at the trailing side, in its title's colour; the
        // title keeps clear of it.
        ImagePtr picture = entry.image                     ? entry.image
                           : entry.systemImageName.empty() ? nullptr
                                                           : Image::systemNamed(entry.systemImageName);
        if (picture) {
            constexpr double side = 20;
            auto icon = std::make_shared<ImageView>(picture);
            icon->setFrame({menuWidth - 16 - side, (entryHeight - side) / 2, side, side});
            icon->contentMode = ContentMode::scaleAspectFit;
            icon->setTintColor(entry.isDestructive ? Color::hex(0xD70015) : Color::label());
            // Leaves a touch on the picture to the row beneath it.
            icon->setUserInteractionEnabled(false);
            icon->accessibilityIdentifier = "menu.entry.image";
            row->addSubview(icon);
            // The right inset becomes 16 + 20 + 8 = 44, so the title ends 8 short of the picture,
            // which starts at 250 - 16 - 20 = 214.
            row->contentEdgeInsets = {0, 16, 0, 16 + side + 8};
        }
        const std::string title = entry.title;
        row->addAction(touchUpInside, [weak, title](Control&) {
            if (auto self = weak.lock()) self->choose(title);
        });
        panel->addSubview(row);
        // A hairline on the upper edge of each row but the first, added after the row so that it
        // draws over it.
        if (top > 0) {
            auto line = std::make_shared<View>(Rect{0, top, menuWidth, 0.5});
            line->setBackgroundColor(Color::grey(0.78));
            panel->addSubview(line);
        }
        top += entryHeight;
    }
    // The backdrop goes in first: the panel must lie above it for touches to reach the rows.
    window->addSubview(backdrop);
    window->addSubview(panel);
    presentation->backdrop_ = backdrop;
    presentation->panel_ = panel;
    // The earlier menu leaves the screen, and its ended callback runs, before the slot passes to
    // the new one.
    if (auto shown = currentMenu()) shown->dismiss();
    currentMenu() = presentation;
    return presentation;
}

// Takes the views out of the window if the menu is dropped without dismiss; the ended callback is
// not run here.
ContextMenuPresentation::~ContextMenuPresentation() {
    if (panel_) panel_->removeFromSuperview();
    if (backdrop_) backdrop_->removeFromSuperview();
}

// Takes the first entry with this title and returns true even if it has no handler; false means
// that the menu is no longer visible or has no such entry.
bool ContextMenuPresentation::choose(const std::string& title) {
    if (!isVisible()) return false;
    for (const auto& entry : menu_.children) {
        if (entry.title != title) continue;
        // The handler may replace the menu: run a copy.
        auto handler = entry.handler;
        // dismiss can release the slot's reference, so this one keeps the object alive until the
        // handler has returned.
        auto self = shared_from_this();
        dismiss();
        if (handler) handler();
        return true;
    }
    return false;
}

void ContextMenuPresentation::dismiss() {
    if (!isVisible()) return;
    auto self = shared_from_this();
    panel_->removeFromSuperview();
    backdrop_->removeFromSuperview();
    panel_.reset();
    backdrop_.reset();
    // Another menu may hold the slot by now, and it must stay there. When the slot is cleared,
    // `self` keeps this object alive for the line below.
    if (currentMenu() == self) currentMenu().reset();
    // Called last, with the views gone and this menu out of the slot, so the callback may present
    // another menu.
    if (auto ended = std::move(ended_)) ended();
}

std::shared_ptr<ContextMenuPresentation> ContextMenuPresentation::current() {
    auto menu = currentMenu();
    return menu && menu->isVisible() ? menu : nullptr;
}

} // namespace ui
