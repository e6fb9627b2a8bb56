/*
 * Turns text into a colour in stages: trim and upper-case, drop the "#", check the length, scan
 * the digits, split the value into channels. Later stages rely on the earlier ones, as the scanner
 * knows only upper-case digits and prefix.
 */
#include "Core/View/Components/Style/ColorHex.hpp"

#include <cstdint>
#include <string>

#include "Core/View/Components/Style/AttributedTextBuilders.hpp"

namespace drovo {

namespace {
// Code points of a UTF-8 text (a broken byte counts as one).
std::size_t hexTextCodePointCount(const std::string& text) {
    // Continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once.
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string trimmedUpperHexText(std::string_view hex) {
    ui::AttributedString text{std::string(hex)};
    trimmingCharacters(text, isWhitespaceOrNewline);
    std::string out = std::move(text.string);
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

int hexColorDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The scanner's reading: an optional "0X" prefix, then the leading hex digits.
std::uint32_t scanLeadingHex(const std::string& text) {
    std::size_t at = 0;
    // The prefix is skipped only when a digit follows: "0X12AB" reads 0x12AB, while "0XZZZZ" stops
    // at the X and gives 0.
    if (text.size() > 2 && text[0] == '0' && text[1] == 'X' && hexColorDigitValue(text[2]) >= 0) at = 2;
    std::uint32_t value = 0;
    for (; at < text.size(); ++at) {
        int digit = hexColorDigitValue(text[at]);
        if (digit < 0) break;
        // "12G456" stops at G with 0x12, giving only a faint blue. Six characters fill at most 24
        // bits, so the value cannot overflow.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}
} // namespace

ui::Color colorFromHex(std::string_view hex, double alpha) {
    std::string text = trimmedUpperHexText(hex);
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    if (hexTextCodePointCount(text) != 6) text = "FFFFFF";
    std::uint32_t value = scanLeadingHex(text);
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha};
}

} // namespace drovo
