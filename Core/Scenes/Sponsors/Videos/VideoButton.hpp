#pragma once
// The round play control laid over a video's picture: the "play.icon" image
// square, centred vertically and a little right of centre; half-transparent
// black when it comes from a layout file (unless it keeps its own background
// colour); a circle or capsule at every size.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Control.hpp"

namespace ui {
class ImageView;
}

namespace drovo {

class CORE_EXPORT VideoButton : public ui::Control {
public:
    VideoButton();
    explicit VideoButton(ui::FromNib nib, ui::Rect frame = {});
    ~VideoButton() override;

    void awakeFromNib() override;
    void layoutSubviews() override;
    // Touch up inside, as a stream (the control's own tap() is the toolkit's simulated touch).
    rx::Observable<rx::Void> taps();

    bool useCustomBackgroundColor = false;
    std::shared_ptr<ui::ImageView> imageView;

private:
    void setupImageView();
    void activateImageConstraints();
    bool constraintsActive_ = false;
};

} // namespace drovo
