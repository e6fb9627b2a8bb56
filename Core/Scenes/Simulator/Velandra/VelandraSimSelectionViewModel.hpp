#pragma once
// The Velandra substitution simulator's selection: the line-up's players, the
// ones marked as not playing, and the simulation the mark set is sent with.
// The line-up editor opens it through the simulators' entry header.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Projections/VelandraSimulatorRequest.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionCellViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionFieldHeaderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ViewController.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class VelandraSimulatorService;
struct VelandraSimulatorResponse;

struct VelandraSimulatorTeamInfo {
    std::int64_t id = 0;
    std::string module;
    bool operator==(const VelandraSimulatorTeamInfo&) const = default;
};

struct VelandraSimSelectionSection {
    enum class Kind { field, bench };
    Kind kind = Kind::field;
    // Only for `field`.
    std::optional<VelandraSimSelectionFieldHeaderViewModel> header;
    std::vector<VelandraSimSelectionCellViewModel> rows;
};

class CORE_EXPORT VelandraSimSelectionViewModel {
public:
    VelandraSimSelectionViewModel(std::vector<VelandraSimSelectionCellViewModel> rows, VelandraSimulatorTeamInfo homeTeamInfo,
                                  std::optional<std::vector<VelandraSimSelectionCellViewModel>> awayRows,
                                  std::optional<VelandraSimulatorTeamInfo> awayTeamInfo, bool secondTeamAvailable,
                                  rx::PublishRelay<std::int64_t> playerSelected, VelandraSimulatorService service);
    ~VelandraSimSelectionViewModel();

    // One field section of at most 11 rows, then the bench; re-made on every mark.
    rx::Driver<std::vector<VelandraSimSelectionSection>> data() const;
    rx::PublishRelay<rx::Void> simulateButtonTapped() const;
    rx::BehaviorRelay<std::set<std::int64_t>> currentSelectedPlayers() const;
    const VelandraSimulatorTeamInfo& homeTeamInfo() const;
    const std::optional<VelandraSimulatorTeamInfo>& awayTeamInfo() const;
    bool secondTeamAvailable() const;
    // The simulation body from the rows of the sections: the home team (left
    // players), then the away team (right players) when it takes part; modules
    // without dashes, placeholders left out, marked players rank 56 and not
    // played, the others rank 6 and played, malus 0.
    std::optional<VelandraSimulatorRequest> makeSimulatorRequest(const std::vector<VelandraSimSelectionSection>& sections,
                                                                 const std::set<std::int64_t>& notPlayedIds) const;
    // The body for the rows and marks as they are now.
    std::optional<VelandraSimulatorRequest> makeRequest() const;
    // Pushes the results of the answer on the reference screen's stack.
    void showResults(const VelandraSimulatorResponse& response) const;

    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo

// The screens come with their model, so that an opener needs one include.
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionController.hpp"
