#pragma once
// Whole-text pattern checks of the forms: a text matches when every
// character belongs to one character class and its length lies within the
// bounds. The class is written as in a regular expression ("[a-z0-9]").
// Every check here runs in one pass over the text, whatever its length.
#include <cstddef>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT bool matches(std::string_view text, std::string_view characterClass, std::size_t minLength, std::size_t maxLength);

// Usernames: letters A-Z and a-z, digits, ".", "_" and "-".
CORE_EXPORT bool isUsernameFormat(std::string_view text, std::size_t minLength, std::size_t maxLength);

// The longest address the mail system carries.
inline constexpr std::size_t maxEmailLength = 254;

// An e-mail address of the forms: a name of letters, digits and "._%+-", an
// "@", a domain of letters, digits, "." and "-" ending in a dot and two or
// more letters; at most maxEmailLength characters.
CORE_EXPORT bool isEmailFormat(std::string_view text);

} // namespace drovo
