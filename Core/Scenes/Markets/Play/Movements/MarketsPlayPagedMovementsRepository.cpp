/*
 * Serves a market's movements list from one shared page state. The accessors only read that state,
 * while the two load calls pass it, with the stored request, to the cursor helper that does the
 * paging. Deleting a movement takes no part in this: its answer is just mapped to success or an
 * error.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/CursorPages.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct MarketsPlayPagedMovementsRepository::Pages : CursorPages<MarketsPlayMovementDTO> {
    // Kept beside the list state, so both load calls page with the same request.
    Fetch fetch;
};

MarketsPlayPagedMovementsRepository::MarketsPlayPagedMovementsRepository(Fetch fetch)
    : pages_(std::make_shared<Pages>()) {
    pages_->fetch = std::move(fetch);
}

MarketsPlayPagedMovementsRepository::~MarketsPlayPagedMovementsRepository() = default;

const MarketsPlayPagedMovementsRepository::Movements& MarketsPlayPagedMovementsRepository::items() const {
    return pages_->items;
}

// The cursor doubles as the flag: while one is held there is a further page, so the two can't
// disagree.
bool MarketsPlayPagedMovementsRepository::hasMore() const { return pages_->lastId.has_value(); }

bool MarketsPlayPagedMovementsRepository::isLoading() const { return pages_->isLoading; }

const std::optional<std::string>& MarketsPlayPagedMovementsRepository::lastId() const { return pages_->lastId; }

rx::Observable<fnd::Result<MarketsPlayPagedMovementsRepository::Movements>>
MarketsPlayPagedMovementsRepository::loadFirstPage() {
    return Pages::loadFirstPage(pages_, pages_->fetch);
}

rx::Observable<MarketsPlayPagedMovementsRepository::Movements> MarketsPlayPagedMovementsRepository::loadNextPage() {
    return Pages::loadNextPage(pages_, pages_->fetch);
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
MarketsPlayPagedMovementsRepository::auctionDetail(const std::string&, const std::string&, const std::string&) {
    return rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>::just(fnd::Error("Errore Generico", 1001));
}

rx::Observable<fnd::VoidResult>
MarketsPlayPagedMovementsRepository::confirmedDeletion(const rx::Observable<fnd::Result<bool>>& answer) {
    // A failure passes on with its own error, `false` becomes an error with code 0, and `true`
    // becomes an empty success.
    return answer.map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
        // Tested first, since value() is only meaningful once a failure is ruled out.
        if (result.isFailure()) return result.error();
        if (!result.value()) return fnd::Error(localizedString("general.error"), 0);
        return fnd::Unit{};
    });
}

} // namespace drovo
