/*
 * Builds the screens' message record from a message of the chat service. The record starts as
 * plain text, and the decoded payload may then replace its content with audio or an image; what
 * does not fit stays text. The caller works out the delivery status and passes it in, while the
 * current user is asked from the chat client here.
 */
#include "Core/Scenes/Chat/Model/ChatMessageMapping.hpp"

#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "Core/Scenes/Chat/Model/ChatMessagePayloads.hpp"
#include "Platform/Foundation/JsonParser.hpp"

namespace drovo {

namespace {

std::optional<fnd::URL> chatMappingURL(const std::optional<std::string>& text) {
    // An empty address counts as none and is not parsed.
    if (!text || text->empty()) return std::nullopt;
    return fnd::URL::fromString(*text);
}

// A broadcast's text: the data's "message" when it is a JSON object with a text there.
std::string chatBroadcastText(const services::ChatBaseMessage& message) {
    auto parsed = fnd::json::parse(message.data);
    if (parsed.isFailure()) return message.message;
    const auto* object = parsed.value().asObject();
    if (!object) return message.message;
    auto found = object->find("message");
    if (found == object->end() || !found->second.isString()) return message.message;
    return *found->second.asString();
}

services::ChatFileMessage chatMappingFile(const services::ChatBaseMessage& message) {
    // The caller must have checked that a file is there. The data is replaced on a copy, so the
    // message itself stays as it was.
    auto file = *message.file;
    file.data = message.data;
    return file;
}

} // namespace

ChatMessage makeChatMessage(const services::ChatBaseMessage& message, ChatMessageStatus status) {
    ChatMessage out;
    out.id = message.messageId;
    // createdAt is in milliseconds. Dividing as a double keeps the fraction, so 1500 becomes 1.5
    // seconds.
    out.date = fnd::Date::fromTimeIntervalSince1970(static_cast<double>(message.createdAt) / 1000.0);
    out.authorId = message.sender ? message.sender->userId : "0";
    out.authorName = message.sender ? message.sender->nickname : "-";
    const auto current = chatCurrentUserId();
    const std::optional<std::string> sender = message.sender ? std::optional(message.sender->userId) : std::nullopt;
    out.isFromUser = current == sender;
    out.messageStatus = status;
    out.model = ChatTextMessage{message.message};

    auto payload = decodePayload(message);
    // Without a payload the blocked-sender flag stays none, which is not the same as false.
    if (!payload) return out;
    out.sentFromABlockedSender = payloadSentFromABlockedSender(*payload);
    // The file itself is tested besides the kind, because chatMappingFile dereferences it.
    const bool isFile = message.kind == services::ChatMessageKind::file && message.file;
    switch (payloadType(*payload)) {
    case ChatSendbirdMessageType::audio:
        if (isFile) out.model = ChatAudioMessage(chatMappingFile(message));
        break;
    case ChatSendbirdMessageType::image:
        // A broadcast image takes its addresses from the payload and needs no file. With another
        // payload type it still becomes an image, with only the text filled in here.
        if (message.customType == std::string(toRaw(ChatSendbirdCustomPayloadType::broadcast))) {
            const auto* broadcast = std::get_if<ChatBroadcastMessagePayload>(&*payload);
            ChatImageMessage image;
            if (broadcast) {
                image.imageUrl = chatMappingURL(broadcast->mediaUrl);
                image.thumbnailUrl = chatMappingURL(broadcast->previewUrl);
            }
            image.text = chatBroadcastText(message);
            out.model = std::move(image);
        } else if (const auto* file = std::get_if<ChatFileMessagePayload>(&*payload); file && isFile) {
            out.model = ChatImageMessage(chatMappingFile(message), file->mediaCaption);
        }
        break;
    default: break;
    }
    return out;
}

} // namespace drovo
