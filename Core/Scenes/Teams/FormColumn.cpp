/*
 * Nests a form in a scroll view and constrains it to a centred, width-limited column that scrolls
 * vertically.
 */
#include "Core/Scenes/Teams/FormColumn.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

void placeFormColumn(ui::View& root, const std::shared_ptr<ui::ScrollView>& scroll, const std::shared_ptr<ui::View>& form,
                     double top, std::source_location where) {
    // The scrolled content is as wide as the scroll view; the column keeps within it.
    auto content = std::make_shared<ui::View>();
    root.addSubview(scroll);
    scroll->addSubview(content);
    content->addSubview(form);
    // This leaves 24 points each side: a 375-point screen gives a 327-point column. At 1024 points
    // it asks for 976, and its lower priority lets the 560 cap win.
    auto widest = layout::widthAs(*form, *content, -48, where);
    widest->priority = ui::LayoutPriority::defaultHigh;
    // Tying the content's edges to the content guide sets the scrollable size, and tying its width
    // to the frame guide rules out sideways scrolling.
    layout::activate({
        layout::safeEdgesTo(*scroll, root, {}, layout::edges::top, where),
        layout::edgesTo(*scroll, root, {}, layout::edges::sides | layout::edges::bottom, where),
        layout::edgesTo(*content, scroll->contentLayoutGuide(), {}, layout::edges::all, where),
        layout::widthAs(*content, scroll->frameLayoutGuide(), 0, where),
        layout::edgesTo(*form, *content, {top, 0, 24, 0}, layout::edges::top | layout::edges::bottom | layout::edges::centerX,
                        where),
        layout::atMost(form->widthAnchor(), formColumnWidest, where),
        widest,
    });
}

} // namespace drovo
