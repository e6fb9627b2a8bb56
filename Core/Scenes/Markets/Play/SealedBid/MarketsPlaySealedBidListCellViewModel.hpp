/*
 * Holds the ready-made content of one envelope row, worked out once from a bid so that the cell
 * just copies it into its views.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlaySealedBidListCellViewModel {
    // The whole bid travels with the row, because a tap hands it back to the view model to open
    // the offer.
    MarketsPlaySealedBid sealedBid;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    bool isCurrentBidContainerHidden = false;
    // Filled for each envelope, also where isCurrentBidContainerHidden is true, so a view has to
    // respect that flag.
    std::string currentBid;
    bool isAddOfferIconHidden = false;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // Another team's amount is never shown; the add icon marks exactly those envelopes.
    MarketsPlaySealedBidListCellViewModel(const MarketsPlaySealedBid& sealedBid, bool isVelandra,
                                          std::optional<std::int64_t> underAgeLimit);
};

} // namespace drovo
