/*
 * Centres a box in a holder by constraints, fixing it at the size its frame has at the time of the
 * call.
 */
#include "Core/View/Components/CentredBox.hpp"

#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void placeCentred(ui::View& holder, const std::shared_ptr<ui::View>& box, double offsetY) {
    if (!box) return;
    // A box already in the holder keeps its place among the subviews.
    if (box->superview().get() != &holder) holder.addSubview(box);
    // The frame must carry the wanted size by now: 100 by 100 stays so, and an empty frame pins
    // the box to zero.
    const auto size = box->frame().size;
    box->translatesAutoresizingMaskIntoConstraints = false;
    ui::LayoutConstraint::activate({box->centerXAnchor().constraintEqualTo(holder.centerXAnchor()),
                                    box->centerYAnchor().constraintEqualTo(holder.centerYAnchor(), offsetY),
                                    box->widthAnchor().constraintEqualToConstant(size.width),
                                    box->heightAnchor().constraintEqualToConstant(size.height)});
}

} // namespace drovo
