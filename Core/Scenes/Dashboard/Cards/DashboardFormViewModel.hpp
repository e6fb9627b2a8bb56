#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Dashboard/Cards/DashboardActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class RLM_Calendario_Incontri;

struct CORE_EXPORT DashboardFormViewModel {
    // A placeholder: empty texts, the pale dot, no tap.
    DashboardFormViewModel();
    // One day of the team `teamId`; taps on a played day send `goToMatch`.
    DashboardFormViewModel(const RLM_Calendario_Incontri& day, std::int64_t teamId,
                           rx::PublishRelay<DashboardPrimaryAction> primaryActionRelay);

    std::string day;
    ui::Color statusColor;
    std::string result;
    std::string points;
    bool isResting = false;
    std::shared_ptr<rx::DisposeBag> disposeBag = std::make_shared<rx::DisposeBag>();
    rx::PublishRelay<rx::Void> matchTapped;
};

} // namespace drovo
