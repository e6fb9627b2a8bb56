/*
 * Converts text to and from percent-encoded form one byte at a time, with a UTF-8 check guarding
 * both directions. encode validates its input first and then asks isAllowed about each byte;
 * decode can validate only its finished output, since one character may be spread over several
 * escapes.
 */
#include "Platform/Foundation/PercentEncoding.hpp"

#include <cstdint>
#include <cstring>

namespace fnd {

namespace {
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool PercentEncoding::isAllowed(unsigned char c, Allowed set) {
    if (isUnreserved(c)) return true;
    // strchr also finds the terminating zero of its string, so without this test a NUL byte would
    // count as allowed in each set.
    if (c == 0) return false;
    const char* extra = "";
    switch (set) {
    case Allowed::user:
    case Allowed::password: extra = "!$&'()*+,;="; break;
    case Allowed::host: extra = "!$&'()*+,:;=[]"; break;
    case Allowed::path: extra = "!$&'()*+,/:=@"; break;
    case Allowed::query:
    case Allowed::fragment: extra = "!$&'()*+,/:;=?@"; break;
    case Allowed::queryItem: extra = "!$'()*,/:;@"; break;
    case Allowed::unreserved: extra = ""; break;
    }
    return std::strchr(extra, static_cast<char>(c)) != nullptr;
}

// "%" is in no set, so it is always escaped and encoding twice is not neutral: a space gives
// "%20", then "%2520". A multi-byte character yields one escape per byte: U+00E9 becomes "%C3%A9".
std::optional<std::string> PercentEncoding::encode(std::string_view text, Allowed set) {
    if (!isValidUtf8(text)) return std::nullopt;
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (isAllowed(c, set)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0x0f]);
        }
    }
    return out;
}

std::optional<std::string> PercentEncoding::decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must exist: "%4" has size 2 and fails at i = 0, while "%41" has size 3 and
        // gives 4 << 4 | 1 = 65, "A". A "+" is copied as it is, not turned into a space.
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = hexValue(text[i + 1]);
        int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi << 4 | lo));
        i += 2;
    }
    if (!isValidUtf8(out)) return std::nullopt;
    return out;
}

bool PercentEncoding::isValidUtf8(std::string_view text) {
    std::size_t i = 0, n = text.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t len;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xe0) == 0xc0) {
            len = 2;
            cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            len = 3;
            cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            len = 4;
            cp = c & 0x07;
        } else return false;
        // A sequence cut off by the end of the text is invalid; this check also keeps the loop
        // below within bounds.
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xc0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (cc & 0x3f);
        }
        // No overlong forms, no surrogates, nothing above U+10FFFF.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;
        if ((cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) return false;
        i += len;
    }
    return true;
}

} // namespace fnd
