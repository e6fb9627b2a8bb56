#pragma once
// A 128-bit universally unique identifier.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FoundationExport.hpp"

namespace fnd {

class FOUNDATION_EXPORT UUID {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // A new random (version 4) identifier.
    UUID();
    explicit UUID(const Bytes& bytes) : bytes_(bytes) {}
    // Reads the 8-4-4-4-12 hexadecimal form, either case; none for anything else.
    static std::optional<UUID> fromString(std::string_view text);

    // The 8-4-4-4-12 form in upper case.
    std::string uuidString() const;
    const Bytes& bytes() const { return bytes_; }

    auto operator<=>(const UUID&) const = default;
    bool operator==(const UUID&) const = default;

private:
    Bytes bytes_{};
};

} // namespace fnd
