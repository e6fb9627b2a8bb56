#include "Platform/UI/ViewDump.hpp"

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

namespace {

void dump(const View& v, int depth, const DumpOptions& options, std::string& out);

void dumpIndent(int depth, std::string& out) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

void dumpQuoted(const std::string& text, std::string& out) {
    out += " \"";
    out += text;
    out += '"';
}

// One line for the item, its custom view beneath it.
void dumpBarItem(const char* place, const BarButtonItem& item, int depth, const DumpOptions& options, std::string& out) {
    dumpIndent(depth, out);
    out += place;
    if (!item.accessibilityIdentifier.empty()) out += " #" + item.accessibilityIdentifier;
    if (item.title) dumpQuoted(*item.title, out);
    if (!item.isEnabled) out += " [disabled]";
    out += "\n";
    if (item.customView) dump(*item.customView, depth + 1, options, out);
}

// What a shown bar holds, beneath its line; false for other views (their
// texts stay on their own line).
bool dumpBarContents(const View& v, int depth, const DumpOptions& options, std::string& out) {
    if (v.isHidden()) return false;
    if (auto bar = dynamic_cast<const NavigationBar*>(&v)) {
        auto top = bar->topItem();
        if (!top) return true;
        auto back = bar->backItem();
        if (back && !top->hidesBackButton && (top->leftBarButtonItems.empty() || top->leftItemsSupplementBackButton)) {
            dumpIndent(depth, out);
            out += "back";
            dumpQuoted("< " + bar->backButtonTitle(), out);
            out += "\n";
        }
        if (top->titleView) {
            dumpIndent(depth, out);
            out += "title view\n";
            dump(*top->titleView, depth + 1, options, out);
        } else if (top->title) {
            dumpIndent(depth, out);
            out += "title";
            dumpQuoted(*top->title, out);
            out += "\n";
        }
        for (const auto& item : top->leftBarButtonItems)
            if (item) dumpBarItem("left item", *item, depth, options, out);
        for (const auto& item : top->rightBarButtonItems)
            if (item) dumpBarItem("right item", *item, depth, options, out);
        return true;
    }
    if (auto toolbar = dynamic_cast<const Toolbar*>(&v)) {
        for (const auto& item : toolbar->items)
            if (item) dumpBarItem("item", *item, depth, options, out);
        return true;
    }
    return false;
}

// A button's open menu, beneath its line: what `tap` can pick.
void dumpOpenMenu(const View& v, int depth, std::string& out) {
    auto button = dynamic_cast<const MenuButton*>(&v);
    if (!button || !button->isContextMenuVisible() || !button->menu) return;
    dumpIndent(depth, out);
    out += "menu";
    if (!button->menu->title.empty()) dumpQuoted(button->menu->title, out);
    out += "\n";
    for (const auto& entry : button->menu->children) {
        dumpIndent(depth + 1, out);
        out += "entry";
        dumpQuoted(entry.title, out);
        if (entry.isDestructive) out += " [destructive]";
        out += "\n";
    }
}

void dump(const View& v, int depth, const DumpOptions& options, std::string& out) {
    if (v.isHidden() && !options.includeHidden) return;
    std::string contents;
    const bool bar = dumpBarContents(v, depth + 1, options, contents);
    dumpIndent(depth, out);
    out += v.className();
    if (!v.accessibilityIdentifier.empty()) out += " #" + v.accessibilityIdentifier;
    // Appended piece by piece here: " " + a temporary draws a false -Wrestrict
    // from g++ 12 at -O3.
    out += ' ';
    out += toString(v.frame());
    // A shown bar's texts are its items', listed beneath it.
    if (!bar)
        for (auto& t : v.visibleTexts()) dumpQuoted(t, out);
    if (v.isHidden()) out += " [hidden]";
    if (v.alpha() < 0.01) out += " [transparent]";
    for (auto& f : v.stateFlags()) {
        out += " [";
        out += f;
        out += ']';
    }
    out += "\n";
    out += contents;
    dumpOpenMenu(v, depth + 1, out);
    // The views a bar lays out for its items are listed above as the items.
    auto navigationBar = dynamic_cast<const NavigationBar*>(&v);
    for (auto& sub : v.subviews()) {
        if (navigationBar && navigationBar->isItemView(sub.get())) continue;
        if (dynamic_cast<const TabBarButton*>(sub.get())) continue;
        // An open menu's drawn panel: its entries are listed under their button.
        if (isMenuPanel(*sub)) continue;
        dump(*sub, depth + 1, options, out);
    }
}

} // namespace

std::string dumpViewTree(const View& root, DumpOptions options) {
    std::string out;
    dump(root, 0, options, out);
    return out;
}

std::vector<std::shared_ptr<View>> barContentViews(const View& view) {
    std::vector<std::shared_ptr<View>> out;
    if (view.isHidden()) return out;
    // Those the bar has laid out are its subviews already.
    auto addItems = [&](const std::vector<BarButtonItemPtr>& items) {
        for (const auto& item : items)
            if (item && item->customView && item->customView->superview().get() != &view) out.push_back(item->customView);
    };
    if (auto bar = dynamic_cast<const NavigationBar*>(&view)) {
        auto top = bar->topItem();
        if (!top) return out;
        if (top->titleView && top->titleView->superview().get() != &view) out.push_back(top->titleView);
        addItems(top->leftBarButtonItems);
        addItems(top->rightBarButtonItems);
    } else if (auto toolbar = dynamic_cast<const Toolbar*>(&view)) {
        addItems(toolbar->items);
    }
    return out;
}

} // namespace ui
