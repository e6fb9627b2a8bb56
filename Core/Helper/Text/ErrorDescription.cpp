#include "Core/Helper/Text/ErrorDescription.hpp"

#include "Core/Helper/Text/CredentialMask.hpp"

namespace drovo {

std::string errorDescription(const fnd::Error& error) {
    auto info = CredentialMask::userInfo(error.userInfo());
    std::string out = "Error Domain=" + CredentialMask::text(error.domain()) + " Code=" + std::to_string(error.code()) + " \"";
    auto localized = info.find(fnd::Error::localizedDescriptionKey);
    if (localized != info.end() && localized->second.asString()) out += CredentialMask::text(*localized->second.asString());
    else out += "(null)";
    out += "\"";
    if (!info.empty()) {
        out += " UserInfo={";
        bool first = true;
        for (const auto& [key, value] : info) {
            if (!first) out += ", ";
            first = false;
            out += key + "=" + (value.asString() ? *value.asString() : value.dump());
        }
        out += "}";
    }
    return out;
}

bool isUnusableAddressError(const fnd::Error& error) {
    if (error.domain().rfind(invalidURLPrefix, 0) == 0) return true;
    // The platform's "bad URL" and "unsupported URL" codes.
    return error.domain() == fnd::Error::urlErrorDomain && (error.code() == -1000 || error.code() == -1002);
}

std::string errorToastText(const fnd::Error& error) {
    // The platform's errors (transport, HTTP status, decoding) carry words for a
    // person, which a toast shows; a server's refusal carries its message as
    // the domain and no words of its own.
    if (isUnusableAddressError(error)) return unusableAddressText;
    if (error.domain() == fnd::Error::urlErrorDomain) return error.localizedDescription();
    const auto& info = error.userInfo();
    if (auto it = info.find(fnd::Error::localizedDescriptionKey); it != info.end() && it->second.asString())
        return *it->second.asString();
    return error.domain();
}

} // namespace drovo
