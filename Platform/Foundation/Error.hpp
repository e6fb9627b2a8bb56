#pragma once
// The one error type of the system: a text domain, an integer code and a
// user-information map with text keys.
#include <string>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd {

class FOUNDATION_EXPORT Error {
public:
    using UserInfo = Value::Object;

    static constexpr const char* localizedDescriptionKey = "NSLocalizedDescription";
    // URL-loading domain of transport failures.
    static constexpr const char* urlErrorDomain = "NSURLErrorDomain";

    Error() = default;
    Error(std::string domain, long code, UserInfo userInfo = {})
        : domain_(std::move(domain)), code_(code), userInfo_(std::move(userInfo)) {}

    const std::string& domain() const { return domain_; }
    long code() const { return code_; }
    const UserInfo& userInfo() const { return userInfo_; }
    UserInfo& userInfo() { return userInfo_; }

    // The "NSLocalizedDescription" entry when present, otherwise the generic
    // text the platform forms from domain and code.
    std::string localizedDescription() const;

    bool operator==(const Error& other) const = default;

private:
    std::string domain_;
    long code_ = 0;
    UserInfo userInfo_;
};

} // namespace fnd
