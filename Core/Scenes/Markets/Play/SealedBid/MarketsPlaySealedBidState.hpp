#pragma once
// A sealed-bid market's state: a round is open, none is, paused, or over.
namespace drovo {

enum class MarketsPlaySealedBidState { running, noCurrentRound, paused, closed };

} // namespace drovo
