/*
 * Supplies the main back-end's host and headers, taking the user token from an installed function
 * and the league token from the service or the stored login.
 */
#include "Core/Network/DrovoService.hpp"

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

namespace drovo {

namespace drovo_service_detail {

std::function<std::string()>& userTokenSource() {
    // Built on first use, so a source can be installed while the library loads, whatever the order
    // of static initialisation.
    static std::function<std::string()> source;
    return source;
}

} // namespace drovo_service_detail

void DrovoServiceDefaults::setUserTokenSource(std::function<std::string()> source) {
    drovo_service_detail::userTokenSource() = std::move(source);
}

std::string DrovoServiceDefaults::baseURL() { return ConfigurationValues::shared().hostBaseURL(); }

NetworkHeaders DrovoServiceDefaults::headers(const std::string& currentLeagueToken) {
    NetworkHeaders headers{{"app_key", ApplicationKeys::apiKey()}};
    const auto& source = drovo_service_detail::userTokenSource();
    // No installed source counts as an empty token, and the header is left out for both.
    auto userToken = source ? source() : std::string();
    if (!userToken.empty()) headers["user_token"] = std::move(userToken);
    if (!currentLeagueToken.empty()) {
        headers["lega_token"] = currentLeagueToken;
        return headers;
    }
    if (auto login = RLM_Login::current()) headers["lega_token"] = login->legatoken();
    return headers;
}

} // namespace drovo
