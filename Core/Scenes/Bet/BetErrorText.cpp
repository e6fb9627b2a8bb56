#include "Core/Scenes/Bet/BetErrorText.hpp"

#include "Core/Network/NetworkError.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

std::string betRequestErrorText(const fnd::Error& error) {
    return NetworkError::isURLError(error) ? error.localizedDescription() : error.domain();
}

} // namespace drovo
