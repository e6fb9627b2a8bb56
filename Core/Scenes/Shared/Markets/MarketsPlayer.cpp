/*
 * Converts stored players for the market screens, orders them by role and hashes them. The
 * predicate and the sort draw on the same two key helpers, one giving a rank in the Velandra chip
 * order and one the first classic code, but they treat a missing classic code differently. A
 * change to either helper moves both orders.
 */
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"

#include <algorithm>
#include <optional>

#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriPrice.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerStored.hpp"

namespace drovo {

namespace {

// The place of the first Velandra role in the chip order; none when unranked.
std::optional<std::size_t> marketsPlayerVelandraRank(const MarketsPlayer& player) {
    if (player.velandraRoles.empty()) return std::nullopt;
    // Converted first because the order lists markets roles. Dc gives 1, and Cs, Cc and Cd give 7
    // like C. P and D become Portiere and Difensore, which the order lacks, so they are unranked.
    const auto first = velandraMarketsRole(player.velandraRoles.front());
    const auto& order = velandraRoleOrder();
    auto found = std::find(order.begin(), order.end(), first);
    if (found == order.end()) return std::nullopt;
    return static_cast<std::size_t>(found - order.begin());
}

std::optional<std::string> marketsPlayerClassicKey(const MarketsPlayer& player) {
    if (player.classicRole.empty()) return std::nullopt;
    return toRaw(player.classicRole.front());
}

} // namespace

MarketsPlayer MarketsPlayer::fromRealmPlayer(const RLM_Calciatori& p) {
    return marketsPlayerFromStored(p, storedPlayerPriceBudget());
}

// With the budget as a parameter, a caller that converts many players can fetch it once and pass
// it for each.
MarketsPlayer marketsPlayerFromStored(const RLM_Calciatori& p, double priceBudget) {
    // Filled by position: the values must follow the order of the struct's fields. Swapping two
    // neighbours of one type, such as the team's name and abbreviation, would still compile.
    return MarketsPlayer{p.id(),
                         p.n(),
                         p.e(),
                         p.id_s(),
                         p.s(),
                         p.sigla(),
                         p.roles(false),
                         p.roles(true),
                         {{LeagueType::classic, p.ca_f()}, {LeagueType::velandra, p.ca_ma()}},
                         {{LeagueType::classic, storedPlayerPrice(p, false, priceBudget)},
                          {LeagueType::velandra, storedPlayerPrice(p, true, priceBudget)}},
                         p.imageURL()};
}

bool MarketsPlayer::isOrderedBeforeByRole(const MarketsPlayer& other, bool isVelandra) const {
    if (isVelandra) {
        const auto left = marketsPlayerVelandraRank(*this);
        // Tested before the other side, so of two unranked players neither comes before the other.
        if (!left) return false;
        const auto right = marketsPlayerVelandraRank(other);
        if (!right) return true;
        if (*left != *right) return *left < *right;
        if (name == other.name) return false;
        return name > other.name;
    }
    const auto leftKey = marketsPlayerClassicKey(*this);
    const auto rightKey = marketsPlayerClassicKey(other);
    // Compares the optionals, so no code against "P" counts as different, then both read as "P"
    // below and the answer is false without a look at the names.
    if (leftKey != rightKey) {
        const std::string left = leftKey.value_or("P");
        const std::string right = rightKey.value_or("P");
        if (left == right) return false;
        // Descending on the raw code, since P, D, C, A is the alphabet backwards.
        return left > right;
    }
    if (name == other.name) return false;
    return name < other.name;
}

std::vector<MarketsPlayer> sortedByRole(std::vector<MarketsPlayer> players, bool isVelandra) {
    if (isVelandra) {
        std::stable_sort(players.begin(), players.end(), [](const MarketsPlayer& a, const MarketsPlayer& b) {
            const auto ra = marketsPlayerVelandraRank(a);
            const auto rb = marketsPlayerVelandraRank(b);
            // With a rank missing, true just for a ranked player against an unranked one. Two
            // unranked tie both ways, and the stable sort leaves them as they came.
            if (!ra || !rb) return ra.has_value() && !rb.has_value();
            if (*ra != *rb) return *ra < *rb;
            return a.name > b.name;
        });
    } else {
        std::stable_sort(players.begin(), players.end(), [](const MarketsPlayer& a, const MarketsPlayer& b) {
            // The default goes in before the comparison, so a player with no code and a "P" player
            // share a key and go on to their names. That keeps this a strict weak order, which the
            // sort requires.
            const std::string ka = marketsPlayerClassicKey(a).value_or("P");
            const std::string kb = marketsPlayerClassicKey(b).value_or("P");
            if (ka != kb) return ka > kb;
            return a.name < b.name;
        });
    }
    return players;
}

} // namespace drovo

std::size_t std::hash<drovo::MarketsPlayer>::operator()(const drovo::MarketsPlayer& p) const noexcept {
    std::size_t h = std::hash<std::int64_t>{}(p.id);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(p.name));
    mix(std::hash<std::int64_t>{}(p.age));
    mix(std::hash<std::int64_t>{}(p.teamId));
    mix(std::hash<std::string>{}(p.teamName));
    mix(std::hash<std::string>{}(p.teamAbbreviation));
    for (auto role : p.classicRole) mix(static_cast<std::size_t>(role));
    for (auto role : p.velandraRoles) mix(static_cast<std::size_t>(role) + 101);
    // Folds the role system in with its value. A value of 10 under a type numbered 1 mixes 31 here
    // and 51 in the XEV loop. Maps iterate in key order, so equal maps feed equal sequences.
    for (const auto& [type, value] : p.currentQuotations) mix(std::hash<std::int64_t>{}(value * 3 + static_cast<int>(type)));
    for (const auto& [type, value] : p.xevQuotations) mix(std::hash<std::int64_t>{}(value * 5 + static_cast<int>(type)));
    mix(std::hash<std::string>{}(p.imageURL));
    return h;
}
