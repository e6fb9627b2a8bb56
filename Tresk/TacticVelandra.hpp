#pragma once
// The eleven formations of the Velandra mode with the roles allowed in each of
// their ten outfield positions (the goalkeeper is not listed).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Tresk/RoleTresk.hpp"
#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT TacticVelandra {
public:
    // Declaration order is the scan order of lookups and of every iteration.
    enum Entry : std::uint8_t { _343, _3412, _3421, _352, _3511, _433, _4312, _442, _4141, _4411, _4231 };
    static constexpr int count = 11;
    static constexpr int positionCount = 10;

    using Position = std::vector<RoleTresk>;

    constexpr TacticVelandra(Entry entry) : entry_(entry) {}

    constexpr Entry entry() const { return entry_; }
    constexpr int ordinal() const { return static_cast<int>(entry_); }
    std::string_view name() const;
    std::string_view code() const;
    // Ten positions in order; position k is line-up place k + 1.
    const std::vector<Position>& slots() const;

    // Exact code match only: "3-4-3" or "343 " find nothing.
    static std::optional<TacticVelandra> from(std::string_view code);
    static std::span<const TacticVelandra> entries();

    constexpr bool operator==(const TacticVelandra& other) const = default;

private:
    Entry entry_;
};

} // namespace tresk
