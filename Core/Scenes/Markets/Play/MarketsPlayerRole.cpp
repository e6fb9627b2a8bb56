/*
 * Turns one constant table of localisation keys into two role-to-name maps, plural and singular.
 * Both public functions go through the same template and differ only in the key they pick from
 * each row, so the two maps always cover the same roles.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayerRole.hpp"

#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {

namespace {

struct Keys {
    MarketsPlayerRole role;
    const char* plural;
    const char* singular;
};

// Roles without a row, such as Allenatore or Dd, are absent from both maps, so look names up with
// find() rather than at().
constexpr Keys keys[] = {
    {MarketsPlayerRole::Portiere, "markets.goalkeepers_role_description", "markets.goalkeeper_role_description"},
    {MarketsPlayerRole::Difensore, "markets.defenders_role_description", "markets.defender_role_description"},
    {MarketsPlayerRole::Centrocampista, "markets.midfielders_role_description", "markets.midfielder_role_description"},
    {MarketsPlayerRole::Attaccante, "markets.strikers_role_description", "markets.striker_role_description"},
    {MarketsPlayerRole::Por, "markets.velandra.goalkeepers_role_description",
     "markets.velandra.goalkeeper_role_description"},
    {MarketsPlayerRole::MOV, "markets.velandra.movements_role_description", "markets.velandra.movement_role_description"},
};

template <typename Pick>
std::map<MarketsPlayerRole, std::string> table(Pick pick) {
    const auto& texts = fnd::LocalizationTable::main();
    std::map<MarketsPlayerRole, std::string> out;
    // emplace keeps the first entry for a key: a second row for the same role would be ignored
    // silently.
    for (const auto& k : keys) out.emplace(k.role, texts.text(pick(k)));
    return out;
}

} // namespace

std::map<MarketsPlayerRole, std::string> pluralDescriptions() {
    return table([](const Keys& k) { return k.plural; });
}

std::map<MarketsPlayerRole, std::string> singularDescriptions() {
    return table([](const Keys& k) { return k.singular; });
}

} // namespace drovo
