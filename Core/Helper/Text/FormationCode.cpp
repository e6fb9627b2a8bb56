#include "Core/Helper/Text/FormationCode.hpp"

#include <cstdint>

namespace drovo {

namespace {

// The byte length of the UTF-8 sequence starting at `at` and the number of
// UTF-16 code units its character takes; a malformed byte counts as one
// character of one unit.
struct FormationCodeCharacter {
    std::size_t bytes = 1;
    int units = 1;
};

FormationCodeCharacter formationCodeCharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC2 && lead < 0xE0) length = 2;
    if (length == 1 || at + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return {};
    return {length, length == 4 ? 2 : 1};
}

} // namespace

std::string dashedModule(std::string_view code) {
    std::string dashed;
    dashed.reserve(code.size() * 2);
    for (std::size_t at = 0; at < code.size();) {
        const auto character = formationCodeCharacterAt(code, at);
        if (at > 0) dashed += '-';
        dashed.append(code.substr(at, character.bytes));
        at += character.bytes;
    }
    return dashed;
}

std::optional<int> formationDigit(std::string_view code, int position) {
    if (position < 0) return std::nullopt;
    int unit = 0;
    for (std::size_t at = 0; at < code.size();) {
        const auto character = formationCodeCharacterAt(code, at);
        if (position < unit + character.units) {
            // A position inside a surrogate pair is no digit either.
            const char c = code[at];
            if (character.bytes == 1 && c >= '0' && c <= '9') return c - '0';
            return std::nullopt;
        }
        unit += character.units;
        at += character.bytes;
    }
    return std::nullopt;
}

} // namespace drovo
