#pragma once
// Raw bytes of request and response bodies: the system's one byte type.
#include <string>
#include <string_view>

#include "Platform/Foundation/Data.hpp"

namespace http {

using Bytes = fnd::Data;

inline Bytes toBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string toString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace http
