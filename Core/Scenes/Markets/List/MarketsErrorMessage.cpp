#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {

std::string marketsErrorMessage(const fnd::Error& error) {
    std::string code;
    if (auto server = NetworkError::serverCode(error)) code = *server;
    else if (auto identifier = NetworkError::responseWrapperErrorIdentifier(error)) code = *identifier;
    else code = std::to_string(error.code());
    const std::string key = "markets_error_" + code;
    if (fnd::LocalizationTable::main().find(key)) return localizedString(key);
    return localizedString("markets.error_message", {code});
}

} // namespace drovo
