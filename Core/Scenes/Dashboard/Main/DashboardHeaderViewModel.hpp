#pragma once
// The models of the dashboard's section headers: the user's team header (the
// team's shirt, name and coaches, the current competition with its switch,
// the standing in it, and the settings, share and buy-shirt buttons) and the
// news header (its show-all button). Buttons report on the dashboard's
// header-action relay; each model owns its bindings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Dashboard/Cards/DashboardActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class RLM_Competizioni;
class RLM_Fantasquadre;

struct CORE_EXPORT DashboardHeaderViewModel {
    // Reads the league's competitions, the current matchday and the shop
    // setting at creation.
    DashboardHeaderViewModel(rx::PublishRelay<DashboardHeaderAction> headerAction, const RLM_Fantasquadre* team,
                             const RLM_Competizioni* competition);

    // "<league>_<competition>", nothing after "_" without a competition.
    std::string id;
    std::string competitionName = "-";
    std::string shirtURL;
    std::string teamName = "-";
    std::string managerName = "-";
    // Absent while `statsHidden`.
    std::optional<std::string> standingPosition;
    std::optional<std::string> gamesPlayed;
    std::optional<std::string> standingsPoints;
    std::optional<std::string> totalPoints;
    bool statsHidden = true;
    bool isCartHidden = true;
    bool competitionsArrowHidden = true;
    bool competitionViewHidden = true;
    rx::PublishRelay<rx::Void> competitionViewTapped;
    rx::PublishRelay<rx::Void> shareButtonTapped;
    rx::PublishRelay<rx::Void> settingsButtonTapped;
    rx::PublishRelay<rx::Void> buyShirtTapped;
    std::vector<ui::Color> shirtColors;
    std::shared_ptr<rx::DisposeBag> disposeBag = std::make_shared<rx::DisposeBag>();
};

} // namespace drovo
