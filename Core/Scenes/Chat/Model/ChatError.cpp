#include "Core/Scenes/Chat/Model/ChatError.hpp"

#include "Core/Helper/ErrorDescription.hpp"
#include "Core/Network/NetworkError.hpp"

namespace drovo {

fnd::Error makeError(ChatError error) { return fnd::Error(chatErrorDomain, static_cast<long>(error)); }

std::optional<ChatError> chatError(const fnd::Error& error) {
    if (error.domain() != chatErrorDomain || error.code() < 0 ||
        error.code() > static_cast<long>(ChatError::getSharedChannelsFailed))
        return std::nullopt;
    return static_cast<ChatError>(error.code());
}

fnd::Error chatGenericError() { return fnd::Error("Errore Generico", 1001); }

std::string chatErrorToastText(const fnd::Error& error) {
    return errorToastText(error);
}

} // namespace drovo
