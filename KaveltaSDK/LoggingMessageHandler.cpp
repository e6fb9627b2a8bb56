#include "KaveltaSDK/LoggingMessageHandler.hpp"

#include "KaveltaSDK/Log.hpp"

namespace kavelta {

void LoggingMessageHandler::userContentControllerDidReceive(ui::UserContentController&, const ui::ScriptMessage& message) {
    log(message.body.dump());
}

} // namespace kavelta
