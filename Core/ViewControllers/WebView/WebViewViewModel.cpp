/*
 * Builds the request that the web screen loads and decides whether it carries the session's
 * credentials. A league page gets its address put together in the constructor and loaded at once;
 * with the other constructor the caller has to call load itself. Each load compares the address
 * with the configured web site before any credential header is added, and stores the request only
 * at the end, for the controller to read when its view loads.
 */
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <cctype>

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

namespace drovo {

namespace {

std::string webLowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Makes a default port and a written one compare equal: an https address without a port and one
// with ":443" both give 443. Other schemes without a port give none.
std::optional<int> webEffectivePort(const fnd::URL& url) {
    if (auto port = url.port()) return port;
    const auto scheme = webLowercased(url.scheme().value_or(""));
    if (scheme == "https") return 443;
    if (scheme == "http") return 80;
    return std::nullopt;
}

} // namespace

WebViewViewModelInput::~WebViewViewModelInput() = default;
WebViewViewModelOutput::~WebViewViewModelOutput() = default;

WebViewViewModel::WebViewViewModel(WebViewContent content, const std::string& suffix)
    : subtitle(localizedString(caseName(content) + "_subtitle")) {
    // Nothing is inserted between the parts, so the configured site has to end with its own slash.
    // For competitionDay with the suffix of competition 12 the text ends in
    // "v1_utente/login?s=7&id=12".
    const auto text =
        ConfigurationValues::shared().string(ConfigurationKey::website) + "v1_utente/login?s=" + toRaw(content) + suffix;
    load(fnd::URL::fromString(text));
}

WebViewViewModel::WebViewViewModel(std::optional<std::string> title, std::optional<std::string> subtitle)
    : title(std::move(title)), subtitle(std::move(subtitle)) {}

bool WebViewViewModel::isOnWebsite(const fnd::URL& url) {
    auto site = fnd::URL::fromString(ConfigurationValues::shared().string(ConfigurationKey::website));
    // A site that isn't configured or a missing host on either side counts as foreign, so in doubt
    // no credentials are sent. Hosts must be equal as a whole, so a subdomain of the site does not
    // match.
    if (!site || !site->host() || !url.host()) return false;
    return webLowercased(site->scheme().value_or("")) == webLowercased(url.scheme().value_or("")) &&
           webLowercased(*site->host()) == webLowercased(*url.host()) && webEffectivePort(*site) == webEffectivePort(url);
}

void WebViewViewModel::load(const std::optional<fnd::URL>& url) {
    if (!url) {
        ToastPresenter::shared()->show(loadFailureText, ToastStyle::legacyError);
        // No address yet is the start-up check that has not answered: asked again now.
        CheckUpdater::shared().retryIfFailed();
        return;
    }
    ui::WebRequest request(*url, http::CachePolicy::useProtocolCachePolicy, 60);
    // The session's credentials go only to the site they belong to.
    if (isOnWebsite(*url)) {
        auto login = RLM_Login::current();
        request.httpHeaderFields["app_key"] = ApplicationKeys::apiKey();
        request.httpHeaderFields["user_token"] = UserSessionManager::shared().token();
        // Without a stored login the header is still sent, with an empty value.
        request.httpHeaderFields["lega_token"] = login ? login->legatoken() : std::string();
    }
    urlRequest = std::move(request);
}

} // namespace drovo
