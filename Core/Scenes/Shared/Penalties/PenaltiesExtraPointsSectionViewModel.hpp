#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Penalties/PenaltiesExtraPointsInfoCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class RLM_Competizioni;
class RLM_Fantasquadre;

class CORE_EXPORT PenaltiesExtraPointsSectionViewModel {
public:
    // The team's total is its competition row's b − pen ("%g"), 0 without a row.
    PenaltiesExtraPointsSectionViewModel(const RLM_Fantasquadre& team, const RLM_Competizioni& competition);

    std::int64_t competitionId = 0;
    std::int64_t teamId = 0;
    std::string name;
    std::string coachName;
    std::string logoUrlString;
    rx::BehaviorRelay<bool> infoAvailable{false};
    rx::BehaviorRelay<std::optional<std::string>> points{std::nullopt};
    rx::PublishRelay<rx::Void> infoButtonTapped;
    rx::PublishRelay<rx::Void> editButtonTapped;
    bool itemsAvailable = false;
    // The routes of the header's taps, shared with the section's copies: they take the
    // same relays, so a tap must go through one route, whichever copy was bound last.
    std::shared_ptr<rx::DisposeBag> routes = std::make_shared<rx::DisposeBag>();
    std::vector<PenaltiesExtraPointsInfoCellViewModel> items;

    // "competition_team_points_true".
    std::string identity() const;
    bool operator==(const PenaltiesExtraPointsSectionViewModel& other) const;
    // Same members, relays and routes, the given rows.
    std::shared_ptr<PenaltiesExtraPointsSectionViewModel> copy(std::vector<PenaltiesExtraPointsInfoCellViewModel> rows) const;
    // Takes the entries flag (told to the info button when it changes) and
    // routes the header's taps, dropping the earlier routes of the section and its copies.
    void bind(bool available, rx::BehaviorRelay<std::int64_t> teamSwitchRelay,
              rx::PublishRelay<std::pair<std::int64_t, std::string>> editButtonRelay);

private:
    PenaltiesExtraPointsSectionViewModel() = default;
};

} // namespace drovo
