/*
 * Keeps a list of script message handlers by name and routes each message to the one registered
 * under its name. Adding refuses a taken name, so lookup has at most one match. A new
 * configuration starts with its own empty controller and the default data store.
 */
#include "Platform/UI/WebViewConfiguration.hpp"

#include <algorithm>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"

namespace ui {

ScriptMessageHandler::~ScriptMessageHandler() = default;

// False for a null handler or a taken name; the first registration then stays, so replacing one
// means removing it first.
bool UserContentController::addScriptMessageHandler(std::shared_ptr<ScriptMessageHandler> handler, const std::string& name) {
    if (!handler) return false;
    // `this->` is needed because the parameter hides the method `handler`.
    if (this->handler(name)) {
        fnd::LogSink::write("UI", "A script message handler named \"" + name + "\" is registered already");
        return false;
    }
    handlers_.emplace_back(name, std::move(handler));
    return true;
}

void UserContentController::removeScriptMessageHandler(const std::string& name) {
    // An unknown name erases nothing; the other handlers keep their order.
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == name; }),
                    handlers_.end());
}

void UserContentController::removeAllScriptMessageHandlers() { handlers_.clear(); }

std::vector<std::string> UserContentController::handlerNames() const {
    std::vector<std::string> names;
    for (const auto& h : handlers_) names.push_back(h.first);
    return names;
}

std::shared_ptr<ScriptMessageHandler> UserContentController::handler(const std::string& name) const {
    for (const auto& h : handlers_)
        if (h.first == name) return h.second;
    return nullptr;
}

bool UserContentController::deliver(const ScriptMessage& message) {
    // This shared pointer keeps the handler alive through the call, even if it removes itself from
    // the list meanwhile.
    auto target = handler(message.name);
    if (!target) return false;
    target->userContentControllerDidReceive(*this, message);
    return true;
}

WebViewConfiguration::WebViewConfiguration()
    : userContentController(std::make_shared<UserContentController>()), websiteDataStore(WebsiteDataStore::defaultDataStore()) {}

} // namespace ui
