/*
 * Pairs a message cell's common values with its audio player; copies share that player, and the
 * pointer starts null.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Chat/ChatBaseMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/Model/ChatMessage.hpp"

namespace drovo {

class ChatAudioMessageCellPlayerViewModel;

class ChatAudioMessageCellViewModel {
public:
    ChatBaseMessageCellViewModel baseViewModel;
    std::shared_ptr<ChatAudioMessageCellPlayerViewModel> audioPlayerViewModel;
};

} // namespace drovo
