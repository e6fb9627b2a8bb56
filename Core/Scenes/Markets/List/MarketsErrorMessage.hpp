#pragma once
// The text a markets screen shows for a failed request: the platform's words
// for a failed transfer or an unreadable reply; the localised
// "markets_error_<code>", else the markets back-end's own message of a
// refusal (a 4xx answer), else
// "markets.error_message" with the code. The
// code is the markets back-end's ("code"), else the main back-end's error
// identifier, else the error's number.
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

CORE_EXPORT std::string marketsErrorMessage(const fnd::Error& error);

} // namespace drovo
