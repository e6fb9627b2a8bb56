#pragma once
// A market's closed operations as the shared movements screens read them:
// the operation, what its row shows beside it, the kind of list, and the
// rule that pairs each operation with its team and player.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Network/JsonObjectRecord.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// One closed operation as the markets API sends it, kept as its JSON object:
// every kind's movement lists read "id", "del", "pid", "tid", "cost" and the
// kind's date key from it.
struct MarketsPlayMovementDTOTag {};
using MarketsPlayMovementDTO = JsonObjectRecord<MarketsPlayMovementDTOTag>;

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

// "yyyyMMddHHmmss" in UTC read directly: asking a formatter to parse costs far more than the rest of a
// row. None for anything but a valid date of fourteen digits (left to a formatter).
CORE_EXPORT std::optional<fnd::Date> marketsMovementCompactUTCDate(const std::string& text);

// One operation from its JSON record ("id", "del", "pid", "tid", "cost" and
// the kind's date key, "date" or "eDate", read as "yyyyMMddHHmmss" in UTC;
// the device's now when missing or unreadable). Never fails.
CORE_EXPORT MarketsPlayMovement toMovement(const fnd::Value& record, const std::string& dateKey);

using MarketsPlayMovementWithWinner = std::pair<MarketsPlayMovement, MarketsPlayMovementWinner>;

// Records in order, those without "pid" or "tid", or whose player or team is
// unknown here, dropped.
CORE_EXPORT std::vector<MarketsPlayMovementWithWinner> marketsMovementsWithWinners(const std::vector<fnd::Value>& records,
                                                                                   const std::string& dateKey,
                                                                                   const MarketsPlayRepository& players,
                                                                                   const MarketsLeagueRepository& league,
                                                                                   const MarketsUserRepository& user);

// A kind's typed movement records as the shared list's JSON object records
// (an unencodable record becomes an empty object). Included by .cpp files
// only: it brings the JSON coding in.
template <class Record>
std::vector<MarketsPlayMovementDTO> marketsPlayMovementRecordsOf(const std::vector<Record>& records) {
    std::vector<MarketsPlayMovementDTO> out;
    out.reserve(records.size());
    for (const auto& record : records) {
        auto value = fnd::json::encodeValue(record);
        out.push_back(MarketsPlayMovementDTO{value ? value.value() : fnd::Value(fnd::Value::Object{})});
    }
    return out;
}

// What a market's movements list works with: the paging repository of one
// market, division and list type (the kinds implement it), one page of a
// team's or player's operations, the router the kinds' coordinators give it,
// and the bundle of repositories it reads.
class PopupViewModel;
struct MarketsTeam;
struct MarketsPlaySmartAuctionClosedDetail;
struct MarketsPlaySealedBidMovementDetail;

struct MarketsPlayMovementsResponse {
    std::optional<std::vector<MarketsPlayMovementDTO>> items;
    // The next page's key; none on the last page.
    std::optional<std::string> lastId;
    bool operator==(const MarketsPlayMovementsResponse&) const = default;
};

class MarketsPlayMovementsListNetworkRepository {
public:
    using Movements = std::vector<MarketsPlayMovementDTO>;
    virtual ~MarketsPlayMovementsListNetworkRepository() = default;

    // Everything loaded so far, in server order (repeats kept).
    virtual const Movements& items() const = 0;
    virtual bool hasMore() const = 0;
    virtual bool isLoading() const = 0;
    virtual void updateDivision(const std::string& division) { (void)division; }
    // The key of the records' closing moment: "date", or "eDate" for the kinds that send it.
    virtual std::string dateKey() const { return "date"; }

    // Forgets what was loaded and asks for the first page: its records, or the failure (the list then empty).
    virtual rx::Observable<fnd::Result<Movements>> loadFirstPage() = 0;
    // The page after the stored key appended; delivers the whole list (unchanged after a failure).
    virtual rx::Observable<Movements> loadNextPage() = 0;
    virtual rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> teamMovements(const std::string& division,
                                                                                    const std::string& marketId,
                                                                                    std::int64_t teamId) = 0;
    virtual rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> playerMovements(const std::string& division,
                                                                                      const std::string& marketId,
                                                                                      std::int64_t playerId) = 0;
    // Kinds that cannot cancel answer with a failure at once.
    virtual rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                           const std::string& movementId) = 0;
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> auctionDetail(const std::string& division,
                                                                                           const std::string& marketId,
                                                                                           const std::string& movementId) = 0;
};

// Navigation of the movements screens. Every entry of this base logs
// "**** Called extension default function MarketsPlayMovementsRouter" and does
// nothing: a kind's router overrides the entries its routes have.
class CORE_EXPORT MarketsPlayMovementsRouter {
public:
    virtual ~MarketsPlayMovementsRouter() = default;
    virtual void popup(const std::shared_ptr<PopupViewModel>& popup);
    virtual void teamDetail(const MarketsPlayMovementsResponse& response, const MarketsTeam& team,
                            MarketsPlayMovementsListType listType);
    virtual void playerDetail(const MarketsPlayMovementsResponse& response, const MarketsPlayer& player,
                              MarketsPlayMovementsListType listType);
    virtual void auctionDetail(const MarketsPlaySmartAuctionClosedDetail& detail);
    virtual void movementDetail(const MarketsPlaySealedBidMovementDetail& detail);

protected:
    static void logUnrouted();
};

struct MarketsPlayMovementsListUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsUserRepository> userRepository;
    std::shared_ptr<const MarketsPlayRepository> playRepository;
    std::shared_ptr<MarketsPlayMovementsRouter> router;
};

// One page of a market's movements as the cursor-paged lists send it: the
// operations kept as the objects they arrived as, and the next page's cursor.
struct MarketsPlayMovementsPageDTO : MarketsNetworkResponse {
    std::optional<std::vector<MarketsPlayMovementDTO>> oprs;
    std::optional<std::string> lstid;
    DROVO_MARKETS_FIELDS(MarketsPlayMovementsPageDTO, optional("oprs", &Self::oprs), optional("lstid", &Self::lstid))
    MarketsPlayMovementsResponse asMovementsResponse() const { return {oprs, lstid}; }
};

} // namespace drovo
