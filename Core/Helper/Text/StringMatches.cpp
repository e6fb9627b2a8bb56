#include "Core/Helper/Text/StringMatches.hpp"

#include <array>
#include <optional>

namespace drovo {

namespace {

using ByteSet = std::array<bool, 256>;

// A bracketed class of single bytes and ranges ("[a-z0-9._-]"); a "-" first
// or last stands for itself. Anything else is no class this reader knows.
std::optional<ByteSet> parseClass(std::string_view text) {
    if (text.size() < 3 || text.front() != '[' || text.back() != ']') return std::nullopt;
    const std::string_view body = text.substr(1, text.size() - 2);
    if (body.front() == '^') return std::nullopt;
    ByteSet set{};
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto c = static_cast<unsigned char>(body[i]);
        if (c == '\\' || c == '[' || c == ']') return std::nullopt;
        if (i + 2 < body.size() && body[i + 1] == '-') {
            const auto last = static_cast<unsigned char>(body[i + 2]);
            if (last < c || last == '\\' || last == '[' || last == ']') return std::nullopt;
            for (unsigned v = c; v <= last; ++v) set[v] = true;
            i += 2;
        } else {
            set[c] = true;
        }
    }
    return set;
}

bool allIn(std::string_view text, bool (*belongs)(unsigned char)) {
    for (char c : text)
        if (!belongs(static_cast<unsigned char>(c))) return false;
    return true;
}

bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isLetterOrDigit(unsigned char c) { return isLetter(c) || (c >= '0' && c <= '9'); }
bool isMailNameCharacter(unsigned char c) {
    return isLetterOrDigit(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool isMailDomainCharacter(unsigned char c) { return isLetterOrDigit(c) || c == '.' || c == '-'; }

} // namespace

bool matches(std::string_view text, std::string_view characterClass, std::size_t minLength, std::size_t maxLength) {
    if (minLength > maxLength || text.size() < minLength || text.size() > maxLength) return false;
    // A class that is no class matches nothing.
    const auto set = parseClass(characterClass);
    if (!set) return false;
    for (char c : text)
        if (!(*set)[static_cast<unsigned char>(c)]) return false;
    return true;
}

bool isUsernameFormat(std::string_view text, std::size_t minLength, std::size_t maxLength) {
    return matches(text, "[a-zA-Z0-9._-]", minLength, maxLength);
}

bool isEmailFormat(std::string_view text) {
    if (text.size() > maxEmailLength) return false;
    // The name holds no "@", so the first one ends it.
    const auto at = text.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    if (!allIn(text.substr(0, at), isMailNameCharacter)) return false;
    const auto domain = text.substr(at + 1);
    if (!allIn(domain, isMailDomainCharacter)) return false;
    // The ending has no dot, so it follows the domain's last one.
    const auto dot = domain.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const auto ending = domain.substr(dot + 1);
    return ending.size() >= 2 && allIn(ending, isLetter);
}

} // namespace drovo
