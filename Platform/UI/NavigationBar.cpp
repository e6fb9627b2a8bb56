/*
 * Turns the stack's navigation items into placed views. `plan` computes from the items and the
 * appearance what should stand where, without touching a view; `layoutItemViews` compares that
 * with the last plan and rebuilds the views when it differs. The comparison runs when a layout
 * pass visits the bar and again before a touch is resolved, because items are plain data that can
 * change without telling the bar. The item views then route their taps to the item or to the stack
 * that owns the bar.
 */
#include "Platform/UI/NavigationBar.hpp"

#include <algorithm>

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SystemTexts.hpp"

namespace ui {

namespace {
// Room between items and from the bar's edges, and the widest texts shown.
constexpr double itemGap = 8;
constexpr double backChevronWidth = 16;
constexpr double widestBackTitle = 110;
constexpr double widestItemTitle = 160;
const Size imageItemSize{24, 24};

double textWidth(const std::string& text, const Font& font) { return GraphicsContext::measureText(text, font).width; }
} // namespace

NavigationBarItemView::NavigationBarItemView(Kind kind, std::shared_ptr<BarButtonItem> item, std::string text)
    : kind_(kind), item_(item), text_(std::move(text)) {
    isAccessibilityElement = true;
    accessibilityTraits = kind == Kind::title ? accessibilityTraitHeader : accessibilityTraitButton;
    // An image item is given its title as text too, so its view still has a label.
    accessibilityLabel = text_;
    if (item) accessibilityIdentifier = item->accessibilityIdentifier;
    // The title takes no touches: they reach the bar beneath it.
    if (kind == Kind::title) setUserInteractionEnabled(false);
    // The view is taken from the argument instead of being captured, so its own action does not
    // keep it alive.
    addAction(touchUpInside, [](Control& control) {
        auto& view = static_cast<NavigationBarItemView&>(control);
        if (view.kind_ == Kind::item) {
            if (auto shown = view.item()) shown->tap();
            return;
        }
        if (view.kind_ != Kind::back) return;
        // The stack whose bar this is goes back a screen.
        auto bar = view.superview();
        // Climbs to the nearest view owned by a navigation controller and stops there, whether or
        // not it pops. The comparison makes sure a bar placed inside some other stack's screen
        // does not pop that stack.
        for (auto v = bar ? bar->superview() : nullptr; v; v = v->superview())
            if (auto stack = std::dynamic_pointer_cast<NavigationController>(v->owningViewController())) {
                if (stack->navigationBar() == bar) stack->popViewController(true);
                return;
            }
    });
}

std::vector<std::string> NavigationBarItemView::visibleTexts() const {
    if (kind_ == Kind::back) return {"< " + text_};
    if (text_.empty()) return {};
    return {text_};
}

std::string shownTitle(const BarButtonItem& item) {
    // A title that is set wins even when it is empty. System items outside the cases below, such
    // as spaces, show no text.
    if (item.title) return *item.title;
    switch (item.systemItem) {
    case BarButtonItem::SystemItem::done:
    case BarButtonItem::SystemItem::cancel:
    case BarButtonItem::SystemItem::edit:
    case BarButtonItem::SystemItem::save: return systemItemTitle(item.systemItem);
    case BarButtonItem::SystemItem::add: return "+";
    case BarButtonItem::SystemItem::close: return "\u2715";
    default: return {};
    }
}

// Later choices replace earlier ones: the system font at 17 points, then the bar's appearance,
// then the item's own attributes under key 0.
Font barButtonItemFont(const BarButtonItem& item, const TextAttributes& appearance) {
    Font font = Font::system(17, item.style == BarButtonItem::Style::done ? FontWeight::semibold : FontWeight::regular);
    if (appearance.font) font = *appearance.font;
    if (auto own = item.titleTextAttributes.find(0); own != item.titleTextAttributes.end() && own->second.font)
        font = *own->second.font;
    return font;
}

BarAppearance NavigationBar::currentAppearance() const {
    auto top = topItem();
    // The top item's appearance replaces the bar's as a whole; the two are not merged field by
    // field.
    return top && top->standardAppearance ? *top->standardAppearance : standardAppearance;
}

bool NavigationBar::showsBackButton() const {
    auto top = topItem();
    // `backItem` needs two items in the stack, so a root screen shows no back button. Left items
    // of the screen's own push it out unless they are marked as supplementing it.
    return top && backItem() && !top->hidesBackButton && (top->leftBarButtonItems.empty() || top->leftItemsSupplementBackButton);
}

std::string NavigationBar::backButtonTitle() const {
    auto back = backItem();
    if (!back) return {};
    // A title too wide for the button gives way to the platform's own word,
    // and that to the chevron alone, rather than being cut.
    Font font = Font::system(17);
    if (const auto look = currentAppearance(); look.backButtonTitleTextAttributes.font)
        font = *look.backButtonTitleTextAttributes.font;
    // A title of exactly 110 points still fits. When the result is empty, `plan` keeps just the
    // chevron's 16 points.
    for (std::string title : {backButtonTitle(*back), std::string(systemText::back)})
        if (textWidth(title, font) <= widestBackTitle) return title;
    return {};
}

std::string NavigationBar::backButtonTitle(const NavigationItem& back) {
    if (back.backBarButtonItem && back.backBarButtonItem->title) return *back.backBarButtonItem->title;
    if (back.backButtonTitle) return *back.backButtonTitle;
    if (back.title) return *back.title;
    return systemText::back;
}

// Read from the items rather than from the laid-out views, so the answer is current before any
// layout. Items without a title of their own, such as system or image items, are left out here.
std::vector<std::string> NavigationBar::visibleTexts() const {
    std::vector<std::string> out;
    auto top = topItem();
    if (!top) return out;
    if (showsBackButton()) out.push_back("< " + backButtonTitle());
    for (auto& i : top->leftBarButtonItems)
        if (i->title) out.push_back(*i->title);
    if (top->title && !top->titleView) out.push_back(*top->title);
    for (auto& i : top->rightBarButtonItems)
        if (i->title) out.push_back(*i->title);
    return out;
}

std::vector<NavigationBar::Placed> NavigationBar::plan() const {
    std::vector<Placed> out;
    auto top = topItem();
    if (!top) return out;
    // In a bar taller than 44 points the items stay in its top 44.
    const double h = std::min(bounds().height(), height);
    const double w = bounds().width();
    const BarAppearance look = currentAppearance();
    double left = itemGap;
    if (showsBackButton()) {
        Font font = Font::system(17);
        if (look.backButtonTitleTextAttributes.font) font = *look.backButtonTitleTextAttributes.font;
        const std::string title = backButtonTitle();
        // With a title 40 points wide the button is 56 wide and runs from 8 to 64, so the next
        // item starts at 72.
        const double width = backChevronWidth + textWidth(title, font);
        out.push_back({NavigationBarItemView::Kind::back, nullptr, nullptr, title, {left, 0, width, h}, true});
        left += width + itemGap;
    }
    // One item from `x` (rightwards, or leftwards from the right edge); answers its width.
    auto place = [&](const BarButtonItemPtr& item, double x, bool fromRight) -> double {
        // A missing item or a flexible space takes no width, though the callers still add the gap
        // of 8 after it.
        if (!item || item->systemItem == BarButtonItem::SystemItem::flexibleSpace) return 0;
        if (item->systemItem == BarButtonItem::SystemItem::fixedSpace) return item->width;
        if (item->customView) {
            // A custom view keeps the size it has, and one with no size yet takes its intrinsic
            // size. Layout then sets that size as its frame, so the next plan comes out the same
            // and causes no rebuild.
            Size size = item->customView->frame().size;
            if (size.width <= 0 || size.height <= 0) {
                const Size intrinsic = item->customView->intrinsicContentSize();
                if (intrinsic.width > 0 && intrinsic.height > 0) size = intrinsic;
            }
            out.push_back({NavigationBarItemView::Kind::item,
                           item,
                           item->customView,
                           {},
                           {fromRight ? x - size.width : x, (h - size.height) / 2, size.width, size.height},
                           true});
            return size.width;
        }
        double width = 0;
        if (item->image) {
            const Size size = item->image->size();
            // An image without a usable size takes 24 points.
            width = size.width > 0 && size.height > 0 ? size.width : imageItemSize.width;
        } else {
            width =
                std::min(textWidth(shownTitle(*item), barButtonItemFont(*item, look.buttonTitleTextAttributes)), widestItemTitle);
        }
        out.push_back({NavigationBarItemView::Kind::item,
                       item,
                       nullptr,
                       shownTitle(*item),
                       {fromRight ? x - width : x, 0, width, h},
                       item->isEnabled});
        return width;
    };
    // Each item starts where the last one ended plus the gap, so `left` finishes as the first free
    // point for the title.
    for (auto& item : top->leftBarButtonItems) left += place(item, left, false) + itemGap;
    double right = w - itemGap;
    // The first right item is the outermost. In a bar 320 wide, an item 40 wide takes 272 to 312
    // and the next one ends at 264.
    for (auto& item : top->rightBarButtonItems) right -= place(item, right, true) + itemGap;
    // The title centred on the bar, kept between the items.
    if (top->titleView) {
        // A title view keeps its own size and is centred on the bar whatever the items take up.
        const Size size = top->titleView->frame().size;
        out.push_back({NavigationBarItemView::Kind::title,
                       nullptr,
                       top->titleView,
                       {},
                       {w / 2 - size.width / 2, (h - size.height) / 2, size.width, size.height},
                       true});
    } else if (top->title) {
        // Centred while it fits there; a longer title moves off centre into
        // all the room between the items rather than being cut.
        const double room = std::max(0.0, std::min(w / 2 - left, right - w / 2)) * 2;
        Font font = Font::system(17, FontWeight::semibold);
        if (titleTextAttributes.font) font = *titleTextAttributes.font;
        if (look.titleTextAttributes.font) font = *look.titleTextAttributes.font;
        Rect frame{w / 2 - room / 2, 0, room, h};
        if (textWidth(*top->title, font) > room && right > left) frame = {left, 0, right - left, h};
        out.push_back({NavigationBarItemView::Kind::title, nullptr, nullptr, *top->title, frame, true});
    }
    return out;
}

bool NavigationBar::isItemView(const View* view) const {
    return std::any_of(itemViews_.begin(), itemViews_.end(), [view](const auto& v) { return v.get() == view; });
}

void NavigationBar::layoutItemViews() {
    auto wanted = plan();
    // An equal plan is not enough: a custom view may have been moved to another parent since, and
    // must then be put back.
    bool attached =
        std::all_of(itemViews_.begin(), itemViews_.end(), [this](const auto& v) { return v->superview().get() == this; });
    if (wanted == placed_ && attached) return;
    for (auto& v : itemViews_)
        if (v->superview().get() == this) v->removeFromSuperview();
    itemViews_.clear();
    std::size_t index = 0;
    for (const auto& p : wanted) {
        std::shared_ptr<View> view = p.custom;
        if (!view) {
            auto host = std::make_shared<NavigationBarItemView>(p.kind, p.item, p.text);
            host->setEnabled(p.enabled);
            view = host;
        }
        view->setFrame(p.frame);
        // Beneath what the bar holds of its own.
        insertSubview(view, index++);
        itemViews_.push_back(std::move(view));
    }
    // The stored plan also owns the items, while their views hold them weakly, so a shown item
    // lives at least until the next rebuild.
    placed_ = std::move(wanted);
}

void NavigationBar::willVisitInLayoutPass() {
    if (isHidden()) return;
    // Just asks for layout; the views are rebuilt later, in `layoutSubviews`.
    if (plan() != placed_) setNeedsLayout();
}

void NavigationBar::layoutSubviews() { layoutItemViews(); }

std::shared_ptr<View> NavigationBar::hitTest(Point p) {
    // A touch may arrive after the items changed but before the next layout pass. Placing them
    // first lets it meet the current items.
    if (!isHidden()) layoutItemViews();
    return View::hitTest(p);
}

} // namespace ui
