/*
 * Pins a box to its holder's centre by constraints, turning the size its frame has at the call
 * into a fixed width and height.
 */
#include "Core/View/Components/Popups/CentredBox.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void placeCentred(ui::View& holder, const std::shared_ptr<ui::View>& box, double offsetY, std::source_location where) {
    if (!box) return;
    if (box->superview().get() != &holder) holder.addSubview(box);
    // Read before the constraints take over, since this size becomes the box's own.
    const auto size = box->frame().size;
    box->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::edgesTo(*box, holder, {}, layout::edges::centerX, where),
        layout::equal(box->centerYAnchor(), holder.centerYAnchor(), offsetY, where),
        layout::sizeOf(*box, size.width, size.height, where),
    });
}

} // namespace drovo
