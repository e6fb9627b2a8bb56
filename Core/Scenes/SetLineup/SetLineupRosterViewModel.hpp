#pragma once
// The roster of the team whose line-up is being set: every player loaded
// with the line-up, in role order then by name; a tap opens the player's
// detail. It changes nothing in the line-up.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class Image;
class TableView;
} // namespace ui

namespace drovo {

// One roster row: the player, his averages, and either why he is out or his
// chance of playing on a 96-point bar (`percentage` is the bar's unfilled
// part, not clamped).
struct CORE_EXPORT SetLineupRosterCellViewModel {
    explicit SetLineupRosterCellViewModel(const FormationPlayer& player);
    std::vector<PlayerRole> roles;
    std::int64_t playerId = 0;
    std::string playerImage;
    std::string playerName;
    ui::AttributedString match;
    std::string averageGrade;
    std::string averageFantaGrade;
    bool availabilityContainerisHidden = true;
    bool percentageContainerIsHidden = true;
    std::string playingPercentual;
    ui::Color percentageColor;
    bool benchIconIsHidden = true;
    ui::Color percentageBarColor;
    double percentage = 0;
    std::shared_ptr<ui::Image> availabilityicon;
    std::string unavailableReason;
    ui::Color unavailableLabelColor;
    FormationPlayer player;
};

class SetLineupRosterViewModelInput {
public:
    virtual ~SetLineupRosterViewModelInput() = default;
    virtual rx::PublishRelay<std::int64_t> playerTapped() const = 0;
};

class SetLineupRosterViewModelOutput {
public:
    virtual ~SetLineupRosterViewModelOutput() = default;
    // Built and sorted for each observer, on its thread.
    virtual rx::Observable<std::vector<SetLineupRosterCellViewModel>> players() const = 0;
};

class CORE_EXPORT SetLineupRosterViewModel : public SetLineupRosterViewModelInput,
                                             public SetLineupRosterViewModelOutput {
public:
    explicit SetLineupRosterViewModel(std::vector<FormationPlayer> players);
    ~SetLineupRosterViewModel() override;

    rx::PublishRelay<std::int64_t> playerTapped() const override;
    rx::Observable<std::vector<SetLineupRosterCellViewModel>> players() const override;
    std::vector<SetLineupRosterCellViewModel> rows() const;

    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

// The roster screen: the team's name over "set_lineup_roster_subtitle", one
// `SetLineupRosterCell` per player; a tap opens his detail.
// Identifiers "SetLineupRosterController.<outlet>".
class CORE_EXPORT SetLineupRosterController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupRosterController";
    static std::shared_ptr<SetLineupRosterController> make(std::shared_ptr<SetLineupRosterViewModel> viewModel,
                                                           std::shared_ptr<ui::View> tableHeaderView = nullptr);
    ~SetLineupRosterController() override;
    const std::shared_ptr<SetLineupRosterViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_roster"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;

    std::weak_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> tableHeaderView;

private:
    explicit SetLineupRosterController(std::shared_ptr<SetLineupRosterViewModel> viewModel);
    struct Wiring;
    std::shared_ptr<SetLineupRosterViewModel> viewModel_;
    std::shared_ptr<Wiring> wiring_;
};

} // namespace drovo
