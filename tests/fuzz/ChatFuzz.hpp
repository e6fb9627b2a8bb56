#pragma once
// Chat messages from the chat service: the payload in a message's data text,
// named by its custom type, and the message the screens show from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Core/Scenes/Chat/Model/ChatMessageMapping.hpp"
#include "Core/Scenes/Chat/Model/ChatMessagePayloads.hpp"
#include "Platform/Services/Chat/ChatGroupChannel.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

// The first byte chooses the custom type, the message kind and the MIME type;
// the rest is the data text.
inline void fuzzChat(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    static const char* const customTypes[] = {"UserMessagePayload", "FileMessagePayload", "BroadcastMessagePayload", "other"};
    static const char* const mimeTypes[] = {"image/png", "audio/m4a", "VIDEO/mp4", "text/plain"};
    services::ChatBaseMessage message;
    message.messageId = 1;
    message.message = "text";
    message.customType = customTypes[data[0] & 3];
    message.kind = (data[0] & 4) ? services::ChatMessageKind::file : services::ChatMessageKind::user;
    if (message.kind == services::ChatMessageKind::file) message.mimeType = mimeTypes[(data[0] >> 3) & 3];
    message.data.assign(reinterpret_cast<const char*>(data + 1), size - 1);

    if (auto payload = decodePayload(message)) {
        auto type = static_cast<int>(payloadType(*payload));
        check(type >= 0 && type <= 6, "a payload's type is one of the seven");
        if (auto* file = std::get_if<ChatFileMessagePayload>(&*payload)) {
            services::ChatBaseMessage again = message;
            again.customType = "FileMessagePayload";
            again.data = encodeFilePayload(*file);
            auto reread = decodePayload(again);
            check(reread && payloadType(*reread) == payloadType(*payload), "a file payload writes back as itself");
        }
    }
    (void)mediaDuration(message.data);
    (void)makeChatMessage(message, ChatMessageStatus::received);
}

} // namespace drovo::fuzz
