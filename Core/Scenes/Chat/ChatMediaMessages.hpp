#pragma once
// The application's contents of image and audio file messages, converted from
// the chat service's file message. Malformed addresses are absent; a missing
// or malformed payload gives a duration of 0 after a console line.
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Services/ChatFileMessage.hpp"

namespace drovo {

struct CORE_EXPORT ChatImageMessage {
    std::optional<fnd::URL> imageUrl;
    std::optional<fnd::URL> thumbnailUrl;
    std::optional<std::string> text;
    std::optional<services::ChatSize> thumbSize;

    ChatImageMessage() = default;
    // The first thumbnail, when there is one, gives the preview and its size.
    ChatImageMessage(const services::ChatFileMessage& fileMessage, std::optional<std::string> caption);
};

struct CORE_EXPORT ChatAudioMessage {
    std::optional<fnd::URL> url;
    // Milliseconds.
    std::optional<double> timeDuration;

    ChatAudioMessage() = default;
    explicit ChatAudioMessage(const services::ChatFileMessage& fileMessage);

    // "mediaDuration" of the sender's payload, in milliseconds; 0 without one.
    static double duration(const std::optional<std::string>& data);
};

} // namespace drovo
