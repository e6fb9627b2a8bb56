#pragma once
// A market's movements list behind a cursor, for the kinds whose list pages
// the same way: the kind gives the request of the page after a cursor, this
// keeps the list, the cursor and the loading flag. Every first page is
// numbered: an answer to an older one, or to a page asked before the latest
// first page, changes nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayPagedMovementsRepository : public MarketsPlayMovementsListNetworkRepository {
public:
    // One request for the page after the cursor (none: the first page).
    using Fetch = std::function<rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>(
        const std::optional<std::string>& lastId)>;

    explicit MarketsPlayPagedMovementsRepository(Fetch fetch);
    ~MarketsPlayPagedMovementsRepository() override;

    const Movements& items() const override;
    bool hasMore() const override;
    bool isLoading() const override;
    // The next page's cursor; none on the last page.
    const std::optional<std::string>& lastId() const;
    rx::Observable<fnd::Result<Movements>> loadFirstPage() override;
    rx::Observable<Movements> loadNextPage() override;
    // Not offered by these kinds: "Errore Generico" (1001) at once.
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
    auctionDetail(const std::string& division, const std::string& marketId, const std::string& movementId) override;

    // A withdrawal's answer: a decoded `false` means the server kept the movement ("general.error").
    static rx::Observable<fnd::VoidResult> confirmedDeletion(const rx::Observable<fnd::Result<bool>>& answer);

private:
    struct Pages;
    // Shared with the requests in flight, which hold it weakly: a list gone
    // meanwhile is left alone.
    std::shared_ptr<Pages> pages_;
};

} // namespace drovo
