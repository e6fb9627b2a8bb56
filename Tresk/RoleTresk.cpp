/*
 * Keeps the role data in a constant table indexed by the enum value. Going from a role to its data
 * is a direct index, while going from an identifier to a role is a linear scan, since identifiers
 * do not follow the table order.
 */
#include "Tresk/RoleTresk.hpp"

#include <array>

namespace tresk {

namespace role_tresk_detail {

struct RoleRow {
    std::string_view name;
    std::int32_t id;
    std::string_view code;
};

// Rows must stand in the order of the enum: VELANDRA_B has value 6 and so reads row 6, identifier
// 19. A forgotten row would still compile and leave an empty one at the end. Codes are not unique:
// "C" belongs to identifiers 3 and 12.
constexpr std::array<RoleRow, RoleTresk::count> kRows{{
    {"CLASSIC_GOALKEEPER", 1, "P"},
    {"CLASSIC_DEFENDER", 2, "D"},
    {"CLASSIC_MIDFIELDER", 3, "C"},
    {"CLASSIC_STRIKER", 4, "A"},
    {"VELANDRA_GOALKEEPER", 6, "Por"},
    {"VELANDRA_DC", 9, "Dc"},
    {"VELANDRA_B", 19, "B"},
    {"VELANDRA_DS", 8, "Ds"},
    {"VELANDRA_DD", 7, "Dd"},
    {"VELANDRA_C", 12, "C"},
    {"VELANDRA_M", 11, "M"},
    {"VELANDRA_E", 10, "E"},
    {"VELANDRA_A", 15, "A"},
    {"VELANDRA_PC", 16, "Pc"},
    {"VELANDRA_W", 14, "W"},
    {"VELANDRA_T", 13, "T"},
}};

// Ready-made role objects in enum order, which from() scans and entries() exposes.
constexpr std::array<RoleTresk, RoleTresk::count> kEntries{
    RoleTresk::CLASSIC_GOALKEEPER,  RoleTresk::CLASSIC_DEFENDER, RoleTresk::CLASSIC_MIDFIELDER, RoleTresk::CLASSIC_STRIKER,
    RoleTresk::VELANDRA_GOALKEEPER, RoleTresk::VELANDRA_DC,      RoleTresk::VELANDRA_B,         RoleTresk::VELANDRA_DS,
    RoleTresk::VELANDRA_DD,         RoleTresk::VELANDRA_C,       RoleTresk::VELANDRA_M,         RoleTresk::VELANDRA_E,
    RoleTresk::VELANDRA_A,          RoleTresk::VELANDRA_PC,      RoleTresk::VELANDRA_W,         RoleTresk::VELANDRA_T,
};

} // namespace role_tresk_detail

std::int32_t RoleTresk::id() const { return role_tresk_detail::kRows[entry_].id; }
std::string_view RoleTresk::code() const { return role_tresk_detail::kRows[entry_].code; }
std::string_view RoleTresk::name() const { return role_tresk_detail::kRows[entry_].name; }

std::optional<RoleTresk> RoleTresk::from(std::int32_t id) {
    using namespace role_tresk_detail;
    for (const RoleTresk& role : kEntries) {
        if (role.id() == id) return role;
    }
    // Identifiers outside the table, such as 5, give an empty result.
    return std::nullopt;
}

std::optional<std::string> RoleTresk::toCode(std::int32_t id) {
    if (auto role = from(id)) return std::string(role->code());
    return std::nullopt;
}

// The view refers to static constant data, so it stays valid after the call.
std::span<const RoleTresk> RoleTresk::entries() { return role_tresk_detail::kEntries; }

} // namespace tresk
