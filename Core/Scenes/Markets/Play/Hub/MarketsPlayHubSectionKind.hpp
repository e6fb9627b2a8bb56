#pragma once

namespace drovo {

// The order every hub (standard, quotation, trades, sealed bid, smart
// auction, hidden releases) builds its sections in, from each new item: the
// sponsor header on a phone (section `smartAuctionMarket` for every kind),
// the state cell, an information cell when the market cannot be played
// (another division, paused, closed; another division ends the list), then
// the kind's own sections while it runs.
enum class MarketsPlayHubSectionKind { header, hubState, info, kind };

} // namespace drovo
