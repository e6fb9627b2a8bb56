#include "Core/Network/DrovoService.hpp"

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/UserSessionManager.hpp"
#include "Core/Persistence/RLM_Login.hpp"

namespace drovo {

std::string DrovoServiceDefaults::baseURL() { return ConfigurationValues::shared().hostBaseURL(); }

NetworkHeaders DrovoServiceDefaults::headers(const std::string& currentLeagueToken) {
    NetworkHeaders headers{{"app_key", ApplicationKeys::apiKey()}};
    auto userToken = UserSessionManager::shared().token();
    if (!userToken.empty()) headers["user_token"] = std::move(userToken);
    if (!currentLeagueToken.empty()) {
        headers["lega_token"] = currentLeagueToken;
        return headers;
    }
    if (auto login = RLM_Login::current()) headers["lega_token"] = login->legatoken();
    return headers;
}

} // namespace drovo
