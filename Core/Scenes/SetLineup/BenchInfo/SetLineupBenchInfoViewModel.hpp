#pragma once
// What the bench-rules sheet shows of the bench being edited: the required
// size, the number per role, the role sequence and whether the order is free.
// Each output is a stream of one value, worked out at construction from the
// bench's rules and the current league's game mode.
#include <string>
#include <vector>

#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class SetLineupBenchModel;

class CORE_EXPORT SetLineupBenchInfoViewModel {
public:
    explicit SetLineupBenchInfoViewModel(const SetLineupBenchModel& bench);

    // `minPlayers` when at least 1; else "≥" and the sum of the per-role
    // numbers when one is above 0; else "-".
    rx::Observable<std::string> total() const;
    // Velandra "≥1"; classic the first per-role number, "-" when 0 or less or missing.
    rx::Observable<std::string> gkCount() const;
    // Velandra "-"; classic the second, third and fourth number likewise.
    rx::Observable<std::string> defendersCount() const;
    rx::Observable<std::string> midfieldersCount() const;
    rx::Observable<std::string> attackersCount() const;
    rx::Observable<std::vector<SetLineupBenchInfoCellViewModel>> benchOrder() const;
    rx::Observable<bool> freeOrder() const;

private:
    std::string total_;
    std::string gkCount_;
    std::string defendersCount_;
    std::string midfieldersCount_;
    std::string attackersCount_;
    std::vector<SetLineupBenchInfoCellViewModel> benchOrder_;
    bool freeOrder_ = true;
};

} // namespace drovo
