/*
 * Constraints and styling for chat rows, applied to views the caller has created and keeps.
 * Colours and layout are set by separate functions, so a row needs both.
 */
#include "Core/Scenes/Chat/ChatAvatarLayout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void activateChatAvatar(ui::View& container, ui::View& disc, ui::View& picture, ui::View& letter, double side) {
    layout::activate({
        layout::sizeOf(disc, side, side),
        layout::edgesTo(disc, container, {0, 15, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::sizeOf(picture, side, side),
        layout::centersOn(picture, disc),
        layout::centersOn(letter, disc),
    });
}

void styleChatRow(ui::View& container, ui::View& top, ui::View& bottom, ui::View& disc, ui::ImageView& picture) {
    container.setBackgroundColor(ui::Color::white());
    const auto separator = assetColor("surface3");
    top.setBackgroundColor(separator);
    bottom.setBackgroundColor(separator);
    disc.layer().borderWidth = 1;
    disc.layer().borderColor = separator;
    // Without clipping, an image scaled to fill would spill over the disc.
    disc.setClipsToBounds(true);
    picture.contentMode = ui::ContentMode::scaleAspectFill;
    picture.setClipsToBounds(true);
    picture.image = ui::Image::named("img-block-users");
}

void activateChatRowHairlines(ui::View& container, ui::View& top, ui::View& bottom) {
    // Each line is pinned to one horizontal edge and both sides, so its height of 1 completes the
    // frame.
    layout::activate({
        layout::edgesTo(top, container, {}, layout::edges::top | layout::edges::sides),
        layout::heightOf(top, 1),
        layout::edgesTo(bottom, container, {}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(bottom, 1),
    });
}

} // namespace drovo
