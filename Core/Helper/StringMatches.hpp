#pragma once
// Whole-text pattern checks of the forms: a text matches when every
// character belongs to one character class and its length lies within the
// bounds. The class is written as in a regular expression ("[a-z0-9]").
#include <cstddef>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT bool matches(std::string_view text, std::string_view characterClass, std::size_t minLength,
                         std::size_t maxLength);

// Usernames: letters A-Z and a-z, digits, ".", "_" and "-".
CORE_EXPORT bool isUsernameFormat(std::string_view text, std::size_t minLength, std::size_t maxLength);

} // namespace drovo
