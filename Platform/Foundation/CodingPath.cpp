#include "Platform/Foundation/CodingPath.hpp"

namespace fnd::json {

// Joins the parts in order, with a dot before a key unless the text is still empty: "[2].id", not
// ".[2].id".
std::string CodingPath::text() const {
    std::string out;
    for (const auto& part : parts_) {
        if (part.isIndex) {
            out += '[';
            out += std::to_string(part.index);
            out += ']';
        } else {
            if (!out.empty()) out += '.';
            out += part.key;
        }
    }
    return out;
}

} // namespace fnd::json
