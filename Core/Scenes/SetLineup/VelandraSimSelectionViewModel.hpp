#pragma once
// The Velandra substitution simulator's selection: the line-up's players, the
// ones marked as not playing, and the simulation the mark set is sent with.
// The editor hands its line-up over with `requestVelandraSimulation`.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Model/PlayerRole.hpp"
#include "Core/Scenes/Simulator/VelandraSimulatorRequest.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class SetLineupFieldBenchDataModel;
class VelandraSimulatorService;
struct VelandraSimulatorResponse;

struct VelandraSimulatorTeamInfo {
    std::int64_t id = 0;
    std::string module;
    bool operator==(const VelandraSimulatorTeamInfo&) const = default;
};

class CORE_EXPORT VelandraSimSelectionPlayerViewModel {
public:
    VelandraSimSelectionPlayerViewModel(std::int64_t id, bool isRedacted, std::string nameText, std::vector<PlayerRole> roles,
                                        std::string buttonImage);
    std::int64_t id = 0;
    bool isRedacted = false;
    std::string nameText;
    std::vector<PlayerRole> roles;
    // The image name of the select button.
    std::string buttonImage;
    // Taps on the select button report `id` on the relay.
    void bindSelect(const rx::PublishRelay<std::int64_t>& relay);
    void selectTapped() const;
    // The same player with another button image, still bound.
    VelandraSimSelectionPlayerViewModel withButtonImage(std::string image) const;

private:
    std::optional<rx::PublishRelay<std::int64_t>> select_;
};

struct VelandraSimSelectionCellViewModel {
    VelandraSimSelectionPlayerViewModel leftPlayerViewModel;
    bool rightPlayerViewHidden = true;
    VelandraSimSelectionPlayerViewModel rightPlayerViewModel;
};

struct VelandraSimSelectionFieldHeaderViewModel {
    std::string homeTeamModuleText;
    std::string awayTeamModuleText;
    bool awayTeamModuleHidden = true;
    bool operator==(const VelandraSimSelectionFieldHeaderViewModel&) const = default;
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
    bool secondTeamAvailable() const;
    // The simulation body: the home team, its module without dashes, every
    // player with his row's rank and whether he plays (not marked).
    std::optional<VelandraSimulatorRequest> makeRequest() const;

    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

class CORE_EXPORT VelandraSimSelectionController : public BaseViewController {
public:
    static std::shared_ptr<VelandraSimSelectionController> make(std::shared_ptr<VelandraSimSelectionViewModel> viewModel);
    ~VelandraSimSelectionController() override;
    const std::shared_ptr<VelandraSimSelectionViewModel>& viewModel() const { return viewModel_; }

private:
    explicit VelandraSimSelectionController(std::shared_ptr<VelandraSimSelectionViewModel> viewModel);
    std::shared_ptr<VelandraSimSelectionViewModel> viewModel_;
};

// The simulation's answer, shown after a simulation.
class CORE_EXPORT VelandraSimResultController : public BaseViewController {
public:
    VelandraSimResultController(std::shared_ptr<VelandraSimulatorResponse> response, bool secondTeamAvailable);
    ~VelandraSimResultController() override;
    const std::shared_ptr<VelandraSimulatorResponse>& response() const { return response_; }

private:
    std::shared_ptr<VelandraSimulatorResponse> response_;
    bool secondTeamAvailable_ = false;
};

// The line-up being edited as the simulator's selection: starters in slot
// order, then the bench in bench order, empty slots skipped.
CORE_EXPORT std::shared_ptr<VelandraSimSelectionViewModel> requestVelandraSimulation(
    const SetLineupFieldBenchDataModel& dataModel);

} // namespace drovo
