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
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class Image;
class TableView;
class ViewController;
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

} // namespace drovo
