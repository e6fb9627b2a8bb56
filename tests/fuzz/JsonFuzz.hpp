#pragma once
// JSON texts from the back-ends: any text parses to a value or fails with
// the parser's one error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/Foundation/JsonParser.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzJson(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = fnd::json::parse(text);
    if (parsed.isSuccess()) return;
    check(parsed.error().domain() == "NSCocoaErrorDomain" && parsed.error().code() == 3840,
          "text that is not JSON fails with the parser's error");
    check(!parsed.error().localizedDescription().empty(), "the parser's error says what is wrong");
}

} // namespace drovo::fuzz
