#pragma once
// A script-message handler that writes each message body to standard output,
// for hosts that want to see what a page posts. Nothing in the library registers it.
#include "KaveltaSDKExport.hpp"
#include "Platform/UI/WebViewConfiguration.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT LoggingMessageHandler : public ui::ScriptMessageHandler {
public:
    void userContentControllerDidReceive(ui::UserContentController& controller, const ui::ScriptMessage& message) override;
};

} // namespace kavelta
