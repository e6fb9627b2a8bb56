/*
 * Turns league days into the texts, colours and tap routes that the form items show. The card's
 * constructor builds one sub-model per non-null day; each looks up its team's match, then returns
 * early for a rest or an uncalculated day before reaching the score.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardFormCellViewModel.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormViewModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

ui::Color dashboardFormRGB(int r, int g, int b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

} // namespace

DashboardFormViewModel::DashboardFormViewModel() : statusColor(assetColor("iceBlueTwo")) {}

DashboardFormViewModel::DashboardFormViewModel(const RLM_Calendario_Incontri& calendarDay, std::int64_t teamId,
                                               rx::PublishRelay<DashboardPrimaryAction> primaryActionRelay)
    : day(std::to_string(calendarDay.giornata_lega())), statusColor(assetColor("iceBlueTwo")) {
    std::shared_ptr<const RLM_Calendario_Incontri_Incontri> match;
    for (const auto& candidate : calendarDay.incontri())
        if (candidate && (candidate->id_squadra_a() == teamId || candidate->id_squadra_b() == teamId)) {
            match = candidate;
            break;
        }
    // A day without a match for the team counts as a rest. This returns before the tap
    // subscription, so a rest day opens nothing.
    if (!match || match->riposo_a() || match->riposo_b()) {
        result = "Riposo";
        isResting = true;
        return;
    }
    // Copies of the model share this bag through its pointer, so the subscription lasts until the
    // last copy goes. It is made before the `calcolata` test, so uncalculated days can be tapped
    // too.
    disposeBag->insert(
        matchTapped.asObservable().subscribe([relay = primaryActionRelay, pk = match->pk()](const rx::Void&) mutable {
            relay.accept(DashboardPrimaryAction::goToMatch(pk));
        }));
    if (!calendarDay.calcolata()) {
        statusColor = dashboardFormRGB(195, 204, 217);
        result = points = "-";
        return;
    }
    // Home goals first, whichever side the team plays.
    const auto goals = integerList(match->risultato(), '-', false);
    // Missing numbers count as 0, so an empty list shows "0 - 0" in the draw colour.
    const std::int64_t home = goals.size() > 0 ? goals[0] : 0, away = goals.size() > 1 ? goals[1] : 0;
    result = std::to_string(home) + " - " + std::to_string(away);
    const bool isHome = match->id_squadra_a() == teamId;
    // For goals 2 and 1, side A's team gets green and side B's red, though both read "2 - 1".
    if (home == away) statusColor = dashboardFormRGB(195, 204, 217);
    else if ((isHome && home > away) || (!isHome && away > home)) statusColor = dashboardFormRGB(140, 230, 100);
    else statusColor = dashboardFormRGB(255, 107, 101);
    points = pointsText(isHome ? match->punti_a() : match->punti_b());
}

DashboardFormCellViewModel::DashboardFormCellViewModel(const std::vector<std::shared_ptr<const RLM_Calendario_Incontri>>& days,
                                                       std::int64_t teamId,
                                                       rx::PublishRelay<DashboardPrimaryAction> primaryActionRelay) {
    for (const auto& day : days) {
        if (!day) continue;
        // Placeholders add nothing to `id`, so it reflects the real days alone.
        id += day->id() + ";";
        subModels.emplace_back(*day, teamId, primaryActionRelay);
    }
    while (subModels.size() < minimumItems) subModels.emplace_back();
}

} // namespace drovo
