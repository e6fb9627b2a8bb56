/*
 * Picks one of two PNG pictures compiled into the library by its name and decodes it anew on each
 * call, as no result is kept here.
 */
#include "Sellovrin/SellovrinResourceLoader.hpp"

#include "Platform/UI/ImageCodec.hpp"
#include "Sellovrin/Host/Screen.hpp"
#include "Sellovrin/SellovrinButtonImages.hpp"

namespace sellovrin {

std::string_view SellovrinResourceLoader::loadResourceBytes(const unsigned char* bytes, std::size_t length) {
    return {reinterpret_cast<const char*>(bytes), length};
}

ui::ImagePtr SellovrinResourceLoader::imageNamed(const std::string& name) {
    std::string_view bytes;
    if (name == "mute.button") bytes = loadResourceBytes(sellovrinMuteButtonPNG, sellovrinMuteButtonPNGLength);
    else if (name == "unmute.button") bytes = loadResourceBytes(sellovrinUnmuteButtonPNG, sellovrinUnmuteButtonPNGLength);
    else return nullptr;
    auto image = ui::ImageCodec::image(fnd::Data(bytes.begin(), bytes.end()), host::Screen::scale());
    // A failed decode gives null just as an unknown name does, so callers must check the result.
    return image ? image.value() : nullptr;
}

} // namespace sellovrin
