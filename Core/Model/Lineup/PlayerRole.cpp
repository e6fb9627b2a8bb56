/*
 * Answers every question about a role from one table row: its code, display name, badge colour and
 * number. A role reaches its row by its enum value, and a code reaches its role by a scan, on
 * which the parsing of role lists is built. The role lists and the display order are separate
 * constants, created on first use and returned by reference, so a new role has to be added to them
 * by hand as well as to the table.
 */
#include "Core/Model/Lineup/PlayerRole.hpp"

#include <algorithm>
#include <array>
#include <set>

namespace drovo {

namespace {
enum class RoleBadge { orange, green, blue, red, violet };

// The text views point at string literals, so they stay valid for the whole run and the table can
// be constexpr.
struct RoleRow {
    PlayerRole role;
    std::string_view raw;
    std::optional<std::string_view> displayName;
    RoleBadge badge;
    int identifier; // classic mode for C and A
};

// In declaration order: parsing walks it.
constexpr std::array<RoleRow, 17> roleTable{{
    {PlayerRole::P, "P", "Portiere", RoleBadge::orange, 1},
    {PlayerRole::Por, "Por", "Portiere", RoleBadge::orange, 6},
    {PlayerRole::D, "D", "Difensore", RoleBadge::green, 2},
    {PlayerRole::Ds, "Ds", "Difesore Sinistro", RoleBadge::green, 8},
    {PlayerRole::Dc, "Dc", std::nullopt, RoleBadge::green, 9},
    {PlayerRole::Dd, "Dd", "Difensore Destro", RoleBadge::green, 7},
    {PlayerRole::B, "B", "Braccetto", RoleBadge::green, 19},
    {PlayerRole::C, "C", "Centrocampista", RoleBadge::blue, 3},
    {PlayerRole::Cs, "Cs", "Centrocampista Sinistro", RoleBadge::blue, 101},
    {PlayerRole::Cc, "Cc", std::nullopt, RoleBadge::blue, 102},
    {PlayerRole::Cd, "Cd", "Centrocampista Destro", RoleBadge::blue, 103},
    {PlayerRole::M, "M", "Mediano", RoleBadge::blue, 11},
    {PlayerRole::E, "E", "Esterno", RoleBadge::blue, 10},
    {PlayerRole::A, "A", "Attacante", RoleBadge::red, 4},
    {PlayerRole::W, "W", "Ala", RoleBadge::violet, 14},
    {PlayerRole::Pc, "Pc", "Punta Centrale", RoleBadge::red, 16},
    {PlayerRole::T, "T", "Trequartista", RoleBadge::violet, 13},
}};

// Relies on row n holding the role whose enum value is n, for example Dc at 4. A role inserted in
// the enum but not at the same place in the table would shift the answers for those after it.
const RoleRow& roleRow(PlayerRole role) { return roleTable[static_cast<std::size_t>(role)]; }
} // namespace

std::string toRaw(PlayerRole role) { return std::string(roleRow(role).raw); }

std::optional<PlayerRole> playerRoleFromRaw(std::string_view raw) {
    for (const auto& row : roleTable)
        if (row.raw == raw) return row.role;
    return std::nullopt;
}

bool fromRaw(const std::string& raw, PlayerRole& out) {
    auto role = playerRoleFromRaw(raw);
    if (role) out = *role;
    return role.has_value();
}

// Cuts the text at each ";" and keeps the pieces that are role codes: "Dc;x;B" gives Dc and B,
// while the second piece of "Dc; B" is dropped because of its leading space.
std::vector<PlayerRole> playerRoleList(std::string_view text) {
    std::vector<PlayerRole> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        auto end = text.find(';', start);
        auto piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (auto role = playerRoleFromRaw(piece)) out.push_back(*role);
        if (end == std::string_view::npos) break;
        // After a trailing ";" start equals the text's length, which substr still accepts; the
        // last piece is then empty, matches no role and ends the loop.
        start = end + 1;
    }
    return out;
}

ui::Color color(PlayerRole role) {
    switch (roleRow(role).badge) {
    case RoleBadge::orange: return {248 / 255.0, 171 / 255.0, 17 / 255.0};
    case RoleBadge::green: {
        auto green = ui::Color::named("greenAppleTwo");
        // The asset's light value is passed twice, so its dark variant is not used here.
        return {green.light(), green.light(), green.name()};
    }
    case RoleBadge::blue: return {17 / 255.0, 105 / 255.0, 247 / 255.0};
    case RoleBadge::red: return {242 / 255.0, 26 / 255.0, 60 / 255.0};
    case RoleBadge::violet: return {188 / 255.0, 55 / 255.0, 255 / 255.0};
    }
    // Reached only if a badge had a value outside the enumeration, since each case above returns.
    return {};
}

std::optional<std::string> displayName(PlayerRole role) {
    const auto& name = roleRow(role).displayName;
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

int roleIdentifier(PlayerRole role, LeagueType leagueType) {
    // Only C and A are overridden. Other roles get their row's number in either mode, so P gives 1
    // even for a Velandra league.
    if (leagueType == LeagueType::velandra) {
        if (role == PlayerRole::C) return 12;
        if (role == PlayerRole::A) return 15;
    }
    return roleRow(role).identifier;
}

const std::vector<PlayerRole>& classicRoles() {
    static const std::vector<PlayerRole> roles{PlayerRole::P, PlayerRole::D, PlayerRole::C, PlayerRole::A};
    return roles;
}

const std::vector<PlayerRole>& velandraRoles() {
    static const std::vector<PlayerRole> roles{PlayerRole::Por, PlayerRole::Dc, PlayerRole::B, PlayerRole::Dd,
                                               PlayerRole::Ds,  PlayerRole::E,  PlayerRole::M, PlayerRole::C,
                                               PlayerRole::W,   PlayerRole::T,  PlayerRole::A, PlayerRole::Pc};
    return roles;
}

const std::map<PlayerRole, int>& velandraOrder() {
    // P, D, Cs, Cc and Cd have no rank. The map is const, so a lookup of one of them through at()
    // throws, and find() returns end().
    static const std::map<PlayerRole, int> order{
        {PlayerRole::Por, 0}, {PlayerRole::Dc, 1}, {PlayerRole::B, 2},  {PlayerRole::Dd, 3},
        {PlayerRole::Ds, 4},  {PlayerRole::E, 5},  {PlayerRole::M, 6},  {PlayerRole::C, 7},
        {PlayerRole::T, 8},   {PlayerRole::W, 9},  {PlayerRole::A, 10}, {PlayerRole::Pc, 11},
    };
    return order;
}

bool sharesRole(const std::vector<PlayerRole>& roles, const std::vector<PlayerRole>& other) {
    // The set makes each lookup logarithmic and absorbs duplicates; the order of either list has
    // no effect on the answer.
    std::set<PlayerRole> mine(roles.begin(), roles.end());
    return std::any_of(other.begin(), other.end(), [&mine](PlayerRole r) { return mine.count(r) != 0; });
}

std::string accessibleDescription(const std::vector<PlayerRole>& roles) {
    std::string out;
    for (auto role : roles) {
        // A role without a display name still adds its full stop, so Dc followed by B reads
        // ".Braccetto.".
        out += displayName(role).value_or("");
        out += '.';
    }
    return out;
}

} // namespace drovo
