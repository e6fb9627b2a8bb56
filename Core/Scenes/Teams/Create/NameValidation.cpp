#include "Core/Scenes/Teams/Create/NameValidation.hpp"

namespace drovo {

bool isValidName(std::string_view text, std::size_t min, std::size_t max) {
    // Every allowed character is one byte, so bytes count characters; any
    // byte of a longer UTF-8 sequence is refused.
    if (text.size() < min || text.size() > max) return false;
    for (unsigned char c : text) {
        const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == ' ';
        if (!allowed) return false;
    }
    return true;
}

} // namespace drovo
