#pragma once
// Keeps credentials out of log lines and crash reports: the values of
// credential header fields, request parameters and reply members are replaced
// by one fixed text that shows neither the value nor its length; names and all
// other content stay as they are.
#include <string>
#include <string_view>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

class CORE_EXPORT CredentialMask {
public:
    static constexpr const char* maskText = "<masked>";

    // "app_key", "user_token", "lega_token", "Authorization" (header names compare without case).
    static bool isCredentialHeader(std::string_view name);
    // Request parameters and body members: "code", "codice", and any name
    // containing "password", "token", "jwt", "passphrase" or "parola" in any case.
    static bool isCredentialParameter(std::string_view name);
    // Reply members: any name containing "password", "token", "jwt",
    // "passphrase" or "parola" in any case ("token", "sendbirdToken", "tokenJWT").
    static bool isCredentialReplyMember(std::string_view name);

    // Header fields with the credential values masked.
    static fnd::Value::Object headers(fnd::Value::Object headers);
    // A URL text with the credential parameters of its query masked.
    static std::string url(std::string_view url);
    // A request body: a JSON document (members at any depth) or URL-encoded
    // parameters; other bodies are returned unchanged. A JSON text that does
    // not parse has its credential members' values masked as far as it goes.
    static std::string requestBody(std::string_view body);
    // Free text (an error's description): the query of every absolute URL in it masked.
    static std::string text(std::string_view text);
    // A reply body: a JSON document (members at any depth), a cut one as far as
    // it goes; other bodies are returned unchanged.
    static std::string replyBody(std::string_view body);

    // Error user information or a failure report: "Headers", "URL", "httpBody"
    // and "Data" by the rules above (a body may be text or an already parsed
    // JSON value); every other entry, at any depth, masked when its name is a
    // credential header name or contains "password", "token", "jwt",
    // "passphrase" or "parola".
    static fnd::Value::Object userInfo(fnd::Value::Object info);
};

} // namespace drovo
