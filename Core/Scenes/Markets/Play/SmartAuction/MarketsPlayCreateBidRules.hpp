#pragma once
// The rules behind the outputs of the screen that opens a smart auction or
// raises a bid: when confirming is allowed, how the round's end is written,
// how a failed request that means "the round changed" is recognised and the
// round asked for again, and when the activity indicator shows.
#include <functional>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct MarketsPlayCreateBidRoundModel {
    std::string roundId;
    fnd::Date endDate;
    bool operator==(const MarketsPlayCreateBidRoundModel&) const = default;
};

enum class MarketsPlayBidError { noValue, underMinimum, overBudget, none };

class CORE_EXPORT MarketsPlayCreateBidRules {
public:
    MarketsPlayCreateBidRules() = delete;

    // The error code of a failed request that tells the round has changed.
    static constexpr const char* roundChangedCode = "AB033";

    // Under the minimum or over the budget.
    static bool isBlocking(MarketsPlayBidError error);
    // Enabled only when neither the bid nor anything else forbids it; false after a stream error.
    static rx::Observable<bool> isButtonEnabled(const rx::Observable<MarketsPlayBidError>& bidError,
                                                const rx::Observable<bool>& otherwiseForbidden);
    // "dd/MM/yyyy - HH:mm" in the device's zone; "" after a stream error.
    static std::string endDateText(const MarketsPlayCreateBidRoundModel& round);
    static rx::Observable<std::string> endDate(const rx::Observable<MarketsPlayCreateBidRoundModel>& round);
    // The user information's "code", else its "responseWrapperErrorIdentifier", else the numeric code.
    static std::string errorCodeText(const fnd::Error& error);
    static bool meansRoundChanged(const fnd::Error& error) { return errorCodeText(error) == roundChangedCode; }
    // For each failure that means the round changed: `requestRound`, whose
    // successful answer goes into `roundModel` (failures are dropped).
    static rx::Disposable bindRoundRefresh(
        const rx::Observable<fnd::Error>& failures,
        const std::function<rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>>()>& requestRound,
        rx::BehaviorRelay<std::optional<MarketsPlayCreateBidRoundModel>> roundModel);
    // True when a request starts (a confirm tap, a round refresh), false when
    // a bid or round result arrives; false after a stream error.
    static rx::Observable<bool> showActivityIndicator(const rx::Observable<rx::Void>& confirmTaps,
                                                      const rx::Observable<rx::Void>& roundRefreshes,
                                                      const rx::Observable<rx::Void>& bidResults,
                                                      const rx::Observable<rx::Void>& roundResults);
};

} // namespace drovo
