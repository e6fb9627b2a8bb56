#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Http/URLError.hpp"

namespace drovo {

namespace {
constexpr const char* serverMessageKey = "message";
// What an error answer without a message carries.
constexpr const char* noServerMessage = "No message";
} // namespace

std::string marketsErrorMessage(const fnd::Error& error) {
    // A code such as -1000 tells a person nothing; the address is missing
    // until the server configuration has been loaded.
    if (NetworkError::isUnusableAddress(error)) return NetworkError::unusableAddressText;
    const auto server = NetworkError::serverCode(error);
    const auto identifier = NetworkError::responseWrapperErrorIdentifier(error);
    // A failure of the network or of the reply's form (no answer of the back-end's
    // own) has the platform's Italian words; its number stays in the log.
    if (!server && !identifier && !fnd::LocalizationTable::main().find("markets_error_" + std::to_string(error.code()))) {
        if (error.domain() == fnd::Error::urlErrorDomain) return http::URLError::description(error.code());
        if (auto words = error.userInfo().find(fnd::Error::localizedDescriptionKey);
            words != error.userInfo().end() && words->second.asString() && !words->second.asString()->empty())
            return *words->second.asString();
    }
    const std::string code = server ? *server : identifier ? *identifier : std::to_string(error.code());
    const std::string key = "markets_error_" + code;
    if (fnd::LocalizationTable::main().find(key)) return localizedString(key);
    // The markets back-end words its refusals of a request (a 4xx answer: "Crediti insufficienti"),
    // better than a bare code; a server's own failure keeps the generic text.
    if (server && error.code() >= 400 && error.code() < 500)
        if (auto message = NetworkError::userInfoString(error, serverMessageKey);
            message && !message->empty() && *message != noServerMessage)
            return *message;
    return localizedString("markets.error_message", {code});
}

} // namespace drovo
