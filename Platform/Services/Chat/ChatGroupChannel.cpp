/*
 * Picks out who has read a message by setting each member's read receipt against the message's
 * creation time, and gives the collection interfaces their destructors.
 */
#include "Platform/Services/Chat/ChatGroupChannel.hpp"

namespace services {

std::vector<ChatUser> ChatGroupChannel::readMembers(const ChatBaseMessage& message, bool includeAllMembers,
                                                    const std::optional<std::string>& currentUserId) const {
    std::vector<ChatUser> out;
    for (const auto& member : members) {
        if (!includeAllMembers) {
            if (message.sender && message.sender->userId == member.userId) continue;
            if (currentUserId && *currentUserId == member.userId) continue;
        }
        // A member without a receipt counts as not having read; a receipt equal to createdAt
        // counts as read.
        auto receipt = readReceipts.find(member.userId);
        if (receipt != readReceipts.end() && receipt->second >= message.createdAt) out.push_back(member);
    }
    return out;
}

ChatGroupChannelCollectionDelegate::~ChatGroupChannelCollectionDelegate() = default;
ChatGroupChannelCollection::~ChatGroupChannelCollection() = default;

} // namespace services
