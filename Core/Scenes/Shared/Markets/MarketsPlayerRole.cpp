/*
 * Converts player codes to markets roles and gives those roles their colours, abbreviations and
 * descriptions. Two constant tables feed the text and colour functions, which look up assets and
 * localized strings at each call. The conversions come in a classic and a Velandra reading, the
 * first falling back on the second. The two order lists at the end fix the sequence of roles, and
 * player sorting takes its Velandra ranks from there.
 */
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {

namespace {

struct Keys {
    MarketsPlayerRole role;
    const char* plural;
    const char* singular;
};

// Descriptions exist for these six roles alone. The maps built from here have no entry for the
// others, Dc for one, so a lookup must allow for a missing role.
constexpr Keys keys[] = {
    {MarketsPlayerRole::Portiere, "markets.goalkeepers_role_description", "markets.goalkeeper_role_description"},
    {MarketsPlayerRole::Difensore, "markets.defenders_role_description", "markets.defender_role_description"},
    {MarketsPlayerRole::Centrocampista, "markets.midfielders_role_description", "markets.midfielder_role_description"},
    {MarketsPlayerRole::Attaccante, "markets.strikers_role_description", "markets.striker_role_description"},
    {MarketsPlayerRole::Por, "markets.velandra.goalkeepers_role_description", "markets.velandra.goalkeeper_role_description"},
    {MarketsPlayerRole::MOV, "markets.velandra.movements_role_description", "markets.velandra.movement_role_description"},
};

// `pick` chooses the plural or the singular key of a row, so both maps share this loop.
template <typename Pick>
std::map<MarketsPlayerRole, std::string> table(Pick pick) {
    const auto& texts = fnd::LocalizationTable::main();
    std::map<MarketsPlayerRole, std::string> out;
    for (const auto& k : keys) out.emplace(k.role, texts.text(pick(k)));
    return out;
}

// `color` is the name of a colour asset, not a colour value.
struct MarketsRoleRow {
    MarketsPlayerRole role;
    const char* color;
    const char* labelKey;
};

// Several Velandra roles share a colour: Dd, Ds, Dc and B use "D", while W and T use "W". A role
// added to the enum needs a row here, or it shows black with "-" and is absent from both maps.
constexpr MarketsRoleRow marketsRoleRows[] = {
    {MarketsPlayerRole::Portiere, "P", "markets.goalkeepers_role_abbreviation"},
    {MarketsPlayerRole::Difensore, "D", "markets.defenders_role_abbreviation"},
    {MarketsPlayerRole::Centrocampista, "C", "markets.midfielders_role_abbreviation"},
    {MarketsPlayerRole::Attaccante, "A", "markets.strikers_role_abbreviation"},
    {MarketsPlayerRole::Por, "P", "markets.velandra.goalkeepers_role_abbreviation"},
    {MarketsPlayerRole::Dd, "D", "markets.velandra.Dd_role_abbreviation"},
    {MarketsPlayerRole::Ds, "D", "markets.velandra.Ds_role_abbreviation"},
    {MarketsPlayerRole::Dc, "D", "markets.velandra.Dc_role_abbreviation"},
    {MarketsPlayerRole::B, "D", "markets.velandra.B_role_abbreviation"},
    {MarketsPlayerRole::E, "C", "markets.velandra.E_role_abbreviation"},
    {MarketsPlayerRole::M, "C", "markets.velandra.M_role_abbreviation"},
    {MarketsPlayerRole::C, "C", "markets.velandra.C_role_abbreviation"},
    {MarketsPlayerRole::W, "W", "markets.velandra.W_role_abbreviation"},
    {MarketsPlayerRole::T, "W", "markets.velandra.T_role_abbreviation"},
    {MarketsPlayerRole::A, "A", "markets.velandra.A_role_abbreviation"},
    {MarketsPlayerRole::Pc, "A", "markets.velandra.Pc_role_abbreviation"},
    {MarketsPlayerRole::MOV, "MOV", "markets.velandra.movements_role_abbreviation"},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// role has no row.
const MarketsRoleRow* marketsRoleRow(MarketsPlayerRole role) {
    for (const auto& row : marketsRoleRows)
        if (row.role == role) return &row;
    return nullptr;
}

// None when the assets lack the name, which leaves the fallback to the caller.
std::optional<ui::Color> marketsRoleColor(const MarketsRoleRow& row) {
    auto named = ui::Color::lookup(row.color);
    if (!named) return std::nullopt;
    const auto light = named->resolved(ui::UserInterfaceStyle::light);
    return ui::Color(light, light, row.color);
}

} // namespace

std::map<MarketsPlayerRole, std::string> pluralDescriptions() {
    return table([](const Keys& k) { return k.plural; });
}

std::map<MarketsPlayerRole, std::string> singularDescriptions() {
    return table([](const Keys& k) { return k.singular; });
}

std::map<MarketsPlayerRole, ui::Color> marketsRoleColors() {
    std::map<MarketsPlayerRole, ui::Color> out;
    // A missing asset still gives an entry, in black, so for the roles of the table this map
    // agrees with `color`.
    for (const auto& row : marketsRoleRows) out.emplace(row.role, marketsRoleColor(row).value_or(ui::Color::black()));
    return out;
}

std::map<MarketsPlayerRole, std::string> marketsRoleAbbreviations() {
    std::map<MarketsPlayerRole, std::string> out;
    for (const auto& row : marketsRoleRows) out.emplace(row.role, localizedString(row.labelKey));
    return out;
}

// Black has two causes here: a role without a row, or a row whose colour asset is missing.
ui::Color color(MarketsPlayerRole role) {
    const auto* row = marketsRoleRow(role);
    if (!row) return ui::Color::black();
    return marketsRoleColor(*row).value_or(ui::Color::black());
}

std::string abbreviation(MarketsPlayerRole role) {
    const auto* row = marketsRoleRow(role);
    return row ? localizedString(row->labelKey) : "-";
}

// The classic reading differs for two codes: C gives Centrocampista and A gives Attaccante, where
// Velandra gives C and A. P and D already become classic roles in the function called below, and a
// code such as Dc stays Dc even in a classic list.
MarketsPlayerRole classicMarketsRole(PlayerRole role) {
    switch (role) {
    case PlayerRole::C: return MarketsPlayerRole::Centrocampista;
    case PlayerRole::A: return MarketsPlayerRole::Attaccante;
    default: return velandraMarketsRole(role);
    }
}

MarketsPlayerRole velandraMarketsRole(PlayerRole role) {
    using R = MarketsPlayerRole;
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a newly added code.
    switch (role) {
    case PlayerRole::P: return R::Portiere;
    case PlayerRole::Por: return R::Por;
    case PlayerRole::D: return R::Difensore;
    case PlayerRole::Ds: return R::Ds;
    case PlayerRole::Dc: return R::Dc;
    case PlayerRole::Dd: return R::Dd;
    case PlayerRole::B: return R::B;
    // The four midfield codes merge into one role, so they can't be told apart after conversion.
    case PlayerRole::C:
    case PlayerRole::Cs:
    case PlayerRole::Cc:
    case PlayerRole::Cd: return R::C;
    case PlayerRole::M: return R::M;
    case PlayerRole::E: return R::E;
    case PlayerRole::A: return R::A;
    case PlayerRole::W: return R::W;
    case PlayerRole::Pc: return R::Pc;
    case PlayerRole::T: return R::T;
    }
    // Reached just by a value outside the cases above.
    return R::Portiere;
}

// Converts one for one, keeping order and duplicates; an empty list stays empty. The order
// matters, as the badges show the first roles of the list.
std::vector<MarketsPlayerRole> classicMarketsRoles(const std::vector<PlayerRole>& roles) {
    std::vector<MarketsPlayerRole> out;
    out.reserve(roles.size());
    for (auto role : roles) out.push_back(classicMarketsRole(role));
    return out;
}

std::vector<MarketsPlayerRole> velandraMarketsRoles(const std::vector<PlayerRole>& roles) {
    std::vector<MarketsPlayerRole> out;
    out.reserve(roles.size());
    for (auto role : roles) out.push_back(velandraMarketsRole(role));
    return out;
}

// Built at the first call and kept until the program ends, so callers may hold the reference.
const std::vector<MarketsPlayerRole>& classicRoleOrder() {
    using R = MarketsPlayerRole;
    static const std::vector<MarketsPlayerRole> order{R::Portiere, R::Difensore, R::Centrocampista, R::Attaccante};
    return order;
}

// A role's place here is its sorting rank, from 0 for Por to 11 for Pc, so moving an entry
// reorders the sorted players. The four classic roles and MOV aren't listed and have no rank.
const std::vector<MarketsPlayerRole>& velandraRoleOrder() {
    using R = MarketsPlayerRole;
    static const std::vector<MarketsPlayerRole> order{R::Por, R::Dc, R::B, R::Dd, R::Ds, R::E,
                                                      R::M,   R::C,  R::W, R::T,  R::A,  R::Pc};
    return order;
}

} // namespace drovo
