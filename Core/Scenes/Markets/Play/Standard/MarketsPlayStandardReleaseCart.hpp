#pragma once
// The small transformations of the standard market's release cart: the
// players about to be released and the value entered for each.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

// The entered value of each player: an entry without value is a player whose field is empty.
using MarketsPlayReleaseValues = std::map<std::int64_t, std::optional<std::int64_t>>;

class CORE_EXPORT MarketsPlayStandardReleaseCart {
public:
    MarketsPlayStandardReleaseCart() = delete;

    // Without the players of that identifier (unchanged when there is none).
    static std::vector<MarketsPlayReleasablePlayer> removing(std::int64_t playerId,
                                                             std::vector<MarketsPlayReleasablePlayer> cart);
    // The identifier mapped to the value; an empty value stays as an entry.
    static MarketsPlayReleaseValues recording(std::pair<std::int64_t, std::optional<std::int64_t>> value,
                                              MarketsPlayReleaseValues values);
    // The values recorded for the cart's players, in the cart's order; players
    // without an entry or with an empty one are skipped.
    static std::vector<std::int64_t> cartValues(const std::vector<MarketsPlayReleasablePlayer>& cart,
                                                const MarketsPlayReleaseValues& values);
    // The entered value of each of the cart's players, none where missing.
    static std::vector<std::optional<std::int64_t>> cartEntries(const std::vector<MarketsPlayReleasablePlayer>& cart,
                                                                const MarketsPlayReleaseValues& values);
    // second[i] - first[i], as long as the shorter list.
    static std::vector<std::int64_t> perRoleDifference(const std::vector<std::int64_t>& first,
                                                       const std::vector<std::int64_t>& second);
    // True when no value is missing (an empty list too).
    static bool allValuesPresent(const std::vector<std::optional<std::int64_t>>& values);
    // The cart is not empty, every value is entered and no blocking flag is set.
    static bool isReleaseEnabled(bool cartIsEmpty, bool allValuesPresent, bool hasCreditError,
                                 bool hasPlayersCountError, bool otherBlockingFlag);
    // The cart in ascending order of name.
    static std::vector<MarketsPlayReleasablePlayer> rowOrder(std::vector<MarketsPlayReleasablePlayer> cart);
    // The markets error toast's text: the error's description.
    static std::string errorToastText(const fnd::Error& error);
};

} // namespace drovo
