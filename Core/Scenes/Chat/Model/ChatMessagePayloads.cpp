/*
 * Turns a message's custom type and data text into one of three typed payloads, and writes the
 * file payload back as text. decodePayload first matches the custom type, then decodes the JSON
 * through one template that also checks the type's range; file and broadcast messages can still
 * fall back on their MIME type. That range check is what lets payloadType cast the stored number
 * to the enum without looking at it again. The functions share no state.
 */
#include "Core/Scenes/Chat/Model/ChatMessagePayloads.hpp"

#include <cctype>

#include "Core/Scenes/Chat/ChatMediaMessages.hpp"

namespace drovo {

namespace {

// Tied to the last enumerator by name, so a message type added after sticker is rejected until
// this line names it.
constexpr std::int64_t chatPayloadLastType = static_cast<std::int64_t>(ChatSendbirdMessageType::sticker);

// The JSON field is a plain integer, so the range is checked after decoding: a type of 6 passes,
// while 7 and -1 give nullopt just as malformed JSON does.
template <class Payload>
std::optional<Payload> chatPayloadDecoded(const std::string& data) {
    auto decoded = fnd::json::decode<Payload>(data);
    if (decoded.isFailure()) return std::nullopt;
    if (decoded.value().type < 0 || decoded.value().type > chatPayloadLastType) return std::nullopt;
    return decoded.value();
}

std::optional<ChatSendbirdMessageType> chatPayloadTypeFromMime(const std::string& mime) {
    std::string lower;
    // tolower is undefined for negative values other than EOF, which bytes above 127 become where
    // char is signed, hence the cast.
    for (char c : mime) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Searching backwards from position 0 can match only at the start: "Image/PNG" is an image,
    // "x-image/png" is nothing.
    if (lower.rfind("image", 0) == 0) return ChatSendbirdMessageType::image;
    if (lower.rfind("audio", 0) == 0) return ChatSendbirdMessageType::audio;
    if (lower.rfind("video", 0) == 0) return ChatSendbirdMessageType::video;
    return std::nullopt;
}

} // namespace

const char* toRaw(ChatSendbirdCustomPayloadType type) {
    switch (type) {
    case ChatSendbirdCustomPayloadType::onlyText: return "UserMessagePayload";
    case ChatSendbirdCustomPayloadType::multimedia: return "FileMessagePayload";
    case ChatSendbirdCustomPayloadType::broadcast: return "BroadcastMessagePayload";
    }
    return "";
}

// Compares with the strings of toRaw exactly, letter case included; a kind left out of this list
// is not recognised.
std::optional<ChatSendbirdCustomPayloadType> customPayloadType(const std::optional<std::string>& customType) {
    if (!customType) return std::nullopt;
    for (auto type : {ChatSendbirdCustomPayloadType::onlyText, ChatSendbirdCustomPayloadType::multimedia,
                      ChatSendbirdCustomPayloadType::broadcast})
        if (*customType == toRaw(type)) return type;
    return std::nullopt;
}

ChatSendbirdMessageType payloadType(const ChatMessagePayload& payload) {
    return std::visit([](const auto& p) { return static_cast<ChatSendbirdMessageType>(p.type); }, payload);
}

std::optional<bool> payloadSentFromABlockedSender(const ChatMessagePayload& payload) {
    return std::visit([](const auto& p) { return p.sentFromABlockedSender; }, payload);
}

std::optional<ChatMessagePayload> decodePayload(const services::ChatBaseMessage& message) {
    auto kind = customPayloadType(message.customType);
    if (!kind) return std::nullopt;
    switch (*kind) {
    case ChatSendbirdCustomPayloadType::onlyText:
        if (auto payload = chatPayloadDecoded<ChatUserMessagePayload>(message.data)) return ChatMessagePayload(*payload);
        return std::nullopt;
    case ChatSendbirdCustomPayloadType::multimedia:
    case ChatSendbirdCustomPayloadType::broadcast: {
        const bool file = *kind == ChatSendbirdCustomPayloadType::multimedia;
        if (file) {
            if (auto payload = chatPayloadDecoded<ChatFileMessagePayload>(message.data)) return ChatMessagePayload(*payload);
        } else if (auto payload = chatPayloadDecoded<ChatBroadcastMessagePayload>(message.data)) {
            return ChatMessagePayload(*payload);
        }
        // Reached only when the JSON did not decode or its type was out of range.
        if (message.kind != services::ChatMessageKind::file || !message.file) return std::nullopt;
        auto type = chatPayloadTypeFromMime(message.mimeType);
        if (!type) return std::nullopt;
        if (file) {
            ChatFileMessagePayload payload;
            // The other fields stay empty, so "audio/mpeg" gives type 2 without a duration or
            // caption.
            payload.type = static_cast<std::int64_t>(*type);
            return ChatMessagePayload(payload);
        }
        ChatBroadcastMessagePayload payload;
        payload.type = static_cast<std::int64_t>(*type);
        return ChatMessagePayload(payload);
    }
    }
    return std::nullopt;
}

double mediaDuration(const std::string& payloadData) { return ChatAudioMessage::duration(payloadData); }

// A failed encoding comes back as an empty string, not as an error.
std::string encodeFilePayload(const ChatFileMessagePayload& payload) {
    auto encoded = fnd::json::encode(payload);
    return encoded.isSuccess() ? encoded.value() : std::string();
}

} // namespace drovo
