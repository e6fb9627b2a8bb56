#pragma once
// The built-in PNG bytes of the mute button's two pictures.
#include <cstddef>

namespace sellovrin {

extern const unsigned char sellovrinMuteButtonPNG[];
extern const std::size_t sellovrinMuteButtonPNGLength;
extern const unsigned char sellovrinUnmuteButtonPNG[];
extern const std::size_t sellovrinUnmuteButtonPNGLength;

} // namespace sellovrin
