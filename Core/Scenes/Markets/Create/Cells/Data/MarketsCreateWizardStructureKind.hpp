/*
 * Tags the choices a page item offers, and ends the reach of the data item macro.
 */
#pragma once

namespace drovo {

#undef DROVO_MARKETS_CREATE_DATA_ITEM_TYPES

enum class MarketsCreateWizardStructureKind {
    text,
    contextual,
    selection,
    boolSelection,
    slider,
    rounds,
    sealedBidRounds,
    intInput,
    playersAvailability,
    manager,
    auctionManager,
    none,
};

} // namespace drovo
