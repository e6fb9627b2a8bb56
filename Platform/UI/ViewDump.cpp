#include "Platform/UI/ViewDump.hpp"

#include <cstdint>

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

namespace detail {
bool settlingWithin(const View& root); // ViewAnimation.cpp
} // namespace detail

namespace {

void dump(const View& v, int depth, const DumpOptions& options, std::string& out);

void dumpIndent(int depth, std::string& out) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

// The length of the UTF-8 sequence that starts at `at`, or 0 when the bytes
// there are no well-formed sequence (overlong, a surrogate, past U+10FFFF, cut).
std::size_t dumpSequenceLength(const std::string& text, std::size_t at, std::uint32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) length = 1, code = lead;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07u;
    else return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return 0;
    return length;
}

// A text in quotes, on one line whatever it holds: quotes and backslashes
// escaped, control characters and line separators written as \n, \t or
// \u00XX, and bytes that are no UTF-8 as \xNN.
void dumpQuoted(const std::string& text, std::string& out) {
    static const char hex[] = "0123456789abcdef";
    out += " \"";
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t code = 0;
        const auto length = dumpSequenceLength(text, at, code);
        if (length == 0) {
            const auto bad = static_cast<unsigned char>(text[at++]);
            out += "\\x";
            out += hex[bad >> 4];
            out += hex[bad & 0xF];
            continue;
        }
        if (code == '"' || code == '\\') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == '\n') {
            out += "\\n";
        } else if (code == '\r') {
            out += "\\r";
        } else if (code == '\t') {
            out += "\\t";
        } else if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += hex[(code >> shift) & 0xF];
        } else {
            out.append(text, at, length);
        }
        at += length;
    }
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
    // On the tree's first line: something in it is still sliding or fading,
    // so what shows is not yet what will rest there.
    if (depth == 0 && detail::settlingWithin(v)) out += " [settling]";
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
