/*
 * Hashes UTF-8 text over its UTF-16 units with h = h * 31 + unit, the rule of Java's
 * String.hashCode: "ab" gives 97 * 31 + 98 = 3105.
 */
#include "Tresk/HashCode.hpp"

namespace tresk::detail {

std::int32_t stringHash(std::string_view text) {
    // Unsigned, so that overflow wraps instead of being undefined.
    std::uint32_t h = 0;
    auto unit = [&h](std::uint32_t u) { h = h * 31u + u; };
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b0 = bytes[i];
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (b0 < 0x80) {
            len = 1;
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            len = 2;
            cp = b0 & 0x1Fu;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3;
            cp = b0 & 0x0Fu;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4;
            cp = b0 & 0x07u;
        }
        bool valid = len > 0 && i + len <= n;
        for (std::size_t k = 1; valid && k < len; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
            else cp = (cp << 6) | (bytes[i + k] & 0x3Fu);
        }
        // A malformed or cut-off sequence counts its first byte as one unit and resumes at the
        // next byte, so the loop always advances.
        if (!valid) {
            unit(b0);
            ++i;
            continue;
        }
        // Becomes a surrogate pair: 0x1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800u + (cp >> 10));
            unit(0xDC00u + (cp & 0x3FFu));
        } else {
            unit(cp);
        }
        i += len;
    }
    return static_cast<std::int32_t>(h);
}

} // namespace tresk::detail
