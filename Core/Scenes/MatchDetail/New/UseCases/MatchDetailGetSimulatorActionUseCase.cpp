#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"

namespace drovo {

MatchDetailSharedActions MatchDetailGetSimulatorActionUseCase::execute(const MatchDetailStaticModel& staticModel,
                                                                       bool fromField) const {
    auto hasPlayers = [](const std::optional<MatchDetailTeam>& team) { return team && !team->players.empty(); };
    if (!hasPlayers(staticModel.firstTeamDetail) && !hasPlayers(staticModel.secondTeamDetail))
        return MatchDetailSharedActions::showToast(ToastView::ToastType::error,
                                                   localizedString("projections_info.lineups_not_available.warning"), fromField);
    // The matchday has begun once some Serie A club plays, has played or was suspended.
    if (liveRepository_ &&
        (!liveRepository_->playingTeamIdentifiers().empty() || !liveRepository_->playedTeamIdentifiers().empty() ||
         !liveRepository_->suspendedTeamIdentifiers().empty()))
        return MatchDetailSharedActions::simulate(fromField);
    auto configuration = std::make_shared<ConfirmPopupConfiguration>();
    configuration->title = ui::AttributedString(localizedString("general.warning"));
    configuration->description = ui::AttributedString(localizedString("projections_info.match_not_started.warning"));
    configuration->defaultButton = ConfirmPopupConfiguration::DefaultButton::singleButton;
    configuration->buttonTitles = ConfirmPopupConfiguration::ButtonTitles{"Ok", ""};
    return MatchDetailSharedActions::showPopup(std::move(configuration));
}

} // namespace drovo
