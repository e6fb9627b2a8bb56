/*
 * Checks the length in bytes, then each byte against ASCII ranges, so an accented letter in UTF-8
 * is refused at its first byte.
 */
#include "Core/Helper/Text/LeagueNameFormat.hpp"

namespace drovo {

bool isValidLeagueNameText(std::string_view text, std::size_t min, std::size_t max) {
    if (text.size() < min || text.size() > max) return false;
    for (unsigned char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != ' ') return false;
    }
    return true;
}

} // namespace drovo
