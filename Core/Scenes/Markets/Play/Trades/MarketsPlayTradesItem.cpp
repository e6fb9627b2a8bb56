/*
 * Turns the server's record of a trades market into the plain item the screens show. The item
 * constructor lets the shared kind reader fill the common fields first, then adds credits,
 * remaining trades, proposals, roster options and the maximum. The status and date helpers give
 * each proposal a usable value when its record has none.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"

namespace drovo {

namespace {

// The team's remaining trades the server writes for "no limit".
constexpr std::int64_t marketsTradesUnlimitedOperations = 10000;

} // namespace

std::optional<MarketsPlayTradesProposalStatus> marketsPlayTradesProposalStatusFromRaw(std::int64_t raw) {
    // The range check has to precede the cast, which would turn any number into a status without
    // complaint.
    if (raw < 1 || raw > 4) return std::nullopt;
    return static_cast<MarketsPlayTradesProposalStatus>(raw);
}

MarketsPlayTradesProposalStatus marketsPlayTradesProposalStatus(const std::optional<std::int64_t>& raw) {
    // Two fallbacks: an absent number becomes 1, and a number such as 7 yields nullopt and then
    // open.
    return marketsPlayTradesProposalStatusFromRaw(raw.value_or(1)).value_or(MarketsPlayTradesProposalStatus::open);
}

fnd::Date marketsPlayTradesProposalDate(const std::optional<std::string>& text, fnd::Date now) {
    if (!text) return now;
    return toDate(*text, "yyyyMMddHHmmss").value_or(now);
}

MarketsPlayTradesItemProposal::MarketsPlayTradesItemProposal(const MarketsPlayTradesProposalDTO& dto, fnd::Date now)
    : id(dto.id.value_or("")), senderTeamId(dto.senId.value_or(0)), receiverTeamId(dto.recId.value_or(0)),
      creditsOffered(dto.offed), playersOfferedId(dto.pofed.value_or(std::vector<std::int64_t>{})),
      creditsRequested(dto.reqed), playersRequestedId(dto.preqe.value_or(std::vector<std::int64_t>{})),
      proposalDate(marketsPlayTradesProposalDate(dto.pDate, now)),
      acceptanceDate(marketsPlayTradesProposalDate(dto.aDate, now)), status(marketsPlayTradesProposalStatus(dto.status)) {}

MarketsPlayTradesItem::MarketsPlayTradesItem(const MarketsPlayTradesItemDTO& dto, fnd::Date now) {
    // Points into dto, so it holds no copy; null means the record has no market.
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::trades, now);
    remainingCredits = dto.budg.value_or(0);
    // For example, 10000 gives unlimited, 9999 gives a limit of 9999 and 0 gives a limit of 0.
    remainingOpertions = !dto.prchs || *dto.prchs == marketsTradesUnlimitedOperations
                             ? RemainingOperations::unlimited()
                             : RemainingOperations::limited(*dto.prchs);
    if (dto.ltrds) {
        proposals.reserve(dto.ltrds->size());
        for (const auto& record : *dto.ltrds) proposals.emplace_back(record, now);
    }
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    // Any other pType, or no market at all, leaves the default free().
    if (market && market->prchs && market->prchs->pType == 1)
        maxTradesNumber = MarketsCreateMaxTradesNumberType::fixed(market->prchs->value);
}

} // namespace drovo
