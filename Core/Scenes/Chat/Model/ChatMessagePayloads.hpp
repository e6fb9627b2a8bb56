#pragma once
// The JSON payloads that travel in a chat message's data text, named by its
// custom type: "UserMessagePayload", "FileMessagePayload" (images and voice
// messages, the only payload the application writes) and
// "BroadcastMessagePayload". Field tables here: include from .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include "CoreExport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Services/Chat/ChatGroupChannel.hpp"

namespace drovo {

enum class ChatSendbirdCustomPayloadType { onlyText, multimedia, broadcast };
CORE_EXPORT const char* toRaw(ChatSendbirdCustomPayloadType type);
CORE_EXPORT std::optional<ChatSendbirdCustomPayloadType> customPayloadType(const std::optional<std::string>& customType);

// In JSON the integer 0 to 6; any other number fails the whole payload.
enum class ChatSendbirdMessageType { text = 0, image = 1, audio = 2, video = 3, survey = 4, system = 5, sticker = 6 };

// The fields every payload shares; `type` is read as a number and checked
// after decoding (ChatSendbirdMessageType).
struct ChatPayloadCommon {
    std::int64_t type = 0;
    std::optional<std::string> localId;
    std::optional<bool> sentFromABlockedSender;
};

struct ChatUserMessagePayload : ChatPayloadCommon {
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("type", &ChatUserMessagePayload::type), optional("localId", &ChatUserMessagePayload::localId),
                          optional("sentFromABlockedSender", &ChatUserMessagePayload::sentFromABlockedSender)};
    }
};

struct ChatFileMessagePayload : ChatPayloadCommon {
    std::optional<std::string> mediaCaption;
    std::optional<std::int64_t> mediaDuration;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("type", &ChatFileMessagePayload::type), optional("localId", &ChatFileMessagePayload::localId),
                          optional("sentFromABlockedSender", &ChatFileMessagePayload::sentFromABlockedSender),
                          optional("mediaCaption", &ChatFileMessagePayload::mediaCaption),
                          optional("mediaDuration", &ChatFileMessagePayload::mediaDuration)};
    }
};

struct ChatBroadcastMessagePayload : ChatPayloadCommon {
    std::optional<std::int64_t> mediaDuration;
    std::optional<std::string> mediaUrl;
    std::optional<std::string> previewUrl;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("type", &ChatBroadcastMessagePayload::type),
                          optional("localId", &ChatBroadcastMessagePayload::localId),
                          optional("sentFromABlockedSender", &ChatBroadcastMessagePayload::sentFromABlockedSender),
                          optional("mediaDuration", &ChatBroadcastMessagePayload::mediaDuration),
                          optional("mediaUrl", &ChatBroadcastMessagePayload::mediaUrl),
                          optional("previewUrl", &ChatBroadcastMessagePayload::previewUrl)};
    }
};

using ChatMessagePayload = std::variant<ChatUserMessagePayload, ChatFileMessagePayload, ChatBroadcastMessagePayload>;

CORE_EXPORT ChatSendbirdMessageType payloadType(const ChatMessagePayload& payload);
CORE_EXPORT std::optional<bool> payloadSentFromABlockedSender(const ChatMessagePayload& payload);

// The payload the message's custom type names; for file and broadcast
// payloads that do not decode, a file message's MIME type ("image", "audio",
// "video" at its start, any letter case) gives one with only the type.
CORE_EXPORT std::optional<ChatMessagePayload> decodePayload(const services::ChatBaseMessage& message);
// The duration a payload carries, in milliseconds; 0 without one.
CORE_EXPORT double mediaDuration(const std::string& payloadData);
// The data text of a file message the application sends.
CORE_EXPORT std::string encodeFilePayload(const ChatFileMessagePayload& payload);

} // namespace drovo
