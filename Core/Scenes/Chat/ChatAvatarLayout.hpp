#pragma once
// The layout the chat's rows share: a channel's round avatar and the hairlines
// along a row's top and bottom.
#include "CoreExport.hpp"

namespace ui {
class ImageView;
class View;
} // namespace ui

namespace drovo {

// The avatar's disc `side` points wide, 15 points in from the container's
// leading edge and centred on it, with the picture and the name's first letter
// centred on the disc.
CORE_EXPORT void activateChatAvatar(ui::View& container, ui::View& disc, ui::View& picture, ui::View& letter, double side);

// A row's look: a white container between two hairlines of the separator
// colour, and a disc bordered in that colour clipping the avatar's picture
// (the group's picture until the channel's own comes).
CORE_EXPORT void styleChatRow(ui::View& container, ui::View& top, ui::View& bottom, ui::View& disc, ui::ImageView& picture);

// One-point lines along the container's whole top and bottom.
CORE_EXPORT void activateChatRowHairlines(ui::View& container, ui::View& top, ui::View& bottom);

} // namespace drovo
