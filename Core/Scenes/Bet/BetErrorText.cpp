/*
 * Delegates the wording to the shared toast text, so coupon errors read alike.
 */
#include "Core/Scenes/Bet/BetErrorText.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

std::string betRequestErrorText(const fnd::Error& error) { return errorToastText(error); }

} // namespace drovo
