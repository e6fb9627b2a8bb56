/*
 * Turns taps into an opened release picker, and two bid checks plus a sending flag into one
 * enabled state for the confirm button. Neither function keeps state of its own: the picker's
 * subscription lives in the caller's bag, the button's in the driver returned.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidEntry.hpp"

#include <tuple>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

void marketsPlayBindReleasePicker(const rx::Observable<rx::Void>& taps,
                                  std::function<rx::Observable<std::vector<MarketsPlayReleasablePlayer>>()> load,
                                  bool isVelandra, std::optional<std::int64_t> underAgeLimit,
                                  std::function<void(std::vector<MarketsPlayReleasablePlayerViewModel>)> open,
                                  rx::DisposeBag& bag) {
    // `load` is moved into the closure because it is called again at each tap, long after this
    // function has returned.
    taps.flatMapLatest([load = std::move(load)](const rx::Void&) { return load(); })
        .observeOn(rx::MainScheduler::asyncInstance())
        .subscribe([open = std::move(open), isVelandra, underAgeLimit](const std::vector<MarketsPlayReleasablePlayer>& list) {
            // The rows keep the order of the loaded list. An empty list still reaches `open`, with
            // no rows.
            std::vector<MarketsPlayReleasablePlayerViewModel> rows;
            rows.reserve(list.size());
            for (const auto& player : list) rows.emplace_back(player, isVelandra, underAgeLimit);
            open(std::move(rows));
        })
        .disposed(bag);
}

rx::Driver<bool> marketsPlayBidConfirmEnabled(const rx::Observable<MarketsPlayBidError>& bid,
                                              const rx::Observable<MarketsPlayBidError>& autoBid,
                                              const rx::Observable<bool>& sending) {
    // Nothing comes out until all three streams have given a first value; after that, a change in
    // one recomputes the result with the latest of the other two.
    return rx::combineLatest(bid, autoBid, sending)
        .map([](const std::tuple<MarketsPlayBidError, MarketsPlayBidError, bool>& values) {
            // The third value is `sending`: while it is true the answer is false, whatever the two
            // amounts say.
            return !std::get<2>(values) && marketsPlayBidAllowsConfirm(std::get<0>(values), std::get<1>(values));
        })
        .asDriver(true);
}

} // namespace drovo
