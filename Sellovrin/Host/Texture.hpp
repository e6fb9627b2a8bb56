#pragma once
// A sprite texture: a decoded picture a sprite shows.
#include <memory>

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/Image.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SELLOVRIN_EXPORT Texture {
public:
    explicit Texture(ui::ImagePtr image);
    virtual ~Texture();
    const ui::ImagePtr& image() const { return image_; }
    // Pixels of the picture.
    ui::Size size() const;

private:
    ui::ImagePtr image_;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace sellovrin::host
