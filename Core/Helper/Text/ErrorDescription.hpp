#pragma once
// The textual description of an error as the platform prints one:
//   Error Domain=<domain> Code=<code> "<localized description>" UserInfo={<key>=<value>, ...}
// with "(null)" when the error has no localized description and no UserInfo
// part when it has no user information. Credentials in the user information
// are masked (CredentialMask), and so are the queries of URLs in the domain
// and the localized description.
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

CORE_EXPORT std::string errorDescription(const fnd::Error& error);

// The domain of an error for a URL text that does not parse: this prefix and the text.
inline constexpr const char* invalidURLPrefix = "URL not valid: ";
// What a person reads when a request has no usable address, which is what
// a server configuration not yet loaded leaves.
inline constexpr const char* unusableAddressText = "Servizio non ancora disponibile: riprova tra qualche istante.";
// A request that could not be given an address: an invalid URL text, or a
// malformed or unsupported URL at the transport.
CORE_EXPORT bool isUnusableAddressError(const fnd::Error& error);

// What a toast shows for an error: for a request without a usable address
// (no configuration yet) a plain "not available yet"; else the system's localized description of a
// transport error (URL-loading domain) or of any error that carries one (HTTP
// status, decoding), else the domain, which carries the server's message.
CORE_EXPORT std::string errorToastText(const fnd::Error& error);

} // namespace drovo
