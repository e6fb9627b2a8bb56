/*
 * Holds the release cart's calculations as functions without shared state: carts and value maps
 * come in by value or const reference, and a new result goes out. Values are keyed by player id,
 * and an entry may exist without an amount. The entries read for a cart can be checked for
 * completeness, and that answer is one of the conditions for enabling the release.
 */
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCart.hpp"

#include <algorithm>

namespace drovo {

// Works on its own copy, so the caller's cart is unchanged until the result is stored. Every entry
// with the id goes, duplicates included, and the rest keep their order.
std::vector<MarketsPlayReleasablePlayer>
MarketsPlayStandardReleaseCart::removing(std::int64_t playerId, std::vector<MarketsPlayReleasablePlayer> cart) {
    std::erase_if(cart, [playerId](const auto& player) { return player.playerModel.id == playerId; });
    return cart;
}

// Adds or overwrites: recording 7 with no value over 7: 12 leaves 7 in the map with an empty
// amount and does not erase it.
MarketsPlayReleaseValues MarketsPlayStandardReleaseCart::recording(std::pair<std::int64_t, std::optional<std::int64_t>> value,
                                                                   MarketsPlayReleaseValues values) {
    values[value.first] = value.second;
    return values;
}

std::vector<std::int64_t> MarketsPlayStandardReleaseCart::cartValues(const std::vector<MarketsPlayReleasablePlayer>& cart,
                                                                     const MarketsPlayReleaseValues& values) {
    std::vector<std::int64_t> out;
    for (const auto& player : cart) {
        auto it = values.find(player.playerModel.id);
        // Tests whether an amount is present, not whether it is nonzero. For the cart 7, 9, 4 and
        // the values 7: 0 and 9: none the result is just 0, so positions here need not match the
        // cart's rows.
        if (it != values.end() && it->second) out.push_back(*it->second);
    }
    return out;
}

std::vector<std::optional<std::int64_t>>
MarketsPlayStandardReleaseCart::cartEntries(const std::vector<MarketsPlayReleasablePlayer>& cart,
                                            const MarketsPlayReleaseValues& values) {
    std::vector<std::optional<std::int64_t>> out;
    for (const auto& player : cart) {
        auto it = values.find(player.playerModel.id);
        // Keeps one result per player, so index i belongs to cart[i]. The cart 7, 9, 4 with 7: 0
        // and 9: none gives 0, none, none.
        out.push_back(it == values.end() ? std::nullopt : it->second);
    }
    return out;
}

std::vector<std::int64_t> MarketsPlayStandardReleaseCart::perRoleDifference(const std::vector<std::int64_t>& first,
                                                                            const std::vector<std::int64_t>& second) {
    std::vector<std::int64_t> out;
    // Stopping at the shorter list keeps both indexes in range. For 3, 8, 8 and 2, 8 the result is
    // -1, 0, and the third number is ignored.
    const auto size = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < size; ++i) out.push_back(second[i] - first[i]);
    return out;
}

bool MarketsPlayStandardReleaseCart::allValuesPresent(const std::vector<std::optional<std::int64_t>>& values) {
    return std::all_of(values.begin(), values.end(), [](const auto& value) { return value.has_value(); });
}

// The empty cart needs its own flag, because allValuesPresent is true for an empty list and would
// otherwise let a release of nobody through.
bool MarketsPlayStandardReleaseCart::isReleaseEnabled(bool cartIsEmpty, bool allValuesPresent, bool hasCreditError,
                                                      bool hasPlayersCountError, bool otherBlockingFlag) {
    return !cartIsEmpty && allValuesPresent && !hasCreditError && !hasPlayersCountError && !otherBlockingFlag;
}

std::vector<MarketsPlayReleasablePlayer>
MarketsPlayStandardReleaseCart::rowOrder(std::vector<MarketsPlayReleasablePlayer> cart) {
    // A stable sort keeps players of equal name in cart order, so their rows do not change places
    // from one call to the next.
    std::stable_sort(cart.begin(), cart.end(), [](const auto& a, const auto& b) { return a.playerModel.name < b.playerModel.name; });
    return cart;
}

std::string MarketsPlayStandardReleaseCart::errorToastText(const fnd::Error& error) { return error.localizedDescription(); }

} // namespace drovo
