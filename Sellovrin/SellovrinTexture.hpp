#pragma once
// A frame texture, numbered from 1 in the order the clip's frames loaded.
#include <cstdint>

#include "Sellovrin/Host/Texture.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinTexture : public host::Texture {
public:
    SellovrinTexture(ui::ImagePtr image, std::int64_t index) : host::Texture(std::move(image)), textureIndex(index) {}
    std::int64_t textureIndex;
};

} // namespace sellovrin
