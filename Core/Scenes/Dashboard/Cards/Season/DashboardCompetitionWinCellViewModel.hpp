/*
 * Holds the texts, shirt and share relay that the winner card is configured with, built from a
 * team and either form of the competition's record.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Competizioni;
class RLM_CompetizioniDettaglio;
class RLM_Fantasquadre;

struct CORE_EXPORT DashboardCompetitionWinCellViewModel {
    DashboardCompetitionWinCellViewModel(const RLM_Fantasquadre& team, const RLM_Competizioni& competition,
                                         rx::PublishRelay<DashboardShareImage> shareRelay);
    // The same from the competition's stored detail.
    DashboardCompetitionWinCellViewModel(const RLM_Fantasquadre& team, const RLM_CompetizioniDettaglio& competition,
                                         rx::PublishRelay<DashboardShareImage> shareRelay);

    std::string competitionName;
    std::string teamName;
    std::string managerName;
    // Carries the rendered image of the card, not a bare tap.
    rx::PublishRelay<DashboardShareImage> shareButtonTapped;
    ShirtLogoViewModel shirtLogoViewModel;
    // Copies of the view model share this one bag, so a subscription placed in it outlives any
    // single copy.
    std::shared_ptr<rx::DisposeBag> disposeBag = std::make_shared<rx::DisposeBag>();
};

} // namespace drovo
