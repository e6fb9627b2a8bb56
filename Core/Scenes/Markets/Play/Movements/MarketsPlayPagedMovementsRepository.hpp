#pragma once
// A market's movements list behind a cursor, for the kinds whose list pages the same way.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionClosedDetail;

// How a kind's list pages besides its request: the cursor it starts from,
// whether the list is forgotten (a first page) or loading (a next page) at the
// call rather than once subscribed, and each new cursor told to `onCursor`
// (a request that carries the cursor); one team's (`isTeam`) or player's
// first page, and the key of the records' closing moment.
struct MarketsPlayMovementsPaging {
    std::optional<std::string> cursor;
    bool marksAtCall = false;
    std::function<void(const std::optional<std::string>&)> onCursor;
    std::function<rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>(
        const std::string& division, const std::string& marketId, bool isTeam, std::int64_t id)>
        subjectPage;
    std::string dateKey = "date";
};

// A market's movements list behind a cursor, for the kinds whose list pages
// the same way: the kind gives the request of the page after a cursor, this
// keeps the list, the cursor and the loading flag. Every first page is
// numbered: an answer to an older one, or to a page asked before the latest
// first page, changes nothing.
class CORE_EXPORT MarketsPlayPagedMovementsRepository : public MarketsPlayMovementsListNetworkRepository {
public:
    // One request for the page after the cursor (none: the first page).
    using Fetch =
        std::function<rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>(const std::optional<std::string>& lastId)>;

    explicit MarketsPlayPagedMovementsRepository(Fetch fetch, MarketsPlayMovementsPaging paging = {});
    ~MarketsPlayPagedMovementsRepository() override;

    const Movements& items() const override;
    bool hasMore() const override;
    bool isLoading() const override;
    // The next page's cursor; none on the last page.
    const std::optional<std::string>& lastId() const;
    rx::Observable<fnd::Result<Movements>> loadFirstPage() override;
    rx::Observable<Movements> loadNextPage() override;
    std::string dateKey() const override;
    // The paging's subject pages; without them "Errore Generico" (1001) at once.
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> teamMovements(const std::string& division,
                                                                            const std::string& marketId,
                                                                            std::int64_t teamId) override;
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> playerMovements(const std::string& division,
                                                                              const std::string& marketId,
                                                                              std::int64_t playerId) override;
    // Not offered by these kinds: "Errore Generico" (1001) at once.
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> auctionDetail(const std::string& division,
                                                                                   const std::string& marketId,
                                                                                   const std::string& movementId) override;

    // A withdrawal's answer: a decoded `false` means the server kept the movement ("general.error").
    static rx::Observable<fnd::VoidResult> confirmedDeletion(const rx::Observable<fnd::Result<bool>>& answer);

private:
    struct Pages;
    // Shared with the requests in flight, which hold it weakly: a list gone
    // meanwhile is left alone.
    std::shared_ptr<Pages> pages_;
};

} // namespace drovo
