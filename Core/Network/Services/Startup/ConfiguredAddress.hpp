#pragma once
// Addresses the server configuration gives whole, some with placeholders that
// a request fills in.
#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Manager/ConfigurationKey.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ConfiguredAddress {
public:
    ConfiguredAddress() = delete;
    // The configured text, "" when the server sent none.
    static std::string value(ConfigurationKey key);
    // Every occurrence of the placeholder replaced by the number in decimal digits.
    static std::string filling(std::string text, std::string_view placeholder, std::int64_t number);
};

} // namespace drovo
