#pragma once
// A market's closed operations as the shared movements screens read them:
// the operation, what its row shows beside it, the kind of list, and the
// rule that pairs each operation with its team and player.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

class MarketsPlayRepository;
class MarketsLeagueRepository;
class MarketsUserRepository;

struct MarketsPlayMovement {
    std::string id;
    std::int64_t playerId = 0;
    std::int64_t teamId = 0;
    // Credits paid, or given back for a release.
    std::int64_t winningBid = 0;
    fnd::Date endingDate;
    // Cancelled by an administrator.
    bool isDeleted = false;
    bool operator==(const MarketsPlayMovement&) const = default;
};

struct MarketsPlayMovementWinner {
    std::string teamName;
    MarketsPlayer player;
    LeagueType leagueType = LeagueType::classic;
    bool isAdmin = false;
    // The operation's team is the user's, cancelled or not.
    bool isUser = false;
    bool operator==(const MarketsPlayMovementWinner&) const = default;
};

enum class MarketsPlayMovementsListType { movements, releasedPlayers };

// The list word of the kinds' paths: "closed" / "freeagency" ("open" for
// the hidden releases' pending releases).
// "yyyyMMddHHmmss" in UTC read directly: asking a formatter to parse costs far more than the rest of a
// row. None for anything but a valid date of fourteen digits (left to a formatter).
CORE_EXPORT std::optional<fnd::Date> marketsMovementCompactUTCDate(const std::string& text);
CORE_EXPORT std::string marketsMovementsListWord(MarketsPlayMovementsListType type, bool hiddenReleases = false);

// One operation from its JSON record ("id", "del", "pid", "tid", "cost" and
// the kind's date key, "date" or "eDate", read as "yyyyMMddHHmmss" in UTC;
// the device's now when missing or unreadable). Never fails.
CORE_EXPORT MarketsPlayMovement toMovement(const fnd::Value& record, const std::string& dateKey);

using MarketsPlayMovementWithWinner = std::pair<MarketsPlayMovement, MarketsPlayMovementWinner>;

// Records in order, those without "pid" or "tid", or whose player or team is
// unknown here, dropped.
CORE_EXPORT std::vector<MarketsPlayMovementWithWinner> marketsMovementsWithWinners(
    const std::vector<fnd::Value>& records, const std::string& dateKey, const MarketsPlayRepository& players,
    const MarketsLeagueRepository& league, const MarketsUserRepository& user);

} // namespace drovo
