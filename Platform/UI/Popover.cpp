/*
 * Keeps popover settings beside their controllers, in a table keyed by the controller's address,
 * and works out from them the style, the frame and the backdrop of a popover. The setters create
 * an entry when there is none, while the getters only look one up and fall back to a default.
 * popoverFrame joins the size from the table with an anchor taken from the controller's
 * presentation settings, then picks a side. The two backdrop functions share the entry's
 * `backdrop`, which is set on attaching and cleared on detaching.
 */
#include "Platform/UI/Popover.hpp"

#include <algorithm>
#include <map>
#include <mutex>

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {

// `owner` tells a living controller's entry from one left at an address that is free again.
// `delegate` is weak too, so whoever sets it must keep it alive.
struct PopoverExtras {
    std::weak_ptr<const ViewController> owner;
    std::optional<Size> preferredSize;
    std::weak_ptr<PopoverPresentationControllerDelegate> delegate;
    std::shared_ptr<View> backdrop;
};

// Main thread only, as every controller is; entries of released controllers are dropped as met.
std::map<const ViewController*, PopoverExtras>& popoverTable() {
    static std::map<const ViewController*, PopoverExtras> table;
    return table;
}

PopoverExtras& popoverEntry(const ViewController& controller) {
    auto& table = popoverTable();
    // The sweep spares this controller's own entry even when it has expired, since it is reset
    // below.
    for (auto it = table.begin(); it != table.end();)
        it = it->second.owner.expired() && it->first != &controller ? table.erase(it) : std::next(it);
    auto& entry = table[&controller];
    // True for a new entry and for one left by a released controller at the same address, so
    // neither starts with stale values. The controller must already be owned by a shared_ptr:
    // without that weak_from_this is empty and the entry keeps counting as expired.
    if (entry.owner.expired()) {
        entry = {};
        entry.owner = controller.weak_from_this();
    }
    return entry;
}

const PopoverExtras* popoverFind(const ViewController& controller) {
    auto& table = popoverTable();
    auto it = table.find(&controller);
    if (it == table.end() || it->second.owner.expired()) return nullptr;
    return &it->second;
}

constexpr double popoverMargin = 8;

} // namespace

ModalPresentationStyle PopoverPresentationControllerDelegate::adaptivePresentationStyle(const ViewController&,
                                                                                        const TraitCollection& traits) {
    return traits.userInterfaceIdiom == UserInterfaceIdiom::phone ? ModalPresentationStyle::overFullScreen
                                                                  : ModalPresentationStyle::none;
}

void setPreferredContentSize(const ViewController& controller, Size size) { popoverEntry(controller).preferredSize = size; }

Size preferredContentSize(const ViewController& controller) {
    const auto* entry = popoverFind(controller);
    // An entry can exist without a size, made by setting a delegate or attaching a backdrop, so
    // both are checked.
    return entry && entry->preferredSize ? *entry->preferredSize : Size{320, 320};
}

void setPopoverDelegate(const ViewController& controller, std::weak_ptr<PopoverPresentationControllerDelegate> delegate) {
    // An empty pointer brings the default adaptation back, as adaptedPresentationStyle then finds
    // no delegate.
    popoverEntry(controller).delegate = std::move(delegate);
}

std::shared_ptr<PopoverPresentationControllerDelegate> popoverDelegate(const ViewController& controller) {
    const auto* entry = popoverFind(controller);
    return entry ? entry->delegate.lock() : nullptr;
}

ModalPresentationStyle adaptedPresentationStyle(const ViewController& controller, const TraitCollection& traits) {
    if (controller.modalPresentationStyle != ModalPresentationStyle::popover) return controller.modalPresentationStyle;
    if (traits.userInterfaceIdiom != UserInterfaceIdiom::phone) return ModalPresentationStyle::popover;
    PopoverPresentationControllerDelegate fallback;
    auto delegate = popoverDelegate(controller);
    auto style = delegate ? delegate->adaptivePresentationStyle(controller, traits)
                          : fallback.adaptivePresentationStyle(controller, traits);
    // `none` means "do not adapt", so it is turned back into the popover style and is not passed
    // on to the caller.
    return style == ModalPresentationStyle::none ? ModalPresentationStyle::popover : style;
}

