/*
 * Decides when confirming is allowed, recognises a failure that means the round has changed and
 * fetches the round again, and tells when the activity indicator shows. The functions keep no
 * state: they transform the streams given to them, and the refreshed round is written into the
 * caller's relay.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidRules.hpp"

#include "Core/Helper/DateFormat.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Combine.hpp"

namespace drovo {

// noValue does not block, so leaving the automatic bid off never stops a confirm.
bool MarketsPlayCreateBidRules::isBlocking(MarketsPlayBidError error) {
    return error == MarketsPlayBidError::underMinimum || error == MarketsPlayBidError::overBudget;
}

rx::Observable<bool> MarketsPlayCreateBidRules::isButtonEnabled(const rx::Observable<MarketsPlayBidError>& bidError,
                                                                const rx::Observable<bool>& otherwiseForbidden) {
    // There is no answer until both streams have sent a value. If either fails, the last answer is
    // false and the button stays disabled.
    return rx::combineLatest(bidError.map([](MarketsPlayBidError e) { return isBlocking(e); }), otherwiseForbidden)
        .map([](const std::tuple<bool, bool>& flags) { return !std::get<0>(flags) && !std::get<1>(flags); })
        .catchAndReturn(false);
}

std::string MarketsPlayCreateBidRules::endDateText(const MarketsPlayCreateBidRoundModel& round) {
    return dateString(round.endDate, dateFormatPattern(DateFormat::slashedDateDashTime), fnd::TimeZone::current());
}

rx::Observable<std::string> MarketsPlayCreateBidRules::endDate(const rx::Observable<MarketsPlayCreateBidRoundModel>& round) {
    return round.map([](const MarketsPlayCreateBidRoundModel& r) { return endDateText(r); }).catchAndReturn("");
}

std::string MarketsPlayCreateBidRules::errorCodeText(const fnd::Error& error) {
    // The keys are tried in this order. An entry that is present but not a string is passed over,
    // so the next key or the numeric code can still answer.
    for (const char* key : {"code", "responseWrapperErrorIdentifier"}) {
        auto it = error.userInfo().find(key);
        if (it != error.userInfo().end())
            if (const auto* text = it->second.asString()) return *text;
    }
    return std::to_string(error.code());
}

// The caller must hold the returned Disposable for as long as refreshing is wanted.
rx::Disposable MarketsPlayCreateBidRules::bindRoundRefresh(
    const rx::Observable<fnd::Error>& failures,
    const std::function<rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>>()>& requestRound,
    rx::BehaviorRelay<std::optional<MarketsPlayCreateBidRoundModel>> roundModel) {
    return failures.filter([](const fnd::Error& e) { return meansRoundChanged(e); })
        .flatMapLatest([requestRound](const fnd::Error&) { return requestRound(); })
        .compactMap([](const fnd::Result<MarketsPlayCreateBidRoundModel>& result) {
            // A failed refresh is discarded, which leaves the round already in the relay in place.
            return result.isSuccess() ? std::optional(result.value()) : std::nullopt;
        })
        .subscribe([roundModel](const MarketsPlayCreateBidRoundModel& round) { roundModel.accept(round); });
}

rx::Observable<bool> MarketsPlayCreateBidRules::showActivityIndicator(const rx::Observable<rx::Void>& confirmTaps,
                                                                      const rx::Observable<rx::Void>& roundRefreshes,
                                                                      const rx::Observable<rx::Void>& bidResults,
                                                                      const rx::Observable<rx::Void>& roundResults) {
    auto constant = [](bool value) { return [value](const rx::Void&) { return value; }; };
    // The latest event wins; requests in progress are not counted. A tap gives true and its result
    // false, then a round refresh gives true again until the round's result. Nothing is sent
    // before the first event.
    return rx::merge(confirmTaps.map(constant(true)), roundRefreshes.map(constant(true)), bidResults.map(constant(false)),
                     roundResults.map(constant(false)))
        .catchAndReturn(false);
}

} // namespace drovo
