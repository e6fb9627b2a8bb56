#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/WebView.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/DateFormatter.hpp"

#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ContextMenu.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/InputViews.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/SystemTexts.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/ToolbarItems.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {

void screenActionsWalk(const std::shared_ptr<View>& v, bool reversed,
                       const std::function<void(const std::shared_ptr<View>&)>& f) {
    if (!v) return;
    f(v);
    // What a bar holds besides its subviews (title view, items' custom views).
    for (const auto& content : barContentViews(*v)) screenActionsWalk(content, false, f);
    const auto& subs = v->subviews();
    if (reversed)
        for (auto it = subs.rbegin(); it != subs.rend(); ++it) screenActionsWalk(*it, false, f);
    else
        for (const auto& sub : subs) screenActionsWalk(sub, false, f);
}

bool screenActionsShows(const View& v, const std::string& text) {
    for (const auto& t : v.visibleTexts())
        if (t == text) return true;
    return false;
}

// Every controller reachable from the window's root: children and what they present.
void screenActionsControllers(const std::shared_ptr<ViewController>& c, std::vector<std::shared_ptr<ViewController>>& out) {
    if (!c) return;
    out.push_back(c);
    for (const auto& child : c->children()) screenActionsControllers(child, out);
    screenActionsControllers(c->presentedViewController(), out);
}

bool screenActionsItemMatches(const BarButtonItem& item, const std::string& target) {
    return (!item.accessibilityIdentifier.empty() && item.accessibilityIdentifier == target) ||
           (item.title && *item.title == target);
}

// The tap recognisers of one view, tapped at the middle of `tapped` (the view
// or one inside it, as a finger on that text would); true when one recognised it.
bool screenActionsRecognise(View& v, const View& tapped, bool& hasRecognizer) {
    bool recognised = false;
    const auto bounds = tapped.bounds();
    const Point at = &tapped == &v ? Point{bounds.midX(), bounds.midY()} : tapped.convert({bounds.midX(), bounds.midY()}, &v);
    for (const auto& recognizer : std::vector<std::shared_ptr<GestureRecognizer>>(v.gestureRecognizers()))
        if (auto tapRecognizer = std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer)) {
            hasRecognizer = true;
            if (tapRecognizer->tap(at)) recognised = true;
        }
    return recognised;
}

ActionResult screenActionsTapView(const std::shared_ptr<View>& v, const std::string& target) {
    bool hasRecognizer = false, passedThrough = false;
    for (auto p = v; p; p = p->superview()) {
        // A web page's text: the link showing it.
        if (auto web = std::dynamic_pointer_cast<WebView>(p)) {
            if (web->tapLink(target)) return ActionResult::success();
            return ActionResult::failure("no link \"" + target + "\" on the page");
        }
        auto control = std::dynamic_pointer_cast<Control>(p);
        // A control that takes no touches of its own (a row's check mark that
        // only shows the row's state) lets the finger through to what holds it.
        if (control && !control->isUserInteractionEnabled()) {
            passedThrough = true;
            continue;
        }
        if (control) {
            // As under a finger, a tap recogniser of a view inside the control
            // (a bar's item), or of the control itself (a card that opens a
            // chooser), takes the tap before the control, innermost first.
            for (auto q = v; q; q = q == p ? nullptr : q->superview())
                if (screenActionsRecognise(*q, *v, hasRecognizer)) return ActionResult::success();
            if (!control->tap()) return ActionResult::failure("\"" + target + "\" cannot be tapped now");
            // As under a finger, a tap on a field begins its editing (a picker
            // in place of its keyboard shows); a form's field control hands
            // that on to the text field it holds.
            if (p == v && p->window() && !p->isFirstResponder()) p->becomeFirstResponder();
            return ActionResult::success();
        }
        // As under a finger too, a tap recogniser of a view inside a row (a
        // title that opens a menu) takes the tap before the row's selection.
        if (std::dynamic_pointer_cast<TableViewCell>(p) || std::dynamic_pointer_cast<CollectionViewCell>(p))
            for (auto q = v; q && q != p; q = q->superview())
                if (screenActionsRecognise(*q, *v, hasRecognizer)) return ActionResult::success();
        if (auto cell = std::dynamic_pointer_cast<TableViewCell>(p)) {
            for (auto q = cell->superview(); q; q = q->superview())
                if (auto table = std::dynamic_pointer_cast<TableView>(q)) {
                    auto path = table->indexPathForCell(*cell);
                    if (path && table->tapRow(*path)) return ActionResult::success();
                    return ActionResult::failure("row \"" + target + "\" cannot be tapped now");
                }
        }
        if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(p)) {
            for (auto q = cell->superview(); q; q = q->superview())
                if (auto collection = std::dynamic_pointer_cast<CollectionView>(q)) {
                    auto path = collection->indexPathForCell(*cell);
                    if (path && collection->tapItem(*path)) return ActionResult::success();
                    return ActionResult::failure("item \"" + target + "\" cannot be tapped now");
                }
        }
    }
    // No control or row: the tap recognisers of the view and its ancestors,
    // innermost first (a bar's bell).
    for (auto p = v; p; p = p->superview())
        if (screenActionsRecognise(*p, *v, hasRecognizer)) return ActionResult::success();
    if (hasRecognizer || passedThrough) return ActionResult::failure("\"" + target + "\" cannot be tapped now");
    return ActionResult::failure("no control \"" + target + "\"");
}

