/*
 * Looks up configured addresses and writes numbers into their placeholders.
 */
#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"

#include "Core/Manager/ConfigurationValues.hpp"

namespace drovo {

std::string ConfiguredAddress::value(ConfigurationKey key) { return ConfigurationValues::shared().string(key); }

std::string ConfiguredAddress::filling(std::string text, std::string_view placeholder, std::int64_t number) {
    // An empty text is found at every position, so the loop would never end.
    if (placeholder.empty()) return text;
    const std::string digits = std::to_string(number);
    // Resuming past the digits keeps a placeholder such as "1" from matching its own replacement.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + digits.size()))
        text.replace(at, placeholder.size(), digits);
    return text;
}

} // namespace drovo
