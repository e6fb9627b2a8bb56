/*
 * Builds a counted regular expression from the class and the bounds and applies it to the whole
 * text.
 */
#include "Core/Helper/StringMatches.hpp"

#include <regex>
#include <string>

namespace drovo {

bool matches(std::string_view text, std::string_view characterClass, std::size_t minLength, std::size_t maxLength) {
    // Bounds of 5 and 3 stop here, before a pattern such as [a-z]{5,3} is built.
    if (minLength > maxLength) return false;
    const std::string pattern = std::string(characterClass) + "{" + std::to_string(minLength) + "," +
                                std::to_string(maxLength) + "}";
    try {
        const std::regex expression(pattern);
        return std::regex_match(text.begin(), text.end(), expression);
    } catch (const std::regex_error&) {
        // A class that is no regular expression matches nothing.
        return false;
    }
}

bool isUsernameFormat(std::string_view text, std::size_t minLength, std::size_t maxLength) {
    // The hyphen stands last, so it is a literal and opens no range.
    return matches(text, "[a-zA-Z0-9._-]", minLength, maxLength);
}

} // namespace drovo
