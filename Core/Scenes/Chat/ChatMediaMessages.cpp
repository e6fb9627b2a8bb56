#include "Core/Scenes/Chat/ChatMediaMessages.hpp"

#include "Core/Manager/Logger.hpp"

#include <tuple>

#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo {

namespace {

// The duration of the JSON object the sender keeps in a file (or broadcast)
// message's data; the other keys (the kind among them, already settled by
// the message's mapping) are not read here.
struct ChatMediaDurationPayload {
    // Milliseconds.
    std::optional<std::int64_t> mediaDuration;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("mediaDuration", &ChatMediaDurationPayload::mediaDuration)};
    }
};

// Malformed data is not an error of the conversation: one log line.
void chatConsoleLine(const std::string& line) { Logger::log(line); }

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
    auto payload = fnd::json::decode<ChatMediaDurationPayload>(*data);
    if (payload.isFailure()) {
        chatConsoleLine("Failed to decode JSON: " + payload.error().localizedDescription());
        return 0;
    }
    return payload.value().mediaDuration ? static_cast<double>(*payload.value().mediaDuration) : 0;
}

} // namespace drovo
