/*
 * Turns a tracked action into text by using its enum value as an index into a table of names, then
 * adds the logging prefix. Enum, table and count must change together and keep the same order.
 */
#include "Core/Model/AnalyticsEvent.hpp"

namespace drovo {

namespace {
// In case order.
constexpr const char* analyticsEventNames[analyticsEventCount] = {
    "skipped_pre_tracking_tap",
    "tracking_allowed_tap",
    "tracking_denied_tap",
    "tracking_settings_opened_tap",
    "tracking_settings_dismissed_tap",
    "dashboard_cart_tap",
    "buy_shirt_dashboard_tap",
    "buy_store_dashboard_tap",
    "nobuy_shirt_tap",
    "editor_buy_shirt_tap",
    "simulator_calculate_tap",
    "simulator_banner_load",
    "simulator_banner_tap",
    "dashboard_shirt_share_tap",
    "card_win_share_tap",
    "card_win_details_tap",
    "calculate_tap",
    "cancel_calculation_tap",
    "add_bonus_malus_tap",
    "add_6_tap",
    "join_private_league_tap",
    "join_public_league_tap",
    "selfie_match_tap",
    "dashboard_message_tap",
    "velandra_simulator_tap",
    "velandra_simulator_selection_tap",
    "calculation_simulator_tap",
    "calculation_simulator_guide_tap",
    "no_sponsor_progress_load_tap",
    "sponsor_progress",
    "share_match_detail_tap",
    "share_ralvedo_list",
    "download_ralvedo",
    "delete_account_tap",
    "final_store_tap",
    "buy_shirt_after_save_tap",
    "no_buy_shirt_after_save_tap",
    "dashboard_twitch_card_tap",
    "lineup_complete_load",
    "lineup_complete_tap",
    "dash_card_vostrelin_tap",
    "vostrelin_cta_tap",
    "vostrelin_cta_pregame_tap",
};
} // namespace

const char* analyticsEventName(AnalyticsEvent event) {
    const auto index = static_cast<int>(event);
    // The check covers values cast from outside the enum, which give "". It cannot notice a
    // missing name: the array is sized by the count, so a short list leaves a null pointer at its
    // end, which must not be appended to a string.
    return index >= 0 && index < analyticsEventCount ? analyticsEventNames[index] : "";
}

// cardWinShareTap has the value 14 and gives "event_card_win_share_tap"; a value outside the table
// gives just "event_".
std::string analyticsEventLoggedName(AnalyticsEvent event) { return std::string("event_") + analyticsEventName(event); }

} // namespace drovo
