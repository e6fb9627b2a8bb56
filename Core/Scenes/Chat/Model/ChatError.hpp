#pragma once
// The chat feature's own failures. Shown as errors of domain "Drovo.ChatError"
// whose code is the case's position (userNotFound 0 ... getSharedChannelsFailed 9)
// and whose description, what a toast shows, says the failure in Italian.
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace ui {
class ViewController;
}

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
// What a toast shows of an error (errorToastText): the description of the
// chat's own failures and of the platform's, the domain of a server's refusal.
CORE_EXPORT std::string chatErrorToastText(const fnd::Error& error);
// That text in the error toast on the screen's own view, whose safe area keeps
// it above a tab bar (the window's root would lay it under the bar); where the
// screen is gone, where toasts go.
CORE_EXPORT void showChatErrorToast(const fnd::Error& error, const std::weak_ptr<ui::ViewController>& screen);

} // namespace drovo
