#pragma once
// The errors the network layer makes and the helpers that read server errors
// back out of an error value.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

class CORE_EXPORT NetworkError {
public:
    NetworkError() = delete;

    static constexpr const char* responseWrapperErrorIdentifierKey = "responseWrapperErrorIdentifier";
    static constexpr const char* serverCodeKey = "code";
    static constexpr const char* dataReceptionDomain = "Errore nella ricezione dei dati";
    static constexpr const char* emptyBodyDomain = "Server Error";
    static constexpr const char* invalidURLPrefix = drovo::invalidURLPrefix;
    static constexpr const char* unusableAddressText = drovo::unusableAddressText;
    static constexpr const char* updatedProfileErrorNotification = "updatedProfileError";
    static constexpr const char* updatedProfileErrorCode = "LA22";

    // An envelope that failed without messages, or an empty list of records: code 404.
    static fnd::Error dataReception();
    // A reply without body: "Server Error", code 199.
    static fnd::Error emptyBody();
    // A URL text that does not parse: "URL not valid: " + the text, code 404.
    static fnd::Error invalidURL(const std::string& url);

    // The user information's text under the key; none when absent or not text.
    static std::optional<std::string> userInfoString(const fnd::Error& error, const std::string& key);
    // A request that could not be given an address: an invalid URL text, or a
    // malformed or unsupported URL at the transport.
    static bool isUnusableAddress(const fnd::Error& error);
    // Of the URL-loading domain and, unless the set is empty, with one of the codes.
    static bool isURLError(const fnd::Error& error, const std::set<long>& codes = {});
    // The server's error identifier of an envelope error.
    static std::optional<std::string> responseWrapperErrorIdentifier(const fnd::Error& error);
    // The markets error code.
    static std::optional<std::string> serverCode(const fnd::Error& error);
    // The main back-end's identifier of a session it does not hold (ended
    // there, or never opened).
    static constexpr const char* sessionRefusedIdentifier = "AU01";
    // What ends a session the main back-end refused: the composition installs
    // it. It runs on the queue that handles the reply, before the request's
    // completion is queued, with the user token the refused request carried
    // and the refusal (what that request's completion gets).
    static void setSessionRefusedHandler(std::function<void(const std::string& userToken, const fnd::Error& refusal)> handler);
    // Hands the request's user token to that handler when the main back-end's
    // envelope refused the session the request carried; nothing for a request
    // without one.
    static void reportSessionRefusedIfNeeded(const fnd::Error& error, const std::optional<std::string>& userToken);
    // Posts "updatedProfileError" (at once, to the default centre) when the
    // identifier, or else the markets code, is "LA22". At most once per call.
    static void postUpdatedProfileErrorIfNeeded(const fnd::Error& error);
};

} // namespace drovo
