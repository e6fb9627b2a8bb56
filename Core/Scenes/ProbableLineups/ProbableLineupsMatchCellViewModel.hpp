/*
 * Holds one match of the strip: its id, both club logos and the selected flag. A logo is empty
 * when its club cannot be read from the local database.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace drovo {

struct CORE_EXPORT ProbableLineupsMatchCellViewModel {
    std::int64_t matchId = 0;
    std::optional<pictoran::DownloadableImageViewModel> homeTeamLogoViewModel;
    std::optional<pictoran::DownloadableImageViewModel> awayTeamLogoViewModel;
    bool isSelected = false;

    ProbableLineupsMatchCellViewModel(const ProbableLineups& model, bool isSelected);
};

} // namespace drovo
