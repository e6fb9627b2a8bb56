/*
 * Holds the texts and flags for one row of a status list, a home player facing an away player,
 * either of whom may be absent.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "Core/Scenes/Shared/Players/ProbaleLineupsDetailSection.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace drovo {

struct CORE_EXPORT ProbableDoubtsPlayersDetailsCellViewModel {
    std::string homePlayerName, homePlayerDescription;
    std::int64_t homePlayerId = 0;
    // The cell hides the home name when this is false; it doesn't test homePlayerId, whose 0 is
    // just the starting value.
    bool hasHomePlayer = false;
    std::string awayPlayerName, awayPlayerDescription;
    std::int64_t awayPlayerId = 0;
    bool hasAwayPlayer = false;
    bool isDescriptionHidden = false;
    ProbaleLineupsDetailSection section = ProbaleLineupsDetailSection::banned;

    ProbableDoubtsPlayersDetailsCellViewModel(const std::optional<ProbableLineupsPlayerDetails>& homePlayer,
                                              const std::optional<ProbableLineupsPlayerDetails>& awayPlayer,
                                              ProbaleLineupsDetailSection section, std::size_t row);
};

} // namespace drovo
