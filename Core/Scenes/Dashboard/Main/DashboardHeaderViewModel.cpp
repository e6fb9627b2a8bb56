/*
 * Turns a league's stored data into ready-to-show texts and flags for the dashboard's two section
 * headers, once, in the constructors. The team header reads its team and competition arguments,
 * then the league singletons, and decides what is hidden. Both models then pass their button
 * relays on to one shared header-action relay through the same helper. Nothing here observes later
 * changes, so a new matchday or standing needs a new model.
 */
#include "Core/Scenes/Dashboard/Main/DashboardHeaderViewModel.hpp"

#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardNewsHeaderViewModel.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// Covers the three head-to-head types, for which the header hides its statistics.
bool dashboardHeaderIsDirectClash(CompetitionType type) {
    return type == CompetitionType::directClash || type == CompetitionType::roundTripDirectClash ||
           type == CompetitionType::roundTripDirectClashWithDecisiveFinal;
}

// Each tap logs its event first, if there is one, then reports the action. The event pointer is
// kept as it is, not copied, so it has to outlive the subscription; the callers pass string
// literals or null.
void dashboardHeaderForward(const std::shared_ptr<rx::DisposeBag>& bag, const rx::PublishRelay<rx::Void>& tap,
                            rx::PublishRelay<DashboardHeaderAction> relay, DashboardHeaderAction action, const char* event) {
    bag->insert(tap.asObservable().subscribe([relay, action, event](const rx::Void&) mutable {
        if (event) FirebaseAnalyticsManager::shared().logEvent(event);
        relay.accept(action);
    }));
}

} // namespace

DashboardHeaderViewModel::DashboardHeaderViewModel(rx::PublishRelay<DashboardHeaderAction> headerAction,
                                                   const RLM_Fantasquadre* team, const RLM_Competizioni* competition) {
    auto& info = LeagueInfo::shared();
    // For league 12 and competition 34 this gives "12_34", and "12_" when no competition is given.
    id = std::to_string(info.leagueIdentifier()) + "_" + (competition ? std::to_string(competition->id()) : "");
    if (competition) competitionName = competition->nome();
    if (team) {
        shirtURL = team->shirtURL();
        teamName = team->nome();
        managerName = team->coachNames();
        if (auto meta = team->maglia_meta())
            for (const auto& hex : meta->colori()) shirtColors.push_back(colorFromHex(hex));
    }

    // Stats only for a team of a started competition that keeps a table.
    const RLM_Competizioni_Squadre* row = nullptr;
    // Shares ownership of the matching entry, so that the raw row pointer stays valid after the
    // loop over the competition's teams has ended.
    std::shared_ptr<RLM_Competizioni_Squadre> held;
    if (team && competition) {
        for (const auto& entry : competition->squadre())
            if (entry && entry->id() == team->id()) {
                held = entry;
                row = held.get();
                break;
            }
    }
    // A raw type that isn't recognised counts as none, which is not a direct clash and so doesn't
    // hide the statistics by itself.
    const auto type =
        competition ? competitionTypeFromRaw(competition->tipo()).value_or(CompetitionType::none) : CompetitionType::none;
    // The first matchday is the stored detail's.
    auto detail = row ? RLM_CompetizioniDettaglio::find(competition->id()) : nullptr;
    // The detail is looked up only once a row was found, so statistics that show imply a non-null
    // row and competition; the block below dereferences the row on that ground. A first matchday
    // of 5 hides them on day 4 and shows them from day 5.
    statsHidden =
        !(detail && detail->giornata_inizio() <= TimerManager::shared().currentDay() && !dashboardHeaderIsDirectClash(type));
    if (!statsHidden) {
        // Position 0 stands for no ranking yet and gives "-"; position 3 gives "3ª".
        standingPosition = row->pos() == 0 ? std::string("-") : std::to_string(row->pos()) + "ª";
        gamesPlayed = std::to_string(row->g());
        standingsPoints = type == CompetitionType::oneVersusAll ? std::string("-") : pointsText(row->p());
        totalPoints = pointsText(row->s_p());
    }

    isCartHidden = !ConfigurationValues::shared().isOn(ConfigurationKey::shirtPurchase);
    // Without a stored league both stay shown.
    competitionsArrowHidden = competitionViewHidden = false;
    if (auto league = RLM_Lega::current()) {
        std::int64_t open = 0;
        for (const auto& c : league->competizioni())
            if (c && !c->eliminata()) ++open;
        // Eliminated competitions don't count. With none open the whole row hides, with one the
        // name shows without the arrow, and from two on the arrow shows as well.
        competitionsArrowHidden = open < 2;
        competitionViewHidden = open == 0;
    }

    dashboardHeaderForward(disposeBag, competitionViewTapped, headerAction, DashboardHeaderAction::competitionSwitch, nullptr);
    dashboardHeaderForward(disposeBag, shareButtonTapped, headerAction, DashboardHeaderAction::share,
                           "event_dashboard_shirt_share_tap");
    dashboardHeaderForward(disposeBag, settingsButtonTapped, headerAction, DashboardHeaderAction::settings, nullptr);
    dashboardHeaderForward(disposeBag, buyShirtTapped, headerAction, DashboardHeaderAction::buyShirt, "event_dashboard_cart_tap");
}

DashboardNewsHeaderViewModel::DashboardNewsHeaderViewModel(rx::PublishRelay<DashboardHeaderAction> headerAction) {
    auto& info = LeagueInfo::shared();
    // The competition part comes from the league singleton here, whereas the team header takes it
    // from the competition it is given.
    id = std::to_string(info.leagueIdentifier()) + "_" + std::to_string(info.competitionIdentifier());
    dashboardHeaderForward(disposeBag, showAllButtonTapped, headerAction, DashboardHeaderAction::news, nullptr);
}

} // namespace drovo
