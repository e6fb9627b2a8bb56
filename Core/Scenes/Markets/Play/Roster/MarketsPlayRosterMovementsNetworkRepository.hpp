#pragma once
// The roster market's movements, loaded page by page for the generic
// movements list: a reload starts over from the first page, the next page
// appends to what is loaded. The request itself is the roster market's
// (its service on the markets API, processed on a utility queue and answered
// on main); the repository keeps the list, the cursor and the loading flag.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDTO.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {


struct MarketsPlayRosterMovementsResponse {
    std::optional<std::vector<MarketsPlayMovementDTO>> oprs;
    // The next page's cursor.
    std::optional<std::string> lstid;
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("oprs", &MarketsPlayRosterMovementsResponse::oprs),
                          optional("lstid", &MarketsPlayRosterMovementsResponse::lstid)};
    }
};

class CORE_EXPORT MarketsPlayRosterMovementsNetworkRepository
    : public std::enable_shared_from_this<MarketsPlayRosterMovementsNetworkRepository> {
public:
    using Movements = std::vector<MarketsPlayMovementDTO>;
    // One request for the page after the cursor (none: the first page).
    using Fetch = std::function<rx::Observable<fnd::Result<MarketsPlayRosterMovementsResponse>>(
        const std::optional<std::string>& lastId)>;

    static std::shared_ptr<MarketsPlayRosterMovementsNetworkRepository> make(Fetch fetch);
    explicit MarketsPlayRosterMovementsNetworkRepository(Fetch fetch) : fetch_(std::move(fetch)) {}

    // Empties the list and the cursor, then asks for the first page: its
    // movements (empty when absent) or the failure, which leaves the list empty.
    rx::Observable<fnd::Result<Movements>> reload();
    // Asks for the page after the cursor and delivers the whole list: after a
    // failure as it was; empty once the repository is gone.
    rx::Observable<Movements> nextPage();

    const Movements& items() const { return items_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<std::string>& lastId() const { return lastId_; }

private:
    Fetch fetch_;
    Movements items_;
    std::optional<std::string> lastId_;
    bool isLoading_ = false;
};

// "v1/smartauction/action/open/detail/" then the market, division and auction
// identifiers, each followed by "/" but the last.
CORE_EXPORT std::string smartAuctionOpenDetailPath(const std::string& marketId, const std::string& divisionId,
                                                   const std::string& auctionId);

} // namespace drovo
