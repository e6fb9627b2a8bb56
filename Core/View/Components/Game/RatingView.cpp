/*
 * Builds a box with an icon and two grade labels, and adds its border and corners when woken from
 * a host's layout. Both constructors load the same content through loadXIBContent. The builder
 * connects the outlets but leaves texts and image unset.
 */
#include "Core/View/Components/Game/RatingView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

RatingView::RatingView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
RatingView::RatingView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void RatingView::awakeFromNib() {
    ui::View::awakeFromNib();
    // Set on this view's own layer, not on the loaded contentView.
    layer().cornerRadius = 6;
    layer().borderWidth = 1;
    layer().borderColor = assetColor("iceBlueTwo");
}

void RatingView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<RatingView>("RatingView", [](RatingView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 64, 24});
        // The parts sit side by side in the 64 points: icon 4 to 20, first grade 22 to 42, second
        // 42 to 62.
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{4, 4, 16, 16});
        auto rating = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{22, 0, 20, 24});
        auto fanta = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{42, 0, 20, 24});
        for (auto& label : {rating, fanta}) {
            label->font = latoFont(LatoFace::bold, 12);
            label->textAlignment = ui::TextAlignment::center;
        }
        root->addSubview(icon);
        root->addSubview(rating);
        root->addSubview(fanta);
        // This is an owning pointer, unlike the three weak outlets below, whose views live through
        // root.
        owner.contentView = root;
        owner.iconImageView = icon;
        owner.ratingLabel = rating;
        owner.fantaRatingLabel = fanta;
        return root;
    });
}

} // namespace drovo
