#pragma once
// A file message of the chat service as the application reads it: the file's
// address, its thumbnails (address and real size) and the sender's data text.
#include <optional>
#include <string>
#include <vector>

namespace services {

struct ChatSize {
    double width = 0;
    double height = 0;
    bool operator==(const ChatSize&) const = default;
};

struct ChatThumbnail {
    std::string url;
    ChatSize realSize;
};

struct ChatFileMessage {
    std::string url;
    std::vector<ChatThumbnail> thumbnails;
    // None when the message carries no data.
    std::optional<std::string> data;
};

} // namespace services
