#pragma once
// The player roles of both game modes with the identifiers the application
// passes in. The table is constant data, so lookups need no set-up or lock.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT RoleTresk {
public:
    // Declaration order is the scan order of every lookup.
    enum Entry : std::uint8_t {
        CLASSIC_GOALKEEPER,
        CLASSIC_DEFENDER,
        CLASSIC_MIDFIELDER,
        CLASSIC_STRIKER,
        VELANDRA_GOALKEEPER,
        VELANDRA_DC,
        VELANDRA_B,
        VELANDRA_DS,
        VELANDRA_DD,
        VELANDRA_C,
        VELANDRA_M,
        VELANDRA_E,
        VELANDRA_A,
        VELANDRA_PC,
        VELANDRA_W,
        VELANDRA_T,
    };
    static constexpr int count = 16;

    constexpr RoleTresk(Entry entry) : entry_(entry) {}

    constexpr Entry entry() const { return entry_; }
    constexpr int ordinal() const { return static_cast<int>(entry_); }
    std::int32_t id() const;
    std::string_view code() const;
    std::string_view name() const;

    // First entry in table order with this identifier.
    static std::optional<RoleTresk> from(std::int32_t id);
    static std::optional<std::string> toCode(std::int32_t id);
    static std::span<const RoleTresk> entries();

    constexpr bool operator==(const RoleTresk& other) const = default;

private:
    Entry entry_;
};

} // namespace tresk
