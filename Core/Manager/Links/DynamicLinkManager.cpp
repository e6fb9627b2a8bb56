/*
 * Turns an incoming address into a screen or a confirmation request in three stages: handle()
 * finds the deep link, route() decodes it and moves to the main queue, viewController() chooses by
 * the action word. Direct lookups and the answer for a short link meet again in route(). The
 * queued and pending lambdas hold shared ownership of the manager, so handle() and route() need an
 * object already owned by a shared_ptr, as make() returns. A stage that finds nothing returns
 * without calling the completion.
 */
#include "Core/Manager/Links/DynamicLinkManager.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Manager/Links/DynamicLinkActions.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Services/DynamicLinks.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

int linkHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// None when a "%" is not followed by two hexadecimal digits.
std::optional<std::string> linkPercentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both positions are bounds-checked, so a "%" near the end yields -1 and rejects the whole
        // text. For "%3D" high is 3 and low is 13, giving 3 * 16 + 13 = 61, the character "=".
        const int high = i + 1 < text.size() ? linkHexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? linkHexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits; the loop's own increment passes the "%".
        i += 2;
    }
    return out;
}

// The screen the key window's root presents, if any.
std::shared_ptr<ui::ViewController> linkPresentedScreen() {
    auto window = ui::Application::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    return root ? root->presentedViewController() : nullptr;
}

// The view of the screen the key window's root presents, if any.
std::shared_ptr<ui::View> linkPresentedView() {
    auto presented = linkPresentedScreen();
    return presented ? presented->view() : nullptr;
}

void linkToast(const std::string& text, ToastStyle style, const std::shared_ptr<ui::View>& host = nullptr) {
    ToastPresenter::shared()->showOn(text, style, host);
}

} // namespace

bool DynamicLinkManager::accepts(const fnd::URL& url) {
    auto service = services::DynamicLinks::shared();
    if (!service) return false;
    if (service->dynamicLinkFromUniversalLink(url)) return true;
    if (service->matchesShortLinkFormat(url)) return true;
    return service->shouldHandleCustomSchemeLink(url);
}

std::shared_ptr<DynamicLinkManager> DynamicLinkManager::make(const fnd::URL& url) {
    if (!accepts(url)) return nullptr;
    return std::make_shared<DynamicLinkManager>(url);
}

DynamicLinkManager::~DynamicLinkManager() { Logger::log("Deallocated"); }

void DynamicLinkManager::handle(Completion completion) {
    auto service = services::DynamicLinks::shared();
    if (!service) return;
    // A link found without a deep link inside does not end the search: it falls through to the
    // next lookup.
    if (auto link = service->dynamicLinkFromUniversalLink(sessionUrl_); link && link->deepLink) {
        route(*link->deepLink, std::move(completion));
        return;
    }
    if (auto link = service->dynamicLinkFromCustomSchemeURL(sessionUrl_); link && link->deepLink) {
        route(*link->deepLink, std::move(completion));
        return;
    }
    // Captured by the callback so that the manager outlives the caller's pointer until the short
    // link is answered.
    auto self = shared_from_this();
    service->resolveShortLink(sessionUrl_, [self, completion = std::move(completion)](const std::optional<fnd::URL>& resolved,
                                                                                      const std::optional<fnd::Error>&) {
        Logger::log("Dynamic Link Resolved url: " + (resolved ? resolved->absoluteString() : std::string()));
        // A failed resolution ends here, after a log line with an empty address; the caller hears
        // nothing.
        if (!resolved) return;
        auto links = services::DynamicLinks::shared();
        if (!links) return;
        if (auto link = links->dynamicLinkFromCustomSchemeURL(*resolved); link && link->deepLink)
            self->route(*link->deepLink, completion);
    });
}

DynamicLinkManager::Parameters DynamicLinkManager::parameters(const fnd::URL& deepLink) {
    const std::string& whole = deepLink.absoluteString();
    const auto question = whole.rfind('?');
    std::string text = question == std::string::npos ? whole : whole.substr(question + 1);
    // Undoes escapes such as "%3D" for the padding sign. When an escape is malformed the text is
    // kept as it stands and still tried as Base64.
    if (auto decoded = linkPercentDecoded(text)) text = *decoded;
    for (auto& c : text) {
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
    }
    // Restores padding that links leave out: with 10 characters the remainder is 2, so two "="
    // bring the length to 12.
    if (const auto n = text.size() % 4; n != 0) text.append(4 - n, '=');
    auto bytes = fnd::Base64::decode(text);
    if (!bytes) return {};
    auto json = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (json.isFailure() || !json.value().asObject()) return {};
    Parameters parameters;
    for (const auto& [key, value] : *json.value().asObject()) {
        const auto* string = value.asString();
        // One value that is not text voids the whole set, so callers never see a partial one:
        // {"code":"a","n":1} gives no parameters.
        if (!string) return {};
        parameters[key] = *string;
    }
    return parameters;
}

