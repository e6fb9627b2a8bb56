/*
 * Lists the kinds of input a wizard cell can offer; a page item names its own through itemType,
 * apart from which field it stands for.
 */
#pragma once
#include <concepts>

namespace drovo {

enum class MarketsCreateWizardPageItemType {
    text,
    color,
    startingDate,
    endingDate,
    contextual,
    selection,
    slider,
    boolSelection,
    newRound,
    sealedBidNewRound,
    roundsList,
    sealedBidRoundList,
    intInput,
    purchases,
    playersAvailability,
    playersToExclude,
    maxExchangeNumber,
    participants,
    auctionManager,
    numberOfReleases,
};

} // namespace drovo
