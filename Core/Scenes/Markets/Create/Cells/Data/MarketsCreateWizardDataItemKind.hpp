/*
 * Tags the case a MarketsCreateWizardDataItemType holds; the factories there pair each value with
 * a payload type of its own.
 */
#pragma once

namespace drovo {

enum class MarketsCreateWizardDataItemKind {
    text,
    color,
    date,
    contextual,
    selection,
    slider,
    boolSelection,
    rounds,
    sealedBidRounds,
    intInput,
    purchases,
    playersAvailability,
    playersToExclude,
    maxExchangeNumber,
    numberOfReleases,
    participants,
    auctionManager,
};

} // namespace drovo
