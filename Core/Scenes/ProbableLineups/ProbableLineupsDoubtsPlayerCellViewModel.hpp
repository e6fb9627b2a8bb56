/*
 * Holds one legend row of the doubts chart as finished display text, with a colour taken from the
 * chart's palette.
 */
#pragma once
#include <string>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace drovo {

struct ProbableLineupsDoubtsPlayerCellViewModel {
    ui::Color indicatorColor;
    std::string playerName;
    std::string percentage;
    bool operator==(const ProbableLineupsDoubtsPlayerCellViewModel&) const = default;
};

} // namespace drovo
