#include "KaveltaSDK/MessageHandlers.hpp"

#include <utility>

namespace kavelta {

namespace {
constexpr std::array<std::pair<MessageHandlers, const char*>, 15> messageHandlerNames{{
    {MessageHandlers::NeedRefreshMessageHandler, "needRefreshHandler"},
    {MessageHandlers::AuthenticatedMessageHandler, "authenticatedHandler"},
    {MessageHandlers::FirstCallMessageHandler, "firstCallHandler"},
    {MessageHandlers::QuizMessageHandler, "quizMessageHandler"},
    {MessageHandlers::UpdateHeightHandler, "updateHeight"},
    {MessageHandlers::EndQuizMessageHandler, "endQuizMessageHandler"},
    {MessageHandlers::OpenUrlHandler, "openUrlHandler"},
    {MessageHandlers::CloseHandler, "closeHandler"},
    {MessageHandlers::ContestPoliciesHandler, "contestPoliciesHandler"},
    {MessageHandlers::UpdateUserHandler, "updateUserHandler"},
    {MessageHandlers::PixelUrlHandler, "pixelUrlHandler"},
    {MessageHandlers::UpdateColorsHandler, "updateColorsHandler"},
    {MessageHandlers::SetShowDialogOnStartup, "setShowDialogOnStartup"},
    {MessageHandlers::CTAClickedHandler, "CTAClickedHandler"},
    {MessageHandlers::CTAPregameClickedHandler, "CTAPregameClickedHandler"},
}};
} // namespace

std::string toRaw(MessageHandlers handler) {
    for (const auto& [h, name] : messageHandlerNames)
        if (h == handler) return name;
    return {};
}

std::optional<MessageHandlers> messageHandlerFromRaw(const std::string& name) {
    for (const auto& [h, text] : messageHandlerNames)
        if (name == text) return h;
    return std::nullopt;
}

const std::array<MessageHandlers, 15>& allMessageHandlers() {
    static constexpr std::array<MessageHandlers, 15> all{
        MessageHandlers::NeedRefreshMessageHandler,
        MessageHandlers::AuthenticatedMessageHandler,
        MessageHandlers::FirstCallMessageHandler,
        MessageHandlers::QuizMessageHandler,
        MessageHandlers::EndQuizMessageHandler,
        MessageHandlers::UpdateHeightHandler,
        MessageHandlers::OpenUrlHandler,
        MessageHandlers::ContestPoliciesHandler,
        MessageHandlers::CloseHandler,
        MessageHandlers::UpdateUserHandler,
        MessageHandlers::PixelUrlHandler,
        MessageHandlers::UpdateColorsHandler,
        MessageHandlers::SetShowDialogOnStartup,
        MessageHandlers::CTAClickedHandler,
        MessageHandlers::CTAPregameClickedHandler,
    };
    return all;
}

} // namespace kavelta
