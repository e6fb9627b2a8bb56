#include "Core/Scenes/Chat/ChatResources.hpp"

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerChatResources() {
    {
        for (const char* name : {"ic-settings", "chat.icon", "ic-mute", "ic-image_message", "ic-audio_message", "ic-poll_message",
                                 "chat_status-dblcheck-1", "chat_status-dblcheck", "chat_status-check"})
            if (!ui::Image::named(name)) ui::Image::registerNamed(name, {20, 20}, 3);
        if (!ui::Image::named("ic-chat_star")) ui::Image::registerNamed("ic-chat_star", {10, 10}, 3);
        // The list's separators, where the application's palette has no such colour.
        if (!ui::Color::lookup("surface3"))
            ui::Color::registerNamed("surface3", {0xE4 / 255.0, 0xE8 / 255.0, 0xEE / 255.0, 1}, ui::RGBA{0x30 / 255.0, 0x35 / 255.0, 0x3D / 255.0, 1});
        if (!ui::Image::named("img-block-users")) ui::Image::registerNamed("img-block-users", {140, 140}, 3);
    }
}

} // namespace drovo
