#pragma once
// Percent-encoding of URL parts (RFC 3986) with the platform's sets of
// characters allowed in each part.
#include <optional>
#include <string>
#include <string_view>

#include "FoundationExport.hpp"

namespace fnd {

class FOUNDATION_EXPORT PercentEncoding {
public:
    // Letters, digits and "-._~" are in every set; each set adds its part's delimiters.
    enum class Allowed {
        user,      // !$&'()*+,;=
        password,  // !$&'()*+,;=
        host,      // !$&'()*+,:;=[]
        path,      // !$&'()*+,/:=@   (no ";")
        query,     // !$&'()*+,/:;=?@
        fragment,  // !$&'()*+,/:;=?@
        queryItem, // the query set without "&", "=", "+" and "?": one name or value of a query
        unreserved // letters, digits and "-._~" only
    };

    static bool isAllowed(unsigned char c, Allowed set);
    // Every byte outside the set becomes %XX (upper-case hex). None when the text is not valid UTF-8.
    static std::optional<std::string> encode(std::string_view text, Allowed set);
    // None when a "%" is not followed by two hexadecimal digits or the result is not valid UTF-8.
    static std::optional<std::string> decode(std::string_view text);
    static bool isValidUtf8(std::string_view text);
};

} // namespace fnd
