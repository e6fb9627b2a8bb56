#pragma once
// The user actions the application tracks. Each is logged as "event_"
// followed by its name (blanks as "_", at most 39 characters, no parameters).
#include <string>

#include "CoreExport.hpp"

namespace drovo {

enum class AnalyticsEvent {
    skippedPreTrackingTap,
    trackingAllowedTap,
    trackingDeniedTap,
    trackingSettingsOpenedTap,
    trackingSettingsDismissedTap,
    dashboardCartTap,
    buyShirtDashboardTap,
    buyStoreDashboardTap,
    nobuyShirtTap,
    editorBuyShirtTap,
    simulatorCalculateTap,
    simulatorBannerLoad,
    simulatorBannerTap,
    dashboardShirtShareTap,
    cardWinShareTap,
    cardWinDetailsTap,
    calculateTap,
    cancelCalculationTap,
    addBonusMalusTap,
    add6Tap,
    joinPrivateLeagueTap,
    joinPublicLeagueTap,
    selfieMatchTap,
    dashboardMessageTap,
    velandraSimulatorTap,
    velandraSimulatorSelectionTap,
    calculationSimulatorTap,
    calculationSimulatorGuideTap,
    noSponsorProgressLoadTap,
    sponsorProgress,
    shareMatchDetailTap,
    shareRalvedoList,
    downloadRalvedo,
    deleteAccountTap,
    finalStoreTap,
    buyShirtAfterSaveTap,
    noBuyShirtAfterSaveTap,
    dashboardTwitchCardTap,
    lineupCompleteLoad,
    lineupCompleteTap,
    dashCardVostrelinTap,
    vostrelinCtaTap,
    vostrelinCtaPregameTap,
};

inline constexpr int analyticsEventCount = 43;

// The event's own name ("card_win_share_tap").
CORE_EXPORT const char* analyticsEventName(AnalyticsEvent event);
// "event_" followed by the name, before the analytics client's normalisation.
CORE_EXPORT std::string analyticsEventLoggedName(AnalyticsEvent event);

} // namespace drovo
