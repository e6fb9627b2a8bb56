/*
 * Carries the club logo for the header of a doubts section; the logo may be absent.
 */
#pragma once
#include <optional>

#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace drovo {

struct ProbableLineupsDoubtsTeamHeaderViewModel {
    bool isHeaderHidden = false;
    std::optional<pictoran::DownloadableImageViewModel> teamLogoViewModel;
};

} // namespace drovo
