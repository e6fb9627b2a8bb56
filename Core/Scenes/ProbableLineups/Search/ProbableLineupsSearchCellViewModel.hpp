/*
 * One row of the search results as plain values: the name is what the search matches and sorts by,
 * the match id is what a chosen row sends on, and the rest is ready for display.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupSearchState.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace drovo {

struct ProbableLineupsSearchCellViewModel {
    std::int64_t playerId = 0;
    std::string playerName;
    PlayerRole playerRole = PlayerRole::P;
    ProbableLineupSearchState state;
    std::int64_t matchId = 0;
    ui::Color percentageColor = ui::Color::clear();
    std::string percentageText;
    bool benchIndicatorHidden = true;
    bool operator==(const ProbableLineupsSearchCellViewModel&) const = default;
};

} // namespace drovo
