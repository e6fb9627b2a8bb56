#pragma once
// Base64 in the standard alphabet ("+", "/") and the URL-safe one ("-", "_").
#include <optional>
#include <string>
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Data.hpp"

namespace fnd {

class FOUNDATION_EXPORT Base64 {
public:
    enum class Alphabet { standard, urlSafe };

    // Standard encoding is always padded with "="; URL-safe encoding has no
    // padding unless asked for.
    static std::string encode(const Data& data, Alphabet alphabet = Alphabet::standard, bool pad = true);
    static std::string encode(std::string_view bytes, Alphabet alphabet = Alphabet::standard, bool pad = true);

    // Strict decoding: any character outside the alphabet fails (including
    // white space unless ignoreUnknownCharacters). The standard alphabet needs
    // the padding (length a multiple of four); the URL-safe alphabet accepts it
    // present or absent. Padding in the middle, or a dangling single
    // character, fails.
    static std::optional<Data> decode(std::string_view text, Alphabet alphabet = Alphabet::standard,
                                      bool ignoreUnknownCharacters = false);
};

} // namespace fnd
