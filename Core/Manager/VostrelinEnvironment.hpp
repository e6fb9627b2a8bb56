#pragma once
// The two environments of the live-quiz service and the application key the
// quiz library is initialised with. The application's delegate keeps one
// (`prod` from its creation); without that delegate there is no key. The
// library recognises the production key and picks the production feed.
#include <optional>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

enum class VostrelinEnvironment { dev, prod };

class CORE_EXPORT VostrelinKeys {
public:
    VostrelinKeys() = delete;

    // Configuration-file keys of the two application keys, and their values
    // when the file has none.
    static constexpr const char* productionKeySetting = "VOSTRELIN_PROD_APP_KEY";
    static constexpr const char* developmentKeySetting = "VOSTRELIN_DEV_APP_KEY";
    static constexpr const char* defaultProductionKey = "Tq7wXe2LpVn9Rb4=";
    static constexpr const char* defaultDevelopmentKey = "Hw7Kp2ZtQm9xVcB";

    static std::string key(VostrelinEnvironment environment);
    // The key for the delegate's environment; none when the application's own
    // delegate is not there to say (none given).
    static std::optional<std::string> appKey(const std::optional<VostrelinEnvironment>& delegateEnvironment);

    // Configuration-file keys of the quiz service's deployment: the quiz web
    // page's, the API's and the content host's addresses (absolute, no
    // trailing slash) and the key part the quiz library signs with.
    static constexpr const char* webUrlSetting = "VOSTRELIN_WEB_URL";
    static constexpr const char* apiUrlSetting = "VOSTRELIN_API_URL";
    static constexpr const char* contentUrlSetting = "VOSTRELIN_CDN_URL";
    static constexpr const char* signingKeyPartSetting = "VOSTRELIN_SIGNING_KEY_PART";
    // Hands that deployment to the quiz library (for both of its environments)
    // before it is initialised; false, changing nothing, unless the
    // configuration names all four.
    static bool configureQuizLibrary();
};

} // namespace drovo
