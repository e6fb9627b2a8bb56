/*
 * Supplies the markets base address and headers, and refuses paths with dot segments by splitting
 * them at "/" before a request is built into an error or let through.
 */
#include "Core/Network/MarketsService.hpp"

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

#include <string_view>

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

bool MarketsServiceDefaults::hasDotSegment(const std::string& path) {
    // Cutting at "?" keeps query values out of the check: "list?next=../x" is tested as "list" and
    // passes, while "a/../b" is caught at its second segment.
    const std::string plain = path.substr(0, path.find('?'));
    std::size_t start = 0;
    // The last segment sets start to the size plus one, which ends the loop; a path ending in "/"
    // still gets its empty last segment.
    while (start <= plain.size()) {
        std::size_t end = plain.find('/', start);
        if (end == std::string::npos) end = plain.size();
        const std::string_view segment(plain.data() + start, end - start);
        if (segment == "." || segment == "..") return true;
        start = end + 1;
    }
    return false;
}

std::optional<fnd::Error> MarketsServiceDefaults::pathError(const std::string& path, const std::string& url) {
    if (!hasDotSegment(path)) return std::nullopt;
    return NetworkError::invalidURL(url);
}

} // namespace drovo