namespace {

// The view the bar shows a bar button item with: its custom view, else the
// one the navigation bar laid out for it, found in the window of `from`.
std::shared_ptr<View> barItemView(const BarButtonItem& item, const View* from) {
    // A custom view that is in no window has no place to point at, so the search goes on below.
    if (item.customView && item.customView->window()) return item.customView;
    auto window = from ? from->window() : nullptr;
    if (!window) return nullptr;
    std::vector<std::shared_ptr<View>> pending{window};
    while (!pending.empty()) {
        auto view = pending.back();
        pending.pop_back();
        // Items are matched by address, not by title or content. A hidden item view is passed over
        // and the walk continues.
        if (auto placed = std::dynamic_pointer_cast<NavigationBarItemView>(view);
            placed && placed->kind() == NavigationBarItemView::Kind::item && placed->item().get() == &item && !placed->isHidden())
            return view;
        for (const auto& sub : view->subviews()) pending.push_back(sub);
    }
    return nullptr;
}

// What the popover points at, in window coordinates: its bar button item,
// else its source rectangle in its source view (the view's bounds when no
// rectangle is set), else the window's centre.
Rect popoverAnchor(ViewController& controller, Rect windowBounds) {
    auto& popover = controller.popoverPresentationController();
    const auto presenter = controller.presentingViewController();
    // Only needed to reach the window that barItemView searches; without it an item can still be
    // found through its custom view.
    const View* from = presenter && presenter->viewIfLoaded() ? presenter->viewIfLoaded().get() : nullptr;
    if (auto item = popover.barButtonItem.lock()) {
        if (auto shown = barItemView(*item, from)) {
            const auto origin = shown->convertToWindow(shown->bounds().origin);
            return {origin.x, origin.y, shown->bounds().width(), shown->bounds().height()};
        }
    }
    if (auto source = popover.sourceView.lock()) {
        // A rectangle equal to Rect{} counts as not set, so an empty one at the origin cannot be
        // asked for.
        const Rect rect = popover.sourceRect == Rect{} ? source->bounds() : popover.sourceRect;
        const auto origin = source->convertToWindow(rect.origin);
        return {origin.x, origin.y, rect.width(), rect.height()};
    }
    return {windowBounds.midX(), windowBounds.midY(), 0, 0};
}

} // namespace

Rect popoverFrame(ViewController& controller, Rect windowBounds) {
    const Size size = preferredContentSize(controller);
    auto& popover = controller.popoverPresentationController();
    const Rect anchor = popoverAnchor(controller, windowBounds);
    // The margin is taken off both sides: 320 asked for in a window 320 wide gives 304.
    const double width = std::min(size.width, windowBounds.width() - 2 * popoverMargin);
    const double height = std::min(size.height, windowBounds.height() - 2 * popoverMargin);
    const auto inside = [](double at, double lowest, double highest) {
        // std::clamp needs its low bound not to exceed its high one. The two meet when the popover
        // fills the space between the margins, and the max keeps them in order if rounding puts
        // the high one lower.
        return std::clamp(at, lowest, std::max(lowest, highest));
    };
    const auto centred = [&] {
        return Rect{
            inside(anchor.midX() - width / 2, windowBounds.minX() + popoverMargin, windowBounds.maxX() - popoverMargin - width),
            inside(anchor.midY() - height / 2, windowBounds.minY() + popoverMargin, windowBounds.maxY() - popoverMargin - height),
            width, height};
    };
    // With no arrow to point, it stands centred on its source rectangle, inside the margins.
    if (popover.permittedArrowDirections == 0) return centred();
    // In a window 800 high with a popover 320 high, an anchor from 440 to 480 has no room below
    // (480 + 320 = 800, over 792) but has room above (440 - 320 = 120), so y is 120. Below wins
    // when both fit.
    const bool roomBelow = anchor.maxY() + height <= windowBounds.maxY() - popoverMargin;
    const bool roomAbove = anchor.minY() - height >= windowBounds.minY() + popoverMargin;
    // A source as tall as the window (a whole screen) leaves it no side to
    // stand on: it stands over the source's middle.
    if (!roomBelow && !roomAbove) return centred();
    const double x = inside(anchor.minX(), windowBounds.minX() + popoverMargin, windowBounds.maxX() - popoverMargin - width);
    return {x, roomBelow ? anchor.maxY() : anchor.minY() - height, width, height};
}

namespace detail {

void attachPopoverBackdrop(const std::shared_ptr<ViewController>& presented, const std::shared_ptr<View>& window) {
    if (!presented || !window) return;
    auto backdrop = std::make_shared<View>(window->bounds());
    backdrop->accessibilityIdentifier = "popover.backdrop";
    // The table holds the backdrop, which holds this handler. A strong pointer here would keep the
    // controller alive through its own entry.
    std::weak_ptr<ViewController> weak = presented;
    backdrop->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
        if (auto controller = weak.lock()) controller->dismiss(true);
    }));
    window->addSubview(backdrop);
    // One backdrop is remembered per controller, so detach before attaching another.
    popoverEntry(*presented).backdrop = backdrop;
}

// Looks in the table directly, so the backdrop is removed even if the owner has already expired.
// Size and delegate stay for the next presentation, and a second call does nothing.
void detachPopoverBackdrop(const ViewController& presented) {
    auto& table = popoverTable();
    auto it = table.find(&presented);
    if (it == table.end() || !it->second.backdrop) return;
    it->second.backdrop->removeFromSuperview();
    it->second.backdrop.reset();
}

} // namespace detail

} // namespace ui
