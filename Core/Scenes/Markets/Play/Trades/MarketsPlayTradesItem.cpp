#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"

namespace drovo {

namespace {

// The team's remaining trades the server writes for "no limit".
constexpr std::int64_t marketsTradesUnlimitedOperations = 10000;

fnd::Date marketsTradesMarketDate(const std::optional<std::string>& text, fnd::Date now) {
    if (!text) return now;
    return toDate(*text, "yyyyMMddHHmm").value_or(now);
}

} // namespace

std::optional<MarketsPlayTradesProposalStatus> marketsPlayTradesProposalStatusFromRaw(std::int64_t raw) {
    if (raw < 1 || raw > 4) return std::nullopt;
    return static_cast<MarketsPlayTradesProposalStatus>(raw);
}

MarketsPlayTradesProposalStatus marketsPlayTradesProposalStatus(const std::optional<std::int64_t>& raw) {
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
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    id = market && market->id ? *market->id : "";
    name = market && market->mLabl && market->mLabl->title ? *market->mLabl->title : "-";
    color = market && market->mLabl && market->mLabl->color ? *market->mLabl->color : "#FFFFFF";
    division = market && market->divis ? *market->divis : "A";
    // The kind the server names; none is this kind, as is a number naming none.
    type = market ? marketsTypeFromRaw(market->mType.value_or(3)).value_or(MarketsType::trades) : MarketsType::trades;
    startDate = marketsTradesMarketDate(market ? market->msDat : std::nullopt, now);
    endDate = marketsTradesMarketDate(market ? market->meDat : std::nullopt, now);
    // The matchday option ("abrkDp") alone does not pause the market.
    isPaused = market && market->brks && (market->brks->brk || market->brks->brkDp || market->brks->lbrk);
    remainingCredits = dto.budg.value_or(0);
    remainingOpertions = !dto.prchs || *dto.prchs == marketsTradesUnlimitedOperations
                             ? RemainingOperations::unlimited()
                             : RemainingOperations::limited(*dto.prchs);
    if (dto.ltrds) {
        proposals.reserve(dto.ltrds->size());
        for (const auto& record : *dto.ltrds) proposals.emplace_back(record, now);
    }
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    if (market && market->prchs && market->prchs->pType == 1)
        maxTradesNumber = MarketsCreateMaxTradesNumberType::fixed(market->prchs->value);
}

} // namespace drovo
