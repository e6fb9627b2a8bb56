#include "Core/Scenes/Chat/ChatMediaMessages.hpp"

#include <cstdio>
#include <tuple>

#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo {

namespace {

// The JSON object the sender keeps in a file message's data.
struct ChatFileMessagePayload {
    std::optional<std::string> type;
    std::optional<std::string> localId;
    std::optional<bool> sentFromABlockedSender;
    std::optional<std::string> mediaCaption;
    // Milliseconds (the recording's seconds times 1000).
    std::optional<std::int64_t> mediaDuration;

    static auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("type", &ChatFileMessagePayload::type),
                          optional("localId", &ChatFileMessagePayload::localId),
                          optional("sentFromABlockedSender", &ChatFileMessagePayload::sentFromABlockedSender),
                          optional("mediaCaption", &ChatFileMessagePayload::mediaCaption),
                          optional("mediaDuration", &ChatFileMessagePayload::mediaDuration)};
    }
};

// Malformed data is not an error of the conversation: one console line.
void chatConsoleLine(const std::string& line) { std::printf("%s\n", line.c_str()); }

} // namespace

ChatImageMessage::ChatImageMessage(const services::ChatFileMessage& fileMessage, std::optional<std::string> caption)
    : imageUrl(fnd::URL::fromString(fileMessage.url)), text(std::move(caption)) {
    if (!fileMessage.thumbnails.empty()) {
        thumbnailUrl = fnd::URL::fromString(fileMessage.thumbnails.front().url);
        thumbSize = fileMessage.thumbnails.front().realSize;
    } else {
        thumbnailUrl = fnd::URL::fromString("");
    }
}

ChatAudioMessage::ChatAudioMessage(const services::ChatFileMessage& fileMessage)
    : url(fnd::URL::fromString(fileMessage.url)), timeDuration(duration(fileMessage.data)) {}

double ChatAudioMessage::duration(const std::optional<std::string>& data) {
    if (!data) {
        chatConsoleLine("Invalid data or failed to convert dataString to Data");
        return 0;
    }
    auto payload = fnd::json::decode<ChatFileMessagePayload>(*data);
    if (payload.isFailure()) {
        chatConsoleLine("Failed to decode JSON: " + payload.error().localizedDescription());
        return 0;
    }
    return payload.value().mediaDuration ? static_cast<double>(*payload.value().mediaDuration) : 0;
}

} // namespace drovo
