#pragma once
// The fifteen script-message names the quiz page posts to.
#include <array>
#include <optional>
#include <string>

#include "KaveltaSDKExport.hpp"

namespace kavelta {

enum class MessageHandlers {
    NeedRefreshMessageHandler,
    AuthenticatedMessageHandler,
    FirstCallMessageHandler,
    QuizMessageHandler,
    UpdateHeightHandler,
    EndQuizMessageHandler,
    OpenUrlHandler,
    CloseHandler,
    ContestPoliciesHandler,
    UpdateUserHandler,
    PixelUrlHandler,
    UpdateColorsHandler,
    SetShowDialogOnStartup,
    CTAClickedHandler,
    CTAPregameClickedHandler,
};

// The message name.
KAVELTASDK_EXPORT std::string toRaw(MessageHandlers handler);
// Exact, case-sensitive.
KAVELTASDK_EXPORT std::optional<MessageHandlers> messageHandlerFromRaw(const std::string& name);
// In registration order (end of quiz before height, policies before close).
KAVELTASDK_EXPORT const std::array<MessageHandlers, 15>& allMessageHandlers();

} // namespace kavelta
