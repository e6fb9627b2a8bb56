/*
 * Holds what a two-sided player row shows, as plain flags and optional player models for a cell to
 * read.
 */
#pragma once
#include <optional>

#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MatchDetailListDoublePlayerCellViewModel {
    bool isCentralLineVisible = false;
    bool isBottomLineVisible = true;
    bool isCompact = false;
    bool topCornerRounded = false;
    // The defaults describe a row with no players: both player parts hidden, both placeholders
    // shown.
    bool isHomePlayerHidden = true;
    bool isAwayPlayerHidden = true;
    bool isHomePlayerEmptyViewHidden = false;
    bool isAwayPlayerEmptyViewHidden = false;
    bool arePlayerImagesHidden = true;
    // Empty means the side has no player; the cell then configures the placeholder and skips name,
    // badges and events.
    std::optional<MatchDetailListPlayerViewModel> homePlayerModel{};
    std::optional<MatchDetailListPlayerViewModel> awayPlayerModel{};

    // A row of two sides; the last row has no bottom line.
    static MatchDetailListDoublePlayerCellViewModel make(const MatchDetailListPlayerViewModelType& home,
                                                         const MatchDetailListPlayerViewModelType& away, bool isCompact,
                                                         MatchDetailMatchState matchState, bool isLastRow, bool showsPictures);
};

} // namespace drovo
