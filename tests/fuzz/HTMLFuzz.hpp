#pragma once
// HTML texts from the back-ends (news, rules, sponsor pages) read as attributed text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/UI/HTMLText.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzHTML(const std::uint8_t* data, std::size_t size) {
    const std::string html(reinterpret_cast<const char*>(data), size);
    auto text = ui::HTMLText::attributedString(html);
    if (text.isSuccess()) return;
    check(text.error().domain() == std::string_view(ui::HTMLText::errorDomain), "an HTML error is of its domain");
}

} // namespace drovo::fuzz
