/*
 * Shows an image through a view whose natural size is the image's own and whose visible text is
 * the image's name.
 */
#pragma once
// An image view: the image (and highlighted image) it shows.
#include "Platform/UI/Image.hpp"
#include "Platform/UI/SizingValue.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT ImageView : public View {
public:
    using View::View;
    explicit ImageView(ImagePtr image) : image(this, std::move(image)) {}
    SizingValue<ImagePtr> image{this};
    ImagePtr highlightedImage;
    bool isHighlighted = false;
    // Without an image the answer is -1 by -1, which stays distinct from an image of zero size.
    Size intrinsicContentSize() const override { return image ? image->size() : Size{-1, -1}; }
    std::vector<std::string> visibleTexts() const override {
        if (image) return {"[image " + image->name() + "]"};
        return {};
    }
};

} // namespace ui
