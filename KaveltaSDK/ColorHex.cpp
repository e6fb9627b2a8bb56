#include "KaveltaSDK/ColorHex.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace kavelta {

namespace {
// Bytes of multi-byte UTF-8 characters count as letters (they are never trimmed).
bool colorHexIsAlphanumeric(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

int colorHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::size_t colorHexCharacters(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

ui::Color colorFromHex(std::string_view hex) {
    std::size_t begin = 0, end = hex.size();
    while (begin < end && !colorHexIsAlphanumeric(static_cast<unsigned char>(hex[begin]))) ++begin;
    while (end > begin && !colorHexIsAlphanumeric(static_cast<unsigned char>(hex[end - 1]))) --end;
    std::string_view trimmed = hex.substr(begin, end - begin);

    std::string_view digits = trimmed;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') && colorHexDigit(digits[2]) >= 0)
        digits.remove_prefix(2);
    std::uint64_t value = 0;
    for (char c : digits) {
        int d = colorHexDigit(c);
        if (d < 0) break;
        value = value > (UINT64_MAX >> 4) ? UINT64_MAX : (value << 4) | static_cast<unsigned>(d);
    }

    std::uint64_t a = 255, r = 0, g = 0, b = 0;
    switch (colorHexCharacters(trimmed)) {
    case 3:
        r = ((value >> 8) & 0xF) * 17;
        g = ((value >> 4) & 0xF) * 17;
        b = (value & 0xF) * 17;
        break;
    case 6:
        r = (value >> 16) & 0xFF;
        g = (value >> 8) & 0xFF;
        b = value & 0xFF;
        break;
    case 8:
        a = (value >> 24) & 0xFF;
        r = (value >> 16) & 0xFF;
        g = (value >> 8) & 0xFF;
        b = value & 0xFF;
        break;
    default: break;
    }
    return ui::Color(r / 255.0, g / 255.0, b / 255.0, a / 255.0);
}

std::string toHex(const ui::Color& color) {
    auto components = color.components();
    if (components.size() < 3) return "0xFF000000";
    long r = std::lround(components[0] * 255), g = std::lround(components[1] * 255), b = std::lround(components[2] * 255);
    char text[64];
    std::snprintf(text, sizeof text, "0xFF%02lX%02lX%02lX", static_cast<unsigned long>(r), static_cast<unsigned long>(g),
                  static_cast<unsigned long>(b));
    return text;
}

} // namespace kavelta
