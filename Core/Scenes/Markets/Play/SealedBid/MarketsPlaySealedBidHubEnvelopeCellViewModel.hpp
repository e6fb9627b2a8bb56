/*
 * Describes one round's card as ready-made texts, colours and roles, so that it can be drawn and
 * compared without the round itself.
 */
#pragma once
#include <set>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlaySealedBidHubEnvelopeCellViewModel {
    ui::Color indicatorColor;
    std::string envelopeImageName;
    std::string startDate;
    std::string endDate;
    ui::Color datesColor;
    std::set<MarketsPlayerRole> roles;

    // Dates "dd MMM - HH:mm" with English months in the device's zone.
    MarketsPlaySealedBidHubEnvelopeCellViewModel(const MarketsCreateSealedBidRound& round, bool isRunning);
    // Compares what is shown, not the round: starts at 18:00:10 and 18:00:50 give the same text
    // and count as equal.
    bool operator==(const MarketsPlaySealedBidHubEnvelopeCellViewModel&) const = default;
};

} // namespace drovo