// A date typed into a picker, as a person picks it: the editor opened, the
// date chosen, the editor closed. A date outside the picker's range is refused
// (its wheels do not reach it), changing nothing.
ActionResult screenActionsPickDate(DatePicker& picker, const std::string& identifier, const std::string& text) {
    std::optional<fnd::Date> date;
    for (const char* pattern : {DatePicker::consolePattern, "yyyy-MM-dd"})
        if (!date) date = fnd::DateFormatter(pattern, fnd::TimeZone::current(), fnd::Locale::posix()).date(text);
    if (!date)
        return ActionResult::failure("date picker \"" + identifier + "\" takes a date as yyyy-MM-dd HH:mm, not \"" + text + "\"");
    const auto shown = [](const fnd::Date& d) {
        return fnd::DateFormatter(DatePicker::consolePattern, fnd::TimeZone::current(), fnd::Locale::posix()).string(d);
    };
    if (picker.minimumDate && *date < *picker.minimumDate)
        return ActionResult::failure("date picker \"" + identifier + "\" goes back to " + shown(*picker.minimumDate) + " only");
    if (picker.maximumDate && *picker.maximumDate < *date)
        return ActionResult::failure("date picker \"" + identifier + "\" goes up to " + shown(*picker.maximumDate) + " only");
    if (!picker.beginEditing()) return ActionResult::failure("date picker \"" + identifier + "\" cannot be touched now");
    picker.pick(*date);
    picker.endEditing();
    return ActionResult::success();
}

ActionResult screenActionsTapItem(BarButtonItem& item, const std::string& target) {
    if (item.customView) return screenActionsTapView(item.customView, target);
    if (item.tap()) return ActionResult::success();
    return ActionResult::failure("\"" + target + "\" cannot be tapped now");
}

