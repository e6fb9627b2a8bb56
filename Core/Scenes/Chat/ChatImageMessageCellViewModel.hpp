/*
 * Plain data for an image message's cell: the fields shared with other messages, the text, two
 * addresses as unparsed strings and an optional thumbnail size.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Chat/ChatBaseMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/ChatMediaMessages.hpp"
#include "Core/Scenes/Chat/Model/ChatMessage.hpp"

namespace drovo {

struct ChatImageMessageCellViewModel {
    ChatBaseMessageCellViewModel baseViewModel;
    std::string messageText;
    std::string imageURL;
    std::string previewURL;
    std::optional<services::ChatSize> thumbSize;
};

} // namespace drovo
