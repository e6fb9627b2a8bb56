#pragma once
// The boxed pair of a player's grade and fantasy grade with an icon, from its
// layout file; from a layout of its own owner it gets 6-point corners and a
// 1-point "iceBlueTwo" border. Its owner fills it from a RatingViewModel.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

class CORE_EXPORT RatingView : public ui::View {
public:
    explicit RatingView(ui::Rect frame = {});
    explicit RatingView(ui::FromNib nib, ui::Rect frame = {});

    std::shared_ptr<ui::View> contentView;
    // Outlets of the layout.
    std::weak_ptr<ui::Label> fantaRatingLabel;
    std::weak_ptr<ui::ImageView> iconImageView;
    std::weak_ptr<ui::Label> ratingLabel;

    void awakeFromNib() override;

    // Its layout file, under "RatingView".
    static void registerLayout();
};

} // namespace drovo
