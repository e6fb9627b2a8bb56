#pragma once
// The form card: the user's team's last league days, oldest first, each with
// its day number, result, points and a dot coloured by the outcome (a rest
// shows "Riposo"), filled up to five with empty placeholders. Tapping a
// played day opens its match.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Dashboard/Cards/DashboardActions.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class RLM_Calendario_Incontri;

struct CORE_EXPORT DashboardFormCellViewModel {
    static constexpr std::size_t minimumItems = 5;
    DashboardFormCellViewModel(const std::vector<std::shared_ptr<const RLM_Calendario_Incontri>>& days, std::int64_t teamId,
                               rx::PublishRelay<DashboardPrimaryAction> primaryActionRelay);

    // Every day's id followed by ";".
    std::string id;
    std::vector<DashboardFormViewModel> subModels;
};

} // namespace drovo
