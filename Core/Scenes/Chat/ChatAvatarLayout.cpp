#include "Core/Scenes/Chat/ChatAvatarLayout.hpp"

#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void activateChatAvatar(ui::View& container, ui::View& disc, ui::View& picture, ui::View& letter, double side) {
    ui::LayoutConstraint::activate({
        disc.widthAnchor().constraintEqualToConstant(side),
        disc.heightAnchor().constraintEqualToConstant(side),
        disc.centerYAnchor().constraintEqualTo(container.centerYAnchor()),
        disc.leadingAnchor().constraintEqualTo(container.leadingAnchor(), 15),
        picture.widthAnchor().constraintEqualToConstant(side),
        picture.heightAnchor().constraintEqualToConstant(side),
        picture.centerXAnchor().constraintEqualTo(disc.centerXAnchor()),
        picture.centerYAnchor().constraintEqualTo(disc.centerYAnchor()),
        letter.centerXAnchor().constraintEqualTo(disc.centerXAnchor()),
        letter.centerYAnchor().constraintEqualTo(disc.centerYAnchor()),
    });
}

void activateChatRowHairlines(ui::View& container, ui::View& top, ui::View& bottom) {
    ui::LayoutConstraint::activate({
        top.topAnchor().constraintEqualTo(container.topAnchor()),
        top.leadingAnchor().constraintEqualTo(container.leadingAnchor()),
        top.trailingAnchor().constraintEqualTo(container.trailingAnchor()),
        top.heightAnchor().constraintEqualToConstant(1),
        bottom.bottomAnchor().constraintEqualTo(container.bottomAnchor()),
        bottom.leadingAnchor().constraintEqualTo(container.leadingAnchor()),
        bottom.trailingAnchor().constraintEqualTo(container.trailingAnchor()),
        bottom.heightAnchor().constraintEqualToConstant(1),
    });
}

} // namespace drovo
