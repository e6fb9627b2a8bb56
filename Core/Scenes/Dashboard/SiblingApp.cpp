/*
 * Sends the user to one of four applications, or to its store page when it cannot be opened. Each
 * application is resolved to a link, a store identifier and an analytics word by its own switch,
 * so a new one needs a case in all three. Settings are looked up on every call and nothing is
 * cached here.
 */
#include "Core/Scenes/Dashboard/SiblingApp.hpp"

#include "Core/Helper/BrindavelloRouteOpening.hpp"
#include "Core/Helper/InfoPlist.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

namespace {

std::optional<fnd::URL> siblingAppURL(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return fnd::URL::fromString(*text);
}

} // namespace

std::string siblingAppWord(SiblingApp app) {
    switch (app) {
    case SiblingApp::drovo: return "drovo";
    case SiblingApp::brindavello: return "brindavello";
    case SiblingApp::travimont: return "travimont";
    case SiblingApp::ralvedo: return "ralvedo";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    return "";
}

std::optional<std::string> siblingAppLink(SiblingApp app) {
    const char* key = nullptr;
    switch (app) {
    case SiblingApp::drovo: key = SiblingAppSetting::drovoScheme; break;
    case SiblingApp::brindavello: key = SiblingAppSetting::brindavelloScheme; break;
    case SiblingApp::travimont: key = SiblingAppSetting::travimontScheme; break;
    // Returns at once because this scheme is fixed in code; the other cases set the key that the
    // lookup below needs.
    case SiblingApp::ralvedo: return std::string("ralvedo://");
    }
    auto scheme = infoPlistString(key);
    if (!scheme || scheme->empty()) return std::nullopt;
    return *scheme + "://";
}

std::string siblingAppStoreIdentifier(SiblingApp app) {
    // The starting values are already those of the first application, so its case only breaks.
    ConfigurationKey key = ConfigurationKey::drovoAppIdentifier;
    const char* fallback = SiblingAppSetting::drovoStoreIdentifier;
    switch (app) {
    case SiblingApp::drovo: break;
    case SiblingApp::brindavello:
        key = ConfigurationKey::brindavelloAppIdentifier;
        fallback = SiblingAppSetting::brindavelloStoreIdentifier;
        break;
    case SiblingApp::travimont:
        key = ConfigurationKey::travimontAppIdentifier;
        fallback = SiblingAppSetting::travimontStoreIdentifier;
        break;
    case SiblingApp::ralvedo:
        key = ConfigurationKey::ralvedoAppIdentifier;
        fallback = SiblingAppSetting::ralvedoStoreIdentifier;
        break;
    }
    auto configured = ConfigurationValues::shared().string(key);
    // An empty server value counts as absent, so it cannot hide the built-in identifier.
    if (!configured.empty()) return configured;
    return infoPlistString(fallback).value_or("");
}

bool isSiblingAppInstalled(SiblingApp app) {
    auto url = siblingAppURL(siblingAppLink(app));
    return url && ui::Application::shared().canOpenURL(*url);
}

void openSiblingAppStorePage(SiblingApp app) {
    const auto prefix = infoPlistString(SiblingAppSetting::storePagePrefix).value_or("");
    const auto identifier = siblingAppStoreIdentifier(app);
    // Both parts are needed: a prefix alone would still form a link, but to no application's page.
    if (prefix.empty() || identifier.empty()) return;
    // Joined with nothing in between, so the prefix must end exactly where the identifier begins.
    auto url = fnd::URL::fromString(prefix + identifier);
    if (!url) return;
    ui::Application::shared().open(*url);
    FirebaseAnalyticsManager::shared().logEvent("event_download_" + siblingAppWord(app) + "_tap");
}

void openSiblingApp(SiblingApp app) {
    auto url = siblingAppURL(siblingAppLink(app));
    auto& application = ui::Application::shared();
    // The store page logs its own download event, so one call never counts both a download and an
    // open.
    if (!url || !application.canOpenURL(*url)) return openSiblingAppStorePage(app);
    application.open(*url);
    FirebaseAnalyticsManager::shared().logEvent("event_open_" + siblingAppWord(app) + "_tap");
}

void openBrindavelloPage(BrindavelloRoute route) {
    // The store page is passed as the fallback for the route opener to call, so it is not opened
    // from here directly.
    openBrindavelloRoute(route, [] { openSiblingAppStorePage(SiblingApp::brindavello); });
}

} // namespace drovo
