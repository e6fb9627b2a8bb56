#pragma once
// The library's built-in pictures: "mute.button" (sound on) and
// "unmute.button" (muted), decoded at the main screen's scale.
#include <cstddef>
#include <string>
#include <string_view>

#include "Platform/UI/Image.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinResourceLoader {
public:
    // None for any other name.
    static ui::ImagePtr imageNamed(const std::string& name);
    // A view of constant bytes, not a copy.
    static std::string_view loadResourceBytes(const unsigned char* bytes, std::size_t length);
};

} // namespace sellovrin