std::optional<std::string> DynamicLinkManager::action(const fnd::URL& deepLink) {
    auto components = deepLink.pathComponents();
    // The root "/" may come as a component of its own; it is dropped so that the index counts real
    // segments. Both "/accetta-invito" and "/app/accetta-invito" then give "accetta-invito", and
    // segments after the second are ignored.
    if (!components.empty() && components.front() == "/") components.erase(components.begin());
    if (components.empty()) return std::nullopt;
    return components.size() >= 2 ? components[1] : components[0];
}

void DynamicLinkManager::route(const fnd::URL& deepLink, Completion completion) {
    auto parameters = DynamicLinkManager::parameters(deepLink);
    auto action = DynamicLinkManager::action(deepLink);
    if (!action) return; // a link without a path names no action
    auto self = shared_from_this();
    // DynamicLinkActions may be used on the main thread only, while a link can be resolved
    // elsewhere, hence the queue.
    dispatch::Queue::main()->async([self, action = *action, parameters = std::move(parameters), completion] {
        // viewController() is evaluated before the completion is tested, so confirmations are sent
        // even when the completion is empty.
        if (auto screen = self->viewController(action, parameters); screen && completion) completion(screen);
    });
}

// Null means there is no screen to open: an unknown action, a missing need, or a confirmation that
// answers by toast.
std::shared_ptr<ui::ViewController> DynamicLinkManager::viewController(const std::string& action, const Parameters& parameters) {
    auto actions = DynamicLinkActions::shared();
    auto parameter = [&](const char* key) -> std::optional<std::string> {
        auto found = parameters.find(key);
        if (found == parameters.end()) return std::nullopt;
        return found->second;
    };
    if (action == "accetta-invito") {
        // Identifier 0 counts as not logged in. This is tested before the code, so a logged-out
        // user gets the toast even when the link carries no code.
        if (UserSessionManager::shared().identifier() == 0) {
            linkToast(localizedString("not_logged_error"), ToastStyle::legacyError);
            return nullptr;
        }
        auto code = parameter("code");
        if (!code || !actions) return nullptr;
        return actions->makeEnterLeague(*code);
    }
    // Needs no login, and a missing username or code is passed on as none instead of stopping the
    // action.
    if (action == "reimposta-password")
        return actions ? actions->makeChangePassword(parameter("username"), parameter("code")) : nullptr;
    if (action == "attiva-registrazione") confirmRegistration(parameters);
    else if (action == "cambio-email") confirmEmailChange(parameters);
    return nullptr;
}

// Sends nothing and shows nothing unless both parameters and an installed implementation are
// present.
void DynamicLinkManager::confirmRegistration(const Parameters& parameters) {
    auto username = parameters.find("username");
    auto code = parameters.find("code");
    auto actions = DynamicLinkActions::shared();
    if (username == parameters.end() || code == parameters.end() || !actions) return;
    // Weak, so that a pending callback does not keep the implementation alive. If it is gone by
    // the answer, the success toast still shows but no screen is dismissed.
    std::weak_ptr<DynamicLinkActions> weakActions = actions;
    actions->confirmRegistration(username->second, code->second, [weakActions](std::optional<fnd::Error> error) {
        // Looked up when the answer arrives, since the user may have moved to another screen after
        // the request was sent.
        auto presented = linkPresentedScreen();
        if (error) {
            linkToast(errorToastText(*error), ToastStyle::legacyError, linkPresentedView());
            return;
        }
        auto confirmed = [] { linkToast("Utente confermato con successo", ToastStyle::legacySuccess); };
        auto actions = weakActions.lock();
        // The toast is handed to the dismissal as its completion, so it appears after the waiting
        // screen has gone. Other presented screens are left open.
        if (presented && actions && actions->isAwaitingConfirmation(*presented)) presented->dismiss(true, confirmed);
        else confirmed();
    });
}

// Dismisses no screen, unlike the registration: each outcome is only a toast over whatever is
// presented when the answer comes.
void DynamicLinkManager::confirmEmailChange(const Parameters& parameters) {
    auto email = parameters.find("email");
    auto code = parameters.find("code");
    auto actions = DynamicLinkActions::shared();
    if (email == parameters.end() || code == parameters.end() || !actions) return;
    actions->confirmEmailChange(email->second, code->second, [](std::optional<bool> confirmed, std::optional<fnd::Error> error) {
        auto host = linkPresentedView();
        if (error) linkToast(errorToastText(*error), ToastStyle::error, host);
        // The server may refuse without an error: that is no confirmed change.
        else if (confirmed == false) linkToast(localizedString("general.error"), ToastStyle::error, host);
        else linkToast("Email cambiata con successo", ToastStyle::success, host);
    });
}

} // namespace drovo
