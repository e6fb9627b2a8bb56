#pragma once
// A layer that shows a picture: fitted whole (black around it) or filling the
// layer, as its gravity says. A subclass may give the picture of the moment
// (a camera's live frame).
#include <string>

#include "Platform/UI/Image.hpp"
#include "Platform/UI/Layer.hpp"

namespace ui {

class UI_EXPORT ImageLayer : public Layer {
public:
    ImagePtr contents;
    // "AVLayerVideoGravityResizeAspect": fitted whole; "...ResizeAspectFill":
    // filling, cut at the sides; anything else: stretched to the layer.
    std::string videoGravity = "AVLayerVideoGravityResize";
    // What is drawn now.
    virtual ImagePtr currentContents() const { return contents; }
};

} // namespace ui
