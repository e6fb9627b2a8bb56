#pragma once
// Text forms of lists as they appear in record descriptions and log lines:
// "[", the elements separated by ", ", "]".
#include <cstdint>
#include <string>
#include <vector>

namespace tresk::detail {

template <class Range, class TextOf>
std::string listText(const Range& range, TextOf textOf) {
    std::string text = "[";
    bool first = true;
    for (const auto& element : range) {
        if (!first) text += ", ";
        first = false;
        text += textOf(element);
    }
    text += "]";
    return text;
}

inline std::string intListText(const std::vector<std::int32_t>& values) {
    return listText(values, [](std::int32_t v) { return std::to_string(v); });
}

inline std::string stringListText(const std::vector<std::string>& values) {
    return listText(values, [](const std::string& v) { return v; });
}

} // namespace tresk::detail
