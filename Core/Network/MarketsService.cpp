#include "Core/Network/MarketsService.hpp"

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/RLM_Login.hpp"

namespace drovo {

std::string MarketsServiceDefaults::baseURL() {
    return ConfigurationValues::shared().string(ConfigurationKey::microservicesHost) + "market/";
}

NetworkHeaders MarketsServiceDefaults::headers(const std::string& jwt) {
    NetworkHeaders headers{{"app_key", ApplicationKeys::apiKey()}};
    if (!jwt.empty()) {
        headers["Authorization"] = "Bearer " + jwt;
        return headers;
    }
    if (auto login = RLM_Login::current()) headers["Authorization"] = "Bearer " + login->tokenJWT();
    return headers;
}

} // namespace drovo
