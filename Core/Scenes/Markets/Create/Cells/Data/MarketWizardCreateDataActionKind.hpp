/*
 * Names the wizard's data edits, so that two edits carrying the same payload type, such as
 * addRound and removeRound, stay distinct.
 */
#pragma once

namespace drovo {

enum class MarketWizardCreateDataActionKind {
    setString,
    setDate,
    setSelection,
    setSlider,
    setBoolSelection,
    addRound,
    addSealedBidRound,
    removeRound,
    removeSealedBidRound,
    setInt,
    setPurchases,
    setPlayersAvailability,
    setPlayersToExclude,
    setMaxNumber,
    setNumberOfReleases,
    addParticipants,
    addManager,
    setMode,
};

} // namespace drovo
