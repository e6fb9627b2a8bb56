#pragma once
// A message of the chat service as the application's message: the payload
// (named by the custom type) chooses voice, image or text content; anything
// that does not fit becomes a text message with the service's text. Never
// fails; reads the chat client's current user for `isFromUser`.
#include "Core/Scenes/Chat/Model/ChatMessage.hpp"
#include "CoreExport.hpp"
#include "Platform/Services/Chat/ChatGroupChannel.hpp"

namespace drovo {

CORE_EXPORT ChatMessage makeChatMessage(const services::ChatBaseMessage& message, ChatMessageStatus status);

} // namespace drovo
