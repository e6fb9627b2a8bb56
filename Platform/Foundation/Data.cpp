/*
 * Copies bytes between text and byte vectors, embedded zeros included, and writes bytes as
 * hexadecimal.
 */
#include "Platform/Foundation/Data.hpp"

namespace fnd {

Data dataFromString(std::string_view text) { return Data(text.begin(), text.end()); }

std::string stringFromData(const Data& data) { return std::string(data.begin(), data.end()); }

std::string hexString(const Data& data) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (auto b : data) {
        // The high half goes first: 0x2f gives "2", then "f".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

} // namespace fnd
