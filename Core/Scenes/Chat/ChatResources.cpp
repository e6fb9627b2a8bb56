/*
 * Fills the process-wide tables of images, colours, symbols and texts with what the chat needs.
 * Each name is looked up first and registered only if it is missing, so the function can run again
 * and whatever the application registered earlier wins. It has to run before a chat screen looks a
 * name up: the conversation, for one, asks for its info icon and its arrow symbol while building
 * its views.
 */
#include "Core/Scenes/Chat/ChatResources.hpp"

#include "Platform/Foundation/LocalizationTable.hpp"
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
            ui::Color::registerNamed("surface3", {0xE4 / 255.0, 0xE8 / 255.0, 0xEE / 255.0, 1},
                                     ui::RGBA{0x30 / 255.0, 0x35 / 255.0, 0x3D / 255.0, 1});
        if (!ui::Image::named("img-block-users")) ui::Image::registerNamed("img-block-users", {140, 140}, 3);
        // The conversation's images and, where the palette has none, its bubble and recorder colours.
        for (const char* name : {"ic-add", "ic-send", "dashboard_info_icon", "chat_background_light"})
            if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
        // Each row holds a name, the light colour and the dark one. Dividing by 255.0 rather than
        // 255 keeps the fraction: 0xD8 is 216, and 216 / 255.0 gives about 0.847, where integer
        // division would give 0.
        const struct {
            const char* name;
            ui::RGBA light, dark;
        } colours[] = {
            {"primaryContainer", {0xD8 / 255.0, 0xE2 / 255.0, 0xFF / 255.0, 1}, {0x00 / 255.0, 0x42 / 255.0, 0x9E / 255.0, 1}},
            {"secondaryContainer", {0xDB / 255.0, 0xE2 / 255.0, 0xF9 / 255.0, 1}, {0x3F / 255.0, 0x47 / 255.0, 0x59 / 255.0, 1}},
            {"surfaceVariant", {0xE1 / 255.0, 0xE2 / 255.0, 0xEC / 255.0, 1}, {0x44 / 255.0, 0x47 / 255.0, 0x4F / 255.0, 1}},
            {"outline", {0x75 / 255.0, 0x77 / 255.0, 0x80 / 255.0, 1}, {0x8F / 255.0, 0x90 / 255.0, 0x99 / 255.0, 1}}};
        // The check is per name, so a palette that defines only "outline" keeps its own light and
        // dark values and still gets the other three.
        for (const auto& colour : colours)
            if (!ui::Color::lookup(colour.name)) ui::Color::registerNamed(colour.name, colour.light, colour.dark);
        // The system symbols the chat's buttons show, where the system's set lacks them.
        for (const char* symbol : {"arrow.triangle.2.circlepath.camera", "arrowshape.down.circle.fill", "camera.fill", "mic.fill",
                                   "photo", "trash.fill"})
            if (!ui::Image::systemNamed(symbol)) ui::Image::registerSymbol(symbol);
    }
    auto& texts = fnd::LocalizationTable::main();
    // A text already in the table is kept, so these Italian sentences serve only where the table
    // has no entry at this moment.
    if (!texts.find("chat.message_too_long"))
        texts.setText("chat.message_too_long", "Il messaggio è troppo lungo: accorcialo e invialo di nuovo.");
    if (!texts.find("chat.message_empty")) texts.setText("chat.message_empty", "Scrivi il messaggio prima di inviarlo.");
}

} // namespace drovo
