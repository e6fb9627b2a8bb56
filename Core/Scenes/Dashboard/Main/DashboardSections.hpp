#pragma once
// How one dashboard list is built from what is stored and known at that
// moment: the user section (sponsor cards, the ended-season card, then the
// information card of a team that is missing or incomplete, or the current
// competition's cards: shop, winner, the matchdays around the current one,
// the live Serie A card and the form card; then the TV card), the news
// section, the streaming card's section and the applications section.
// Runs on the main thread; every call reads the database again.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Scenes/Dashboard/Cards/DashboardActions.hpp"
#include "Core/Scenes/Dashboard/DashboardFooterAction.hpp"
#include "Core/Scenes/Dashboard/DashboardSectionModel.hpp"
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "Core/Scenes/Shared/Views/DashboardShirtAction.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace ui {
class Image;
}

namespace drovo {

class RLM_Calendario_Incontri;
class RLM_CompetizioniDettaglio;
class RLM_Fantasquadre;
class SectionSponsorGetSponsorItemUseCase;
struct DashboardNewsCellViewModel;
struct LeagueSessionInfo;
enum class CompetitionType;

// The relays the cards report on.
struct DashboardRelays {
    rx::PublishRelay<DashboardPrimaryAction> actionRelay;
    rx::PublishRelay<DashboardShirtAction> buyShirtRelay;
    rx::PublishRelay<DashboardFooterAction> footerRelay;
    rx::PublishRelay<DashboardHeaderAction> headerRelay;
    rx::PublishRelay<DashboardAnimatedAction> animatedRelay;
    rx::PublishRelay<std::shared_ptr<const ui::Image>> shareImageRelay;
};

using DashboardCards = std::vector<DashboardCollectionCellType>;
using DashboardRounds = std::vector<std::shared_ptr<RLM_Calendario_Incontri>>;

// The whole list for the context (news: 6 on a tablet, 3 elsewhere).
CORE_EXPORT std::vector<DashboardSection> makeDashboardSections(
    const LeagueSessionInfo& context, const std::vector<DashboardNewsCellViewModel>& news, const DashboardRelays& relays,
    const rx::Observable<LiveInfo>& liveInfo, SectionSponsorGetSponsorItemUseCase& sponsors, ui::UserInterfaceIdiom idiom);

// The cards of the user section.
CORE_EXPORT DashboardCards makeDashboardUserInfoCards(std::int64_t competitionId, CompetitionType type, std::int64_t teamId,
                                                      const rx::Observable<LiveInfo>& liveInfo, const DashboardRelays& relays,
                                                      SectionSponsorGetSponsorItemUseCase& sponsors);

// The main and secondary dashboard sponsors, less those hidden once tapped.
CORE_EXPORT DashboardCards makeDashboardSponsorCards(SectionSponsorGetSponsorItemUseCase& sponsors);

// Shop, winner or waiting-for-winner, then the calendar's cards.
CORE_EXPORT DashboardCards makeDashboardCompetitionCards(CompetitionType type, const rx::Observable<LiveInfo>& liveInfo,
                                                         const DashboardRelays& relays,
                                                         const std::shared_ptr<const RLM_Fantasquadre>& team,
                                                         const RLM_CompetizioniDettaglio& competition);

// The rounds before the Serie A matchday in which the team plays, in order.
CORE_EXPORT DashboardRounds dashboardPastRoundsWithTeam(const DashboardRounds& rounds, std::int64_t serieADay,
                                                        const RLM_Fantasquadre& team);

} // namespace drovo
