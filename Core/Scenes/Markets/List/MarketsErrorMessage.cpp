#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {

std::string marketsErrorMessage(const fnd::Error& error) {
    // A code such as -1000 tells a person nothing; the address is missing
    // until the server configuration has been loaded.
    if (NetworkError::isUnusableAddress(error)) return NetworkError::unusableAddressText;
    std::string code;
    if (auto server = NetworkError::serverCode(error)) code = *server;
    else if (auto identifier = NetworkError::responseWrapperErrorIdentifier(error)) code = *identifier;
    else code = std::to_string(error.code());
    const std::string key = "markets_error_" + code;
    if (fnd::LocalizationTable::main().find(key)) return localizedString(key);
    return localizedString("markets.error_message", {code});
}

} // namespace drovo
