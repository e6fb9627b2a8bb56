#pragma once
// The sprite of one clip, with the count of its frames loaded so far.
#include <atomic>
#include <cstdint>

#include "Sellovrin/Host/SpriteNode.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinSpriteNode : public host::SpriteNode {
public:
    using host::SpriteNode::SpriteNode;
    std::atomic<std::int64_t> lastLoadedTextureIndex{0};
};

} // namespace sellovrin
