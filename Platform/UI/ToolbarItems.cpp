/*
 * Works out where a toolbar's items stand in two passes. The first measures each item and counts
 * the flexible spaces; what is left of the width is then shared among those, and the second pass
 * walks from left to right handing out frames.
 */
#include "Platform/UI/ToolbarItems.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace ui {

Font toolbarItemFont(const BarButtonItem& item) {
    return item.style == BarButtonItem::Style::done ? Font::system(17, FontWeight::semibold) : Font::system(17);
}

std::vector<ToolbarItemPlace> toolbarItemPlaces(const Toolbar& toolbar) {
    constexpr double side = 16, gap = 8, imageWidth = 28;
    const Rect b = toolbar.bounds();
    std::vector<double> widths;
    std::vector<bool> flexible;
    double fixed = 0;
    int flexibleCount = 0;
    for (const auto& item : toolbar.items) {
        double w = 0;
        bool flex = false;
        // Such an item keeps a slot of no width, so the lists stay in step with toolbar.items; it
        // still takes a gap.
        if (!item || item->customView) {
            w = 0;
        } else if (item->systemItem == BarButtonItem::SystemItem::flexibleSpace) {
            flex = true;
            ++flexibleCount;
        } else if (item->systemItem == BarButtonItem::SystemItem::fixedSpace) {
            w = item->width;
        } else if (item->title && !item->title->empty()) {
            w = std::ceil(GraphicsContext::measureText(*item->title, toolbarItemFont(*item)).width);
        } else if (item->image) {
            w = imageWidth;
        }
        widths.push_back(w);
        flexible.push_back(flex);
        fixed += w;
    }
    const std::size_t n = widths.size();
    const double gaps = n > 1 ? gap * static_cast<double>(n - 1) : 0;
    // At 320 points wide, titles of 50 and 60 around one flexible space leave 320 - 32 - 110 - 16
    // = 162. The second title then starts at 244 and ends at 304. When the items do not fit, spare
    // is 0 and they run on past the right side.
    const double spare = std::max(0.0, b.width() - 2 * side - fixed - gaps);
    const double share = flexibleCount > 0 ? spare / flexibleCount : 0;
    std::vector<ToolbarItemPlace> places;
    double x = b.minX() + side;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = flexible[i] ? share : widths[i];
        const auto& item = toolbar.items[i];
        // Skipped items still move x on below.
        if (item && !flexible[i] && item->systemItem != BarButtonItem::SystemItem::fixedSpace && w > 0)
            places.push_back({i, {x, b.minY(), w, b.height()}});
        x += w + gap;
    }
    return places;
}

} // namespace ui
