#pragma once
// A person the user may start a one-to-one chat with, gathered from the
// members of the user's channels, and the data a new one-to-one channel
// carries (the two identifiers, creator first).
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct CORE_EXPORT ChatPossibleChatRecipient {
    std::string name;
    std::optional<fnd::URL> imageURL;
    std::string userId;
    // Names of the league channels both are in, in channel-list order; repeated names stay.
    std::vector<std::string> sharedChannel;

    bool operator==(const ChatPossibleChatRecipient& other) const;
    // Keys "name", "imageURL" (left out when absent), "userId", "sharedChannel".
    std::string encoded() const;
    static std::optional<ChatPossibleChatRecipient> decoded(const std::string& json);
};

struct CORE_EXPORT UserIds {
    std::vector<std::string> userIds;
    // Compact JSON: {"userIds":["12","34"]}; none when it cannot be encoded.
    std::optional<std::string> encoded() const;
};

} // namespace drovo
