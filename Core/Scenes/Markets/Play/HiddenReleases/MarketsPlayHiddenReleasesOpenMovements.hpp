#pragma once
// The pending releases ("In svincolo"): the market's end, the user's pending
// releases page by page with the credits each gives back, and their
// withdrawal after a confirmation while the market is not closed. Every
// appearance reloads the first page.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRepository;

struct CORE_EXPORT MarketsPlayHiddenReleasesOpenMovementsUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsPlayRepository> playRepository;
    ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router;

    // The records in order, those without a player or whose player is not stored left out.
    std::vector<std::pair<MarketsPlayMovement, MarketsPlayer>> rows(const std::vector<MarketsPlayMovementDTO>& records) const;
    void showPopup(const std::shared_ptr<PopupViewModel>& popup);
};

using MarketsPlayHiddenReleasesToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

// "Errore generico " and the error's "code", or "-" (the error image).
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlayHiddenReleasesFailedPage(const fnd::Error& error);

} // namespace drovo
