#pragma once
// The chat feature's own failures. Shown as errors of domain "Drovo.ChatError"
// whose code is the case's position (userNotFound 0 ... getSharedChannelsFailed 9).
#include <optional>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

enum class ChatError {
    userNotFound,
    channelNotFound,
    invalidImageMessage,
    createParametersForNewChannelError,
    updateProfileTimeOut,
    compressionImageForUpdatingProfileFailed,
    leagueDataDecodingError,
    groupChannelDataDecodingError,
    retrieveChannelMemberFailed,
    getSharedChannelsFailed,
};

inline constexpr const char* chatErrorDomain = "Drovo.ChatError";

CORE_EXPORT fnd::Error makeError(ChatError error);
// The case an error stands for, none for other errors.
CORE_EXPORT std::optional<ChatError> chatError(const fnd::Error& error);
// Where no better error exists: "Errore Generico", code 1001.
CORE_EXPORT fnd::Error chatGenericError();
// What a toast shows of an error: the localised description of a transport
// error, the domain of any other.
CORE_EXPORT std::string chatErrorToastText(const fnd::Error& error);

} // namespace drovo
