/*
 * Plain values for a message cell, compared member by member: a changed status or date alone makes
 * two of them unequal.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Chat/Model/ChatMessage.hpp"

namespace drovo {

struct ChatBaseMessageCellViewModel {
    std::int64_t id = 0;
    std::string messageDate;
    bool isFromUser = false;
    std::string authorName;
    bool authorNameIsVisible = false;
    ChatMessageStatus messageStatus = ChatMessageStatus::unknown;
    bool operator==(const ChatBaseMessageCellViewModel&) const = default;
};

} // namespace drovo
