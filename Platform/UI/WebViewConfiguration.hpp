#pragma once
// What a web view is made with: the user-content controller that takes the
// page's script messages (handlers by name, held until removed), the page
// preferences (content scripts allowed or not) and the website data store.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/Value.hpp"
#include "UIExport.hpp"

namespace ui {

class WebView;
class WebsiteDataStore;
class UserContentController;

// The frame a script ran in: the main frame or one embedded in the page,
// with the address of its document (whose scheme, host and port are its origin).
struct FrameInfo {
    bool isMainFrame = true;
    std::optional<fnd::URL> url;
};

// A message the page's script posted to a named handler, from the frame it
// posted in.
struct ScriptMessage {
    std::string name;
    fnd::Value body;
    std::weak_ptr<WebView> webView;
    FrameInfo frameInfo;
};

class UI_EXPORT ScriptMessageHandler {
public:
    virtual ~ScriptMessageHandler();
    virtual void userContentControllerDidReceive(UserContentController& controller, const ScriptMessage& message) = 0;
};

class UI_EXPORT UserContentController {
public:
    // Holds the handler (strongly) until it is removed. A name already taken
    // is refused with a log line; false then.
    bool addScriptMessageHandler(std::shared_ptr<ScriptMessageHandler> handler, const std::string& name);
    void removeScriptMessageHandler(const std::string& name);
    void removeAllScriptMessageHandlers();
    std::vector<std::string> handlerNames() const;
    std::shared_ptr<ScriptMessageHandler> handler(const std::string& name) const;

    // Hands the message to the handler registered under its name; false when
    // there is none.
    bool deliver(const ScriptMessage& message);

private:
    std::vector<std::pair<std::string, std::shared_ptr<ScriptMessageHandler>>> handlers_;
};

struct WebPagePreferences {
    bool allowsContentJavaScript = true;
};

struct UI_EXPORT WebViewConfiguration {
    // A fresh user-content controller and the default data store.
    WebViewConfiguration();

    std::shared_ptr<UserContentController> userContentController;
    WebPagePreferences defaultWebpagePreferences;
    std::shared_ptr<WebsiteDataStore> websiteDataStore;
};

} // namespace ui
