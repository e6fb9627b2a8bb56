/*
 * Makes two texts from one error: a full description with credentials masked, laid out like
 * Foundation's own, and a short one for toasts. The description reads the user info only from its
 * masked copy.
 */
#include "Core/Helper/ErrorDescription.hpp"

#include "Core/Helper/CredentialMask.hpp"

namespace drovo {

std::string errorDescription(const fnd::Error& error) {
    auto info = CredentialMask::userInfo(error.userInfo());
    std::string out = "Error Domain=" + CredentialMask::text(error.domain()) + " Code=" + std::to_string(error.code()) + " \"";
    // Without a localized text the quotes hold (null): domain "D", code 5 and no user info give
    // Error Domain=D Code=5 "(null)", provided the mask leaves "D" as it is.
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

std::string errorToastText(const fnd::Error& error) {
    // URL errors share one domain, which would tell the user nothing, so they show their localized
    // text. For other errors the domain itself serves as the message.
    return error.domain() == fnd::Error::urlErrorDomain ? error.localizedDescription() : error.domain();
}

} // namespace drovo
