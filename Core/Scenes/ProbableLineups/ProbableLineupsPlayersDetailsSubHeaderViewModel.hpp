/*
 * Carries the title, colours and separator flag of the heading over one detail list, together with
 * the kind of list it heads, which is banned unless set.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "Core/Scenes/Shared/Players/ProbaleLineupsDetailSection.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace drovo {

struct ProbableLineupsPlayersDetailsSubHeaderViewModel {
    std::string title;
    std::optional<ui::Color> titleColor;
    std::optional<ui::Color> backgroundColor; // the light-style value; dark style shows "iceBlueTwo"
    bool isTopSeparatorHidden = false;
    ProbaleLineupsDetailSection section = ProbaleLineupsDetailSection::banned;
};

} // namespace drovo
