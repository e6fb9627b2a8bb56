/*
 * Plain data for a text message's cell: the shared message fields and the text.
 */
#pragma once
#include <string>

#include "Core/Scenes/Chat/ChatBaseMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/Model/ChatMessage.hpp"

namespace drovo {

struct ChatTextMessageCellViewModel {
    ChatBaseMessageCellViewModel baseViewModel;
    std::string messageText;
};

} // namespace drovo
