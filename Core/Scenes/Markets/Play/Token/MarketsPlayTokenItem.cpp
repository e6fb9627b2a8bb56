/*
 * Converts the token market's record into the item and judges the item against the clock, for the
 * hub and for buying. Absent numbers become 0, so the conversion has no failure to report. The two
 * state functions repeat the same order of date and pause rules; the purchase one puts the
 * administrator rule before them and the purchase and credit rules after. Change that shared part
 * in both, or the hub and the purchase screen will disagree.
 */
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"

#include <charconv>

#include "Core/Helper/Formatting.hpp"
#include "Core/Manager/TimerManager.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"

namespace drovo {

namespace {

// Folds missing and unreadable text into one 0. Code that must tell them apart calls
// marketsPlayTokenDecimal itself, as the purchase rows do.
std::int64_t marketsPlayTokenMatchDay(const std::optional<std::string>& text) {
    return text ? marketsPlayTokenDecimal(*text).value_or(0) : 0;
}

fnd::Date marketsPlayTokenNow() { return TimerManager::shared().serverNow().value_or(fnd::Date::now()); }

} // namespace

// std::from_chars takes no leading plus, so the sign is peeled off first and applied at the end:
// "+12" gives 12 and "-3" gives -3.
std::optional<std::int64_t> marketsPlayTokenDecimal(const std::string& text) {
    std::string_view digits(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // For "12a" from_chars reports no error and stops at the "a" with 12, so only the end check
    // rejects it; overflow comes back as an error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

MarketsPlayTokenPurchase::MarketsPlayTokenPurchase(const MarketsPlayTokenPurchaseItemDTO& dto)
    : teamId(dto.tid.value_or(0)), matchDay(marketsPlayTokenMatchDay(dto.mday)), playerId(dto.pid.value_or(0)),
      cost(dto.spnt.value_or(0)) {}

MarketsPlayTokenItem::MarketsPlayTokenItem(const MarketsPlayTokenItemDTO& dto) {
    // One reading of the device's clock serves as fallback for both readers below, so dates
    // missing from the record agree.
    const auto now = fnd::Date::now();
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::token, now);
    purchaseCost = market && market->cost ? *market->cost : 0;
    remainingPurchases = dto.prchs.value_or(0);
    remainingCredits = dto.budg.value_or(0);
    endMatchDay = marketsPlayKindItemDate(dto.mstr, now);
    matchDay = dto.mday.value_or(0);
    // Left empty otherwise, which the purchase state reads as not bought yet.
    if (dto.mpuch) purchase = MarketsPlayTokenPurchase(*dto.mpuch);
}

MarketsPlayTokenHubState MarketsPlayTokenItem::hubState() const {
    // The end itself already counts as closed: with an end of 20:00:00, the comparison fails at
    // exactly 20:00:00.
    if (!(endDate > marketsPlayTokenNow())) return MarketsPlayTokenHubState::closed;
    if (!(endMatchDay > marketsPlayTokenNow())) return MarketsPlayTokenHubState::matchDayInProgress;
    return isPaused ? MarketsPlayTokenHubState::paused : MarketsPlayTokenHubState::running;
}

MarketsPlayTokenPurchaseState marketsPlayTokenPurchaseState(const MarketsPlayTokenItem& item,
                                                            bool isAdminInOtherDivision) {
    using S = MarketsPlayTokenPurchaseState;
    if (isAdminInOtherDivision) return S::adminInOtherDivision;
    if (!(item.endDate > marketsPlayTokenNow())) return S::closed;
    if (!(item.endMatchDay > marketsPlayTokenNow())) return S::matchDayInProgress;
    if (item.isPaused) return S::paused;
    if (item.purchase) return S::alreadyPurchased;
    // Exact credits suffice: 10 credits at cost 10 with 1 purchase left is open, while 9 credits
    // with 0 left is noCreditsAndPurchases.
    if (item.remainingCredits >= item.purchaseCost && item.remainingPurchases > 0) return S::open;
    if (item.remainingCredits < item.purchaseCost)
        return item.remainingPurchases <= 0 ? S::noCreditsAndPurchases : S::noCredits;
    return S::noPurchases;
}

} // namespace drovo