// A point as a person reads it: whole points.
std::string screenActionsPoint(Point p) {
    return std::string("(") + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

// A rectangle's corners taken into the root's points, as one upright rectangle.
Rect screenActionsInRoot(const View& v, const Rect& r, const View& root) {
    const Point corners[] = {r.origin, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const auto& corner : corners) {
        const Point p = &v == &root ? corner : v.convert(corner, &root);
        minX = first ? p.x : std::min(minX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxX = first ? p.x : std::max(maxX, p.x);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect screenActionsIntersection(const Rect& a, const Rect& b) {
    const double minX = std::max(a.minX(), b.minX()), minY = std::max(a.minY(), b.minY());
    const double maxX = std::min(a.maxX(), b.maxX()), maxY = std::min(a.maxY(), b.maxY());
    return {minX, minY, std::max(0.0, maxX - minX), std::max(0.0, maxY - minY)};
}

// A view as the dump names it: its class, and its identifier when it has one.
std::string screenActionsName(const View& view) {
    std::string name = view.className();
    name = name.substr(0, name.find('<'));
    return view.accessibilityIdentifier.empty() ? name : name + " #" + view.accessibilityIdentifier;
}

// What covers a target: the view hit, else the nearest identified view it
// lies in, and the nearest view of a kind of its own it stands on (a banner,
// a map).
std::string screenActionsCover(const View& cover, const View& root) {
    std::string name = screenActionsName(cover);
    if (cover.accessibilityIdentifier.empty())
        for (auto up = cover.superview(); up && up.get() != &root; up = up->superview())
            if (!up->accessibilityIdentifier.empty()) {
                name += " in #" + up->accessibilityIdentifier;
                break;
            }
    const std::string kind = cover.className();
    for (auto up = cover.superview(); up && up.get() != &root; up = up->superview())
        if (up->className() != "View" && up->className() != kind) {
            name += " on " + screenActionsName(*up);
            break;
        }
    return name;
}

// What acts on a touch landing on the view: the nearest of it and its
// ancestors that is a control, a list's row or item, or has recognisers of
// its own; none when nothing does.
const View* screenActionsTaker(const View* v, const View& root) {
    for (; v && v != &root; v = v->superview().get())
        if (dynamic_cast<const Control*>(v) || dynamic_cast<const TableViewCell*>(v) ||
            dynamic_cast<const CollectionViewCell*>(v) || !v->gestureRecognizers().empty())
            return v;
    return nullptr;
}

} // namespace

Rect ScreenActions::visiblePart(const View& view) const {
    if (!root_ || !view.isDescendant(root_.get())) return {};
    Rect shown = screenActionsInRoot(view, view.bounds(), *root_);
    // A view of no width or height (a bar item's stand-in) is its middle point.
    if (shown.width() <= 0) shown = {shown.midX() - 0.5, shown.minY(), 1, shown.height()};
    if (shown.height() <= 0) shown = {shown.minX(), shown.midY() - 0.5, shown.width(), 1};
    for (auto up = view.superview(); up && up != root_; up = up->superview())
        if (up->clipsToBounds() || std::dynamic_pointer_cast<ScrollView>(up))
            shown = screenActionsIntersection(shown, screenActionsInRoot(*up, up->bounds(), *root_));
    return screenActionsIntersection(shown, root_->bounds());
}

ActionResult ScreenActions::touchable(const View& view, const std::string& target, Point point) const {
    // A view outside the root's tree (a bar's item not laid out in it) is
    // not there to be covered.
    if (!onlyWhereTouchable || !root_ || !view.isDescendant(root_.get())) return ActionResult::success();
    if (view.isAnimatingWithoutInteraction())
        return ActionResult::failure("\"" + target + "\" takes no touch while its screen moves");
    const Rect shown = visiblePart(view);
    if (shown.width() <= 0 || shown.height() <= 0) {
        const Rect whole = screenActionsInRoot(view, view.bounds(), *root_);
        return ActionResult::failure("\"" + target + "\" is out of view at " + screenActionsPoint({whole.midX(), whole.midY()}) +
                                     ": scroll it into view first");
    }
    const auto hit = root_->hitTest(point);
    if (hit && (hit->isDescendant(&view) || view.isDescendant(hit.get()))) return ActionResult::success();
    // A view beside the target that hands the touch to what the target's own
    // touch goes to (a name laid over a slot's badge) reaches it as well.
    if (const auto* taker = hit ? screenActionsTaker(hit.get(), *root_) : nullptr;
        taker && taker == screenActionsTaker(&view, *root_))
        return ActionResult::success();
    if (!hit) return ActionResult::failure("\"" + target + "\" takes no touch at " + screenActionsPoint(point) + " now");
    return ActionResult::failure("\"" + target + "\" is covered by " + screenActionsCover(*hit, *root_) + " at " +
                                 screenActionsPoint(point));
}

ActionResult ScreenActions::touchable(const View& view, const std::string& target) const {
    const Rect shown = visiblePart(view);
    return touchable(view, target, {shown.midX(), shown.midY()});
}

ActionResult ScreenActions::rowOutOfView(const std::string& text) const {
    if (!onlyWhereTouchable || !root_ || text.empty()) return ActionResult::success();
    for (const auto& shown : findAll([](const View& view) { return dynamic_cast<const TableView*>(&view) != nullptr; })) {
        if (!shown->isEffectivelyVisible() || !touchable(*shown, text)) continue;
        auto table = std::static_pointer_cast<TableView>(shown);
        const auto row = table->firstRowOffScreen([&](const TableViewCell& cell) {
            bool shows = false;
            std::function<void(const View&)> look = [&](const View& v) {
                if (shows || v.isHidden() || v.alpha() <= 0.01) return;
                if (screenActionsShows(v, text)) shows = true;
                for (const auto& sub : v.subviews()) look(*sub);
            };
            look(cell);
            return shows;
        });
        if (!row) continue;
        const Rect at = screenActionsInRoot(*table, table->rectForRow(*row), *root_);
        return ActionResult::failure("\"" + text + "\" is out of view at " + screenActionsPoint({at.midX(), at.midY()}) +
                                     ": scroll it into view first");
    }
    return ActionResult::success();
}

ScreenActions::ScreenActions(std::shared_ptr<View> root) : root_(std::move(root)) {}

std::vector<std::shared_ptr<View>> ScreenActions::findAll(const std::function<bool(const View&)>& match) const {
    std::vector<std::shared_ptr<View>> out;
    screenActionsWalk(root_, topmostFirst, [&](const std::shared_ptr<View>& v) {
        if (match(*v)) out.push_back(v);
    });
    return out;
}

std::shared_ptr<View> ScreenActions::find(const std::string& identifier) const {
    if (identifier.empty()) return nullptr;
    auto all = findAll([&](const View& v) { return v.accessibilityIdentifier == identifier; });
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<View> ScreenActions::findByText(const std::string& text) const {
    auto all = findAll([&](const View& v) { return screenActionsShows(v, text); });
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<View> ScreenActions::findInRow(const std::string& target) const {
    const auto at = target.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= target.size()) return nullptr;
    const auto identifier = target.substr(0, at);
    const auto text = target.substr(at + 1);
    for (const auto& candidate : findAll([&](const View& v) { return v.accessibilityIdentifier == identifier; })) {
        if (!candidate->isEffectivelyVisible()) continue;
        for (auto up = candidate->superview(); up; up = up->superview()) {
            if (!std::dynamic_pointer_cast<TableViewCell>(up) && !std::dynamic_pointer_cast<CollectionViewCell>(up)) continue;
            bool shows = false;
            screenActionsWalk(up, false, [&](const std::shared_ptr<View>& v) {
                if (!shows && v->isEffectivelyVisible() && screenActionsShows(*v, text)) shows = true;
            });
            if (shows) return candidate;
            break;
        }
    }
    return nullptr;
}

namespace {

// A target found by its text under what covers it may be meant as a row a
// list on top holds out of view (a drop-down's year scrolled out, the same
// year shown in the form beneath): that is the reply then.
ActionResult screenActionsCoveredOrRow(const ScreenActions& actions, const ActionResult& reach, const std::string& target) {
    if (reach.error.find("\" is covered by ") == std::string::npos) return reach;
    if (auto row = actions.rowOutOfView(target); !row) return row;
    return reach;
}

} // namespace

ActionResult ScreenActions::tap(const std::string& target) const {
    if (target.empty()) return ActionResult::failure("tap needs a target");
    auto window = std::dynamic_pointer_cast<Window>(root_);
    // An alert on top takes the tap first: nothing beneath it can be reached.
    if (window) {
        if (auto alert = std::dynamic_pointer_cast<AlertController>(topPresentedController(*window))) {
            if (alert->tapAction(target)) return ActionResult::success();
            return ActionResult::failure("no action \"" + target + "\" on the alert");
        }
    }
    // A button's open menu takes the tap next: its entry of that title.
    for (const auto& shown : findAll([](const View& view) {
             auto button = dynamic_cast<const MenuButton*>(&view);
             return button && button->isContextMenuVisible();
         })) {
        if (std::static_pointer_cast<MenuButton>(shown)->chooseMenuAction(target)) return ActionResult::success();
        return ActionResult::failure("no entry \"" + target + "\" in the open menu");
    }
    // A held item's menu likewise.
    if (auto shown = ContextMenuPresentation::current(); shown && window) {
        if (shown->choose(target)) return ActionResult::success();
        return ActionResult::failure("no entry \"" + target + "\" in the open menu");
    }
    // A picker in the keyboard's place takes a tap on one of its rows, or its bar's item, first.
    if (auto panel = InputViews::shownPanel(); panel && panel->isDescendant(root_.get()) && panel != root_) {
        ScreenActions inPanel(panel);
        if (auto row = inPanel.find(target) ? inPanel.find(target) : inPanel.findByText(target);
            row && !std::dynamic_pointer_cast<Toolbar>(row))
            return screenActionsTapView(row, target);
    }
    auto v = find(target);
    // A finger reaches only what is shown: of views sharing an identifier
    // (rows of one kind), the first shown one.
    if (v && !v->isEffectivelyVisible())
        for (const auto& shown : findAll([&](const View& view) { return view.accessibilityIdentifier == target; }))
            if (shown->isEffectivelyVisible()) {
                v = shown;
                break;
            }
    if (!v) v = findInRow(target);
    // A link inside a text view's text, by the words it covers or its address:
    // the view's delegate decides what it opens.
    if (!v)
        for (const auto& shown : findAll([](const View& view) {
                 auto text = dynamic_cast<const TextView*>(&view);
                 return text && text->attributedText() && text->isEffectivelyVisible();
             })) {
            auto textView = std::static_pointer_cast<TextView>(shown);
            for (const auto& run : textView->attributedText()->links())
                if (*run.attributes.link == target || textView->text().substr(run.location, run.length) == target) {
                    if (auto reach = touchable(*textView, target); !reach) return reach;
                    textView->tapLink(*run.attributes.link);
                    return ActionResult::success();
                }
        }
    if (!v) {
        v = findByText(target);
        // A segment's title, as the dump shows it ("[...]" when selected): that segment.
        if (auto segmented = std::dynamic_pointer_cast<SegmentedControl>(v)) {
            for (std::size_t i = 0; i < segmented->numberOfSegments(); ++i) {
                const auto title = segmented->title(i).value_or("");
                if (title != target && "[" + title + "]" != target) continue;
                if (auto reach = touchable(*segmented, target); !reach) return reach;
                if (segmented->select(i)) return ActionResult::success();
                return ActionResult::failure("\"" + target + "\" cannot be tapped now");
            }
        }
    }
    // A bar's text stands for its items (a toolbar's are not views; a tab is
    // selected through its tabs, which may refuse it); a search bar's for its
    // cancel button.
    if (v && !std::dynamic_pointer_cast<NavigationBar>(v) && !std::dynamic_pointer_cast<TabBar>(v) &&
        !std::dynamic_pointer_cast<TabBarButton>(v) && !std::dynamic_pointer_cast<Toolbar>(v) &&
        !std::dynamic_pointer_cast<SearchBar>(v)) {
        if (auto reach = touchable(*v, target); !reach) return screenActionsCoveredOrRow(*this, reach, target);
        return screenActionsTapView(v, target);
    }

    for (const auto& bar : findAll([](const View& view) {
             return !view.isHidden() &&
                    (dynamic_cast<const NavigationBar*>(&view) != nullptr || dynamic_cast<const Toolbar*>(&view) != nullptr);
         })) {
        if (auto toolbar = std::dynamic_pointer_cast<Toolbar>(bar)) {
            for (const auto& barItem : toolbar->items)
                if (barItem && screenActionsItemMatches(*barItem, target)) {
                    if (auto reach = touchable(*toolbar, target); !reach) return reach;
                    return screenActionsTapItem(*barItem, target);
                }
            continue;
        }
        auto item = std::static_pointer_cast<NavigationBar>(bar)->topItem();
        if (!item) continue;
        for (const auto* side : {&item->leftBarButtonItems, &item->rightBarButtonItems})
            for (const auto& barItem : *side)
                if (barItem && screenActionsItemMatches(*barItem, target)) {
                    // An item's own view where the bar laid it out, else the bar.
                    const bool laidOut = barItem->customView && barItem->customView->isDescendant(bar.get());
                    if (auto reach = touchable(laidOut ? *barItem->customView : *bar, target); !reach) return reach;
                    return screenActionsTapItem(*barItem, target);
                }
    }
    // The keyboard's bar over the field being edited ("Fine"), which stands
    // outside the window's tree while the keyboard is up.
    if (auto editing = View::currentFirstResponder()) {
        ViewPtr accessory;
        if (auto field = std::dynamic_pointer_cast<TextField>(editing)) accessory = field->inputAccessoryView;
        else if (auto textView = std::dynamic_pointer_cast<TextView>(editing)) accessory = textView->inputAccessoryView;
        if (auto toolbar = std::dynamic_pointer_cast<Toolbar>(accessory))
            for (const auto& barItem : toolbar->items)
                if (barItem && screenActionsItemMatches(*barItem, target)) return screenActionsTapItem(*barItem, target);
    }
    // A search bar's cancel button, as the dump shows it or by its title.
    if (target == systemText::cancel || target == std::string("[") + systemText::cancel + "]")
        for (const auto& shown : findAll([](const View& view) {
                 auto bar = dynamic_cast<const SearchBar*>(&view);
                 return bar && bar->showsCancelButton() && bar->isEffectivelyVisible();
             })) {
            if (auto reach = touchable(*shown, target); !reach) return reach;
            if (std::static_pointer_cast<SearchBar>(shown)->tapCancelButton()) return ActionResult::success();
            return ActionResult::failure(std::string("\"") + systemText::cancel + "\" cannot be tapped now");
        }
    if (window) {
        std::vector<std::shared_ptr<ViewController>> controllers;
        screenActionsControllers(window->rootViewController(), controllers);
        // The innermost tabs first: a market's own tabs pushed over the
        // application's take a title both have (a person sees only theirs).
        for (auto it = controllers.rbegin(); it != controllers.rend(); ++it) {
            auto tabs = std::dynamic_pointer_cast<TabBarController>(*it);
            if (!tabs || !tabs->isViewLoaded() || tabs->tabBar()->isHidden()) continue;
            const auto& items = tabs->tabBar()->items;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const auto& item = items[i];
                if (!item || !((!item->accessibilityIdentifier.empty() && item->accessibilityIdentifier == target) ||
                               (item->title && *item->title == target)))
                    continue;
                // The tab's own button where the bar laid it out, else the bar.
                std::shared_ptr<View> tab = tabs->tabBar();
                for (const auto& sub : tabs->tabBar()->subviews())
                    if (auto button = std::dynamic_pointer_cast<TabBarButton>(sub); button && button->index() == i) tab = sub;
                if (auto reach = touchable(*tab, target); !reach) return reach;
                if (tabs->selectTab(i)) return ActionResult::success();
                return ActionResult::failure("tab \"" + target + "\" cannot be selected now");
            }
        }
    }
    if (auto row = rowOutOfView(target); !row) return row;
    return ActionResult::failure("no control \"" + target + "\" on screen");
}

ActionResult ScreenActions::tapAt(Point point) const {
    auto hit = root_ ? root_->hitTest(point) : nullptr;
    if (!hit)
        return ActionResult::failure("nothing to tap at (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
    // A toolbar's items are drawn, not views: the one under the finger.
    if (auto toolbar = std::dynamic_pointer_cast<Toolbar>(hit)) {
        const Point local = root_->convert(point, toolbar.get());
        for (const auto& place : toolbarItemPlaces(*toolbar))
            if (place.frame.contains(local)) {
                if (toolbar->items[place.index]->tap()) return ActionResult::success();
                return ActionResult::failure("a disabled item of the bar");
            }
    }
    bool cancelled = false;
    bool recognised = false;
    for (auto v = hit; v; v = v == root_ ? nullptr : v->superview())
        for (const auto& recognizer : std::vector<std::shared_ptr<GestureRecognizer>>(v->gestureRecognizers()))
            if (auto tapRecognizer = std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer))
                if (tapRecognizer->tap(root_->convert(point, v.get()))) {
                    recognised = true;
                    if (tapRecognizer->cancelsTouchesInView) cancelled = true;
                }
    if (cancelled) return ActionResult::success();
    const std::string target = "what is at (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
    // A search bar draws its cancel button and its field's clear mark itself:
    // a touch on them presses them.
    for (auto v = hit; v; v = v == root_ ? nullptr : v->superview())
        if (auto bar = std::dynamic_pointer_cast<SearchBar>(v)) {
            if (bar->touchPart(root_->convert(point, bar.get()))) return ActionResult::success();
            break;
        }
    // The nearest control under the finger takes the tap; else the list row or
    // collection item there, unless a recogniser of the row already took it.
    for (auto v = hit; v; v = v == root_ ? nullptr : v->superview()) {
        // A segmented control (a tab strip) takes the segment under the
        // finger, drawn side by side in equal widths; a page control turns
        // a page towards the half it is touched in.
        if (auto segments = std::dynamic_pointer_cast<SegmentedControl>(v); segments && segments->numberOfSegments() > 0) {
            const Point local = root_->convert(point, v.get());
            const double width = v->bounds().width() / static_cast<double>(segments->numberOfSegments());
            const auto index = static_cast<std::size_t>(std::clamp(std::floor((local.x - v->bounds().minX()) / width), 0.0,
                                                                   static_cast<double>(segments->numberOfSegments() - 1)));
            if (!segments->isTouchable()) return ActionResult::failure(target + " cannot be tapped now");
            segments->select(index);
            return ActionResult::success();
        }
        if (auto pages = std::dynamic_pointer_cast<PageControl>(v)) {
            const Point local = root_->convert(point, v.get());
            const int page = pages->currentPage() + (local.x < v->bounds().midX() ? -1 : 1);
            if (page >= 0 && page < pages->numberOfPages()) pages->selectPage(page);
            return ActionResult::success();
        }
        if (std::dynamic_pointer_cast<Control>(v)) return screenActionsTapView(v, target);
        if (recognised) continue;
        const bool tableCell = std::dynamic_pointer_cast<TableViewCell>(v) != nullptr;
        const bool collectionCell = std::dynamic_pointer_cast<CollectionViewCell>(v) != nullptr;
        if (!tableCell && !collectionCell) continue;
        for (auto list = v->superview(); list; list = list->superview())
            if ((tableCell && std::dynamic_pointer_cast<TableView>(list)) ||
                (collectionCell && std::dynamic_pointer_cast<CollectionView>(list)))
                return screenActionsTapView(v, target);
    }
    return ActionResult::success();
}

ActionResult ScreenActions::holdAt(Point point, double seconds, std::shared_ptr<LongPressGestureRecognizer>& held) const {
    held.reset();
    auto hit = root_ ? root_->hitTest(point) : nullptr;
    if (!hit)
        return ActionResult::failure("nothing to press at (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
    for (auto v = hit; v; v = v == root_ ? nullptr : v->superview())
        for (const auto& recognizer : std::vector<std::shared_ptr<GestureRecognizer>>(v->gestureRecognizers()))
            if (auto press = std::dynamic_pointer_cast<LongPressGestureRecognizer>(recognizer))
                if (seconds >= press->minimumPressDuration && press->press(root_->convert(point, v.get()), seconds)) {
                    held = press;
                    return ActionResult::success();
                }
    if (seconds < longPressSeconds) return tapAt(point);
    for (auto v = hit; v; v = v == root_ ? nullptr : v->superview()) {
        if (auto button = std::dynamic_pointer_cast<MenuButton>(v); button && button->menu && !button->menu->children.empty()) {
            if (button->showContextMenu()) return ActionResult::success();
            return ActionResult::failure("the menu of what is pressed cannot open now");
        }
        auto cell = std::dynamic_pointer_cast<CollectionViewCell>(v);
        if (!cell) continue;
        for (auto list = cell->superview(); list; list = list->superview()) {
            auto collection = std::dynamic_pointer_cast<CollectionView>(list);
            if (!collection) continue;
            auto delegate = collection->delegate();
            auto path = collection->indexPathForCell(*cell);
            auto menu = delegate && path ? delegate->contextMenuConfigurationForItem(*collection, *path) : std::nullopt;
            if (!menu) return ActionResult::failure("the pressed item has no menu");
            if (!ContextMenuPresentation::present(cell, std::move(*menu)))
                return ActionResult::failure("the pressed item's menu is empty");
            return ActionResult::success();
        }
    }
    return ActionResult::failure("nothing at (" + std::to_string(point.x) + ", " + std::to_string(point.y) +
                                 ") takes a long press");
}

ActionResult ScreenActions::pressAt(Point point, double seconds, const std::function<void(double)>& whileHeld) const {
    std::shared_ptr<LongPressGestureRecognizer> held;
    auto result = holdAt(point, seconds, held);
    if (held && whileHeld && seconds > held->minimumPressDuration) whileHeld(seconds - held->minimumPressDuration);
    if (held) held->release();
    return result;
}

ActionResult ScreenActions::press(const std::string& target, double seconds, const std::function<void(double)>& whileHeld) const {
    auto v = find(target);
    if (v && !v->isEffectivelyVisible())
        for (const auto& shown : findAll([&](const View& view) { return view.accessibilityIdentifier == target; }))
            if (shown->isEffectivelyVisible()) {
                v = shown;
                break;
            }
    if (!v) v = findInRow(target);
    if (!v) v = findByText(target);
    if (!v || !v->isEffectivelyVisible()) {
        if (auto row = rowOutOfView(target); !row) return row;
        return ActionResult::failure("no \"" + target + "\" on screen");
    }
    // The finger goes down on the middle of what shows of it.
    Point at;
    if (v->isDescendant(root_.get())) {
        const Rect shown = visiblePart(*v);
        at = {shown.midX(), shown.midY()};
    } else {
        const Rect b = v->bounds();
        at = v->convert(Point{b.midX(), b.midY()}, root_.get());
    }
    if (auto reach = touchable(*v, target, at); !reach) return screenActionsCoveredOrRow(*this, reach, target);
    return pressAt(at, seconds, whileHeld);
}

ActionResult ScreenActions::type(const std::string& identifier, const std::string& text) const {
    auto v = find(identifier);
    if (v && (std::dynamic_pointer_cast<TextField>(v) || std::dynamic_pointer_cast<TextView>(v) ||
              std::dynamic_pointer_cast<DatePicker>(v) || std::dynamic_pointer_cast<SearchBar>(v)))
        if (auto reach = touchable(*v, identifier); !reach) return reach;
    if (auto field = std::dynamic_pointer_cast<TextField>(v); field && field->inputView)
        return ActionResult::failure("text field \"" + identifier + "\" takes no typing: tap it and pick from what it shows");
    if (auto field = std::dynamic_pointer_cast<TextField>(v)) {
        // A delegate may write the typed text itself and refuse the change.
        const auto before = field->optionalText();
        if (field->type(text) || field->optionalText() != before) return ActionResult::success();
        return ActionResult::failure("text field \"" + identifier + "\" refused typing");
    }
    if (auto textView = std::dynamic_pointer_cast<TextView>(v)) {
        if (textView->type(text)) return ActionResult::success();
        return ActionResult::failure("text view \"" + identifier + "\" refused typing");
    }
    if (auto picker = std::dynamic_pointer_cast<DatePicker>(v)) return screenActionsPickDate(*picker, identifier, text);
    if (auto searchBar = std::dynamic_pointer_cast<SearchBar>(v)) {
        if (searchBar->isEffectivelyVisible() && searchBar->type(text)) return ActionResult::success();
        return ActionResult::failure("search bar \"" + identifier + "\" refused typing");
    }
    // A field of a web page on screen, by its name, placeholder, label or id.
    if (!v)
        for (const auto& shown :
             findAll([](const View& view) { return dynamic_cast<const WebView*>(&view) && view.isEffectivelyVisible(); })) {
            if (auto reach = touchable(*shown, identifier); !reach) continue;
            if (std::static_pointer_cast<WebView>(shown)->typeIntoField(identifier, text)) return ActionResult::success();
        }
    return ActionResult::failure("no text field \"" + identifier + "\" on screen");
}

ActionResult ScreenActions::clear(const std::string& identifier) const {
    auto v = find(identifier);
    // A search bar clears through its field's clear button, as it types through it.
    if (auto searchBar = std::dynamic_pointer_cast<SearchBar>(v)) {
        if (searchBar->isEffectivelyVisible() && searchBar->clear()) return ActionResult::success();
        return ActionResult::failure("search bar \"" + identifier + "\" cannot be cleared now");
    }
    auto field = std::dynamic_pointer_cast<TextField>(v);
    if (!field) return ActionResult::failure("no text field \"" + identifier + "\" on screen");
    if (!field->clear()) return ActionResult::failure("text field \"" + identifier + "\" cannot be cleared now");
    return ActionResult::success();
}

ActionResult ScreenActions::pressReturn(const std::string& identifier) const {
    auto v = find(identifier);
    std::shared_ptr<TextField> field = std::dynamic_pointer_cast<TextField>(v);
    if (auto searchBar = std::dynamic_pointer_cast<SearchBar>(v)) field = searchBar->searchTextField();
    if (field) {
        if (!field->isFirstResponder()) return ActionResult::failure("text field \"" + identifier + "\" is not being edited");
        // A field whose keyboard is a picker has no return key.
        if (field->inputView) return ActionResult::failure("text field \"" + identifier + "\" shows a picker, not a keyboard");
        field->pressReturn();
        return ActionResult::success();
    }
    if (auto textView = std::dynamic_pointer_cast<TextView>(v)) {
        if (!textView->isFirstResponder()) return ActionResult::failure("text view \"" + identifier + "\" is not being edited");
        if (textView->type("\n")) return ActionResult::success();
        return ActionResult::failure("text view \"" + identifier + "\" refused a new line");
    }
    return ActionResult::failure("no text field \"" + identifier + "\" on screen");
}

ActionResult ScreenActions::scroll(const std::string& identifier, double points) const {
    auto v = find(identifier);
    if (!v) v = findInRow(identifier);
    if (!v) v = findByText(identifier);
    // The nearest list around the target that moves up and down (not a row
    // of chips that scrolls sideways), else the nearest one.
    std::shared_ptr<View> list;
    for (auto p = v; p && !list; p = p->superview())
        if (auto scrollView = std::dynamic_pointer_cast<ScrollView>(p); scrollView && scrollView->maximumContentOffset().y > 0)
            list = p;
    for (auto p = list ? list : v; p; p = p->superview())
        if (auto scrollView = std::dynamic_pointer_cast<ScrollView>(p)) {
            // The finger goes on the list holding the target, where it shows.
            if (auto reach = touchable(*scrollView, identifier); !reach) return reach;
            const auto offset = scrollView->contentOffset();
            // As far as a finger takes the list: its end and its bottom inset
            // (a floating button's room) come into view.
            const double limit = std::max(0.0, scrollView->maximumContentOffset().y);
            const double y = std::clamp(offset.y + points, 0.0, limit);
            scrollView->setContentOffset({offset.x, y}, false);
            return ActionResult::success();
        }
    return ActionResult::failure("no scroll view \"" + identifier + "\" on screen");
}

ActionResult ScreenActions::text(const std::string& identifier, std::string& out) const {
    auto v = find(identifier);
    if (auto label = std::dynamic_pointer_cast<Label>(v)) out = label->text().value_or("");
    else if (auto field = std::dynamic_pointer_cast<TextField>(v)) out = field->text();
    else if (auto button = std::dynamic_pointer_cast<Button>(v)) out = button->currentTitle().value_or("");
    else if (auto textView = std::dynamic_pointer_cast<TextView>(v)) out = textView->text();
    else return ActionResult::failure("no text view \"" + identifier + "\"");
    return ActionResult::success();
}

std::shared_ptr<ViewController> topPresentedController(const Window& window) {
    auto top = window.rootViewController();
    while (top && top->presentedViewController()) top = top->presentedViewController();
    // A screen presented from one outside that chain (a screen that defines
    // its own presentation context, a tab's switcher) stands over it too:
    // the one whose view the window laid over the rest last.
    const auto& laid = window.subviews();
    for (auto it = laid.rbegin(); it != laid.rend(); ++it) {
        auto owner = (*it)->owningViewController();
        if (!owner) continue; // a toast, a backdrop
        if (owner == top) break;
        auto presenter = owner->presentingViewController();
        if (!presenter || presenter->presentedViewController() != owner) continue;
        top = owner;
        while (top->presentedViewController()) top = top->presentedViewController();
        break;
    }
    return top;
}

std::shared_ptr<ViewController> topScreen(const Window& window) {
    auto top = topPresentedController(window);
    for (;;) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(top)) {
            if (!navigation->topViewController()) return top;
            top = navigation->topViewController();
        } else {
            return top;
        }
    }
}

ActionResult goBack(const Window& window, bool animated) {
    // An open menu ends first, as a touch outside it would.
    if (auto menu = ContextMenuPresentation::current()) {
        menu->dismiss();
        return ActionResult::success();
    }
    auto top = topPresentedController(window);
    // A screen that keeps the person until it is done (a forced update, a
    // team to create first) is left only through its own controls.
    if (auto shown = topScreen(window); (shown && shown->isModalInPresentation) || (top && top->isModalInPresentation))
        return ActionResult::failure("this screen offers no way back");
    if (top && top != window.rootViewController()) {
        // An alert that asks a question waits for one of its answers: neither
        // back nor Escape takes it away unanswered.
        if (auto alert = std::dynamic_pointer_cast<AlertController>(top);
            alert && alert->preferredStyle() == AlertController::Style::alert && !alert->actions().empty())
            return ActionResult::failure("the alert waits for an answer: tap one of its buttons");
        top->dismiss(animated);
        return ActionResult::success();
    }
    // The innermost stack that can pop, looking through tabs.
    std::shared_ptr<NavigationController> stack;
    for (auto c = top; c;) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(c)) {
            if (navigation->viewControllers().size() > 1) stack = navigation;
            c = navigation->topViewController();
        } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
            c = tabs->selectedViewController();
        } else {
            break;
        }
    }
    if (!stack) return ActionResult::failure("nothing to go back from");
    if (auto leaving = stack->topViewController(); leaving && leaving->isModalInPresentation)
        return ActionResult::failure("this screen offers no way back");
    stack->popViewController(animated);
    return ActionResult::success();
}

} // namespace ui
