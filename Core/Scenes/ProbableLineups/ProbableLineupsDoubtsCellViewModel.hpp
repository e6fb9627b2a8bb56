#pragma once
#include <string>
#include <vector>

#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsDoubtsPlayerCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/ChartData.hpp"

namespace drovo {

struct CORE_EXPORT ProbableLineupsDoubtsCellViewModel {
    // The legend rows, emitted once.
    rx::Observable<std::vector<ProbableLineupsDoubtsPlayerCellViewModel>> players() const;
    // The rows `players` emits.
    std::vector<ProbableLineupsDoubtsPlayerCellViewModel> playerRows;
    double tableHeight = 0;
    ui::ChartData chartData;
    std::string comment;
    bool isSeparatorHidden = true;
    bool isEmpty = true;

    // The empty doubt of a club without duels.
    ProbableLineupsDoubtsCellViewModel() = default;
    // Players by percentage, highest first (stable), coloured from the doubts palette.
    ProbableLineupsDoubtsCellViewModel(const std::vector<ProbableLineupsDoubtPlayers>& players, std::string comment,
                                       bool isSeparatorHidden);
};

} // namespace drovo
