/*
 * Converts recipients and identifier lists to JSON text, and recipients back again. Private
 * records with field tables sit between the public types and the coder, holding the picture's URL
 * as plain text. Decoding gives nullopt when the record does not fit.
 */
#include "Core/Scenes/Chat/NewChat/ChatPossibleChatRecipient.hpp"

#include <tuple>

#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo {

namespace {

// Only imageURL may be missing; a text without "sharedChannel" fails to decode, while an empty
// array is fine.
struct ChatRecipientRecord {
    std::string name;
    std::optional<std::string> imageURL;
    std::string userId;
    std::vector<std::string> sharedChannel;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("name", &ChatRecipientRecord::name), optional("imageURL", &ChatRecipientRecord::imageURL),
                          required("userId", &ChatRecipientRecord::userId),
                          required("sharedChannel", &ChatRecipientRecord::sharedChannel)};
    }
};

struct ChatUserIdsRecord {
    std::vector<std::string> userIds;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("userIds", &ChatUserIdsRecord::userIds)};
    }
};

} // namespace

bool ChatPossibleChatRecipient::operator==(const ChatPossibleChatRecipient& o) const {
    const bool sameURL = imageURL.has_value() == o.imageURL.has_value() &&
                         (!imageURL || imageURL->absoluteString() == o.imageURL->absoluteString());
    return name == o.name && sameURL && userId == o.userId && sharedChannel == o.sharedChannel;
}

std::string ChatPossibleChatRecipient::encoded() const {
    // The values are matched to the record by position, so this line must follow the order of its
    // members.
    ChatRecipientRecord record{name, imageURL ? std::optional(imageURL->absoluteString()) : std::nullopt, userId, sharedChannel};
    auto text = fnd::json::encode(record);
    // A failure here becomes an empty string, unlike UserIds::encoded, which returns nullopt.
    return text.isSuccess() ? text.value() : std::string();
}

std::optional<ChatPossibleChatRecipient> ChatPossibleChatRecipient::decoded(const std::string& json) {
    auto record = fnd::json::decode<ChatRecipientRecord>(json);
    if (record.isFailure()) return std::nullopt;
    const auto& r = record.value();
    // An absent picture goes through the same URL parser as a present one, as empty text.
    return ChatPossibleChatRecipient{r.name, fnd::URL::fromString(r.imageURL.value_or("")), r.userId, r.sharedChannel};
}

// The nullopt lets createGroup stop with an error before it asks the service for a channel. The
// identifiers keep their order.
std::optional<std::string> UserIds::encoded() const {
    auto text = fnd::json::encode(ChatUserIdsRecord{userIds});
    if (text.isFailure()) return std::nullopt;
    return text.value();
}

} // namespace drovo
