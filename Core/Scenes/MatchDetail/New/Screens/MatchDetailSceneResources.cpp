/*
 * Puts what the match-detail scene looks up by name into the shared registries: first the view
 * layouts, then images, then colours. Layouts are registered unconditionally, whereas an image or
 * colour is added only when its name does not resolve yet, so existing assets take precedence over
 * the values here. The whole setup is one call without arguments or a result.
 */
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Share/MatchDetailShareController.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/ChangeMatch/MatchDetailChangeMatchController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailHeaderButtons.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/OpponentNotifications/MatchDetailOpponentNotificationsPopupController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailPartialResultsCells.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionResources.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCell.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCells.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerCells.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerMatchDetailSceneResources() {
    // Each type registers its own layout, and the two free functions cover the list player cells
    // and the selection screens as groups. Registering MatchDetailUnavailableLineupCell only hands
    // over a builder; its views are made when that builder runs. That is why its "azul" button
    // colour can be registered further down, as long as this function finishes before the first
    // such cell is built. MatchDetailLoadingCell and MatchDetailHeaderSupplementaryView have no
    // line here because they create their views in their constructors and declare no
    // registerLayout.
    MatchDetailHeaderNotificationButton::registerLayout();
    MatchDetailBenchHeaderView::registerLayout();
    MatchDetailDoubleTeamHeaderPenaltiesView::registerLayout();
    MatchDetailDoubleTeamHeaderCell::registerLayout();
    MatchDetailSingleTeamHeaderCell::registerLayout();
    MatchDetailNavigationBarTitleView::registerLayout();
    MatchDetailNavigationBarCell::registerLayout();
    MatchDetailChangeMatchController::registerLayout();
    MatchDetailOpponentNotificationsPopupController::registerLayout();
    MatchDetailSingleTeamPartialResultsCell::registerLayout();
    MatchDetailDoubleTeamPartialResultsCell::registerLayout();
    MatchDetailSingleTeamFinalResultsCell::registerLayout();
    MatchDetailUnavailableLineupCell::registerLayout();
    MatchDetailDoubleTeamFinalResultsCell::registerLayout();
    MatchDetailPlayerImagesCollectionCell::registerLayout();
    registerMatchDetailListPlayerCells();
    MatchDetailListSponsorView::registerLayout();
    MatchDetailFieldSponsorView::registerLayout();
    MatchDetailFieldPlayerCell::registerLayout();
    registerMatchDetailSelectionResources();
    MatchDetailFieldController::registerLayout();
    MatchDetailListController::registerLayout();
    MatchDetailLegendController::registerLayout();
    MatchDetailPenaltiesController::registerLayout();
    MatchDetailShareController::registerLayout();
    // Names come from the constants of the classes that use them where there is one, so renaming
    // such a constant carries over to this list. The plain strings have no such link and must be
    // kept equal to the names used elsewhere by hand. Each name is checked on its own: one that
    // already resolves keeps its picture, and only the others get an image of 24 by 24.
    for (const char* name :
         {MatchDetailHeaderSimulatorButton::imageName, MatchDetailNavigationBarCell::compressOnImage,
          MatchDetailNavigationBarCell::compressOffImage, MatchDetailNavigationBarCell::backImage,
          MatchDetailNavigationBarCell::shareImage, MatchDetailListPlayerViewModel::captainImage,
          MatchDetailListPlayerViewModel::viceCaptainImage, MatchDetailPlayerImagesCollectionCell::oldAssistIcon,
          "match_detail_single_team_field", "match_detail_double_team_field", "match_detail_field_tabbar_icon",
          "match_detail_list_tabbar_icon", "match_detail_liveSerieA_tabbar_icon", "match_detail_selfie_tabbar_icon"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
    // Channels are written as hex bytes and divided by 255.0 to reach the range 0 to 1. The
    // divisor must stay a floating-point number, as whole-number division would turn every channel
    // below 255 into 0. For "azul", 0x1C is 28 and gives about 0.11, and 0xD8 is 216 and gives
    // about 0.85.
    const struct {
        const char* name;
        ui::RGBA light;
    } colours[] = {{"azul", {0x1C / 255.0, 0x5B / 255.0, 0xD8 / 255.0, 1}},
                   {"iceBlueTwo", {0xEE / 255.0, 0xF4 / 255.0, 0xFB / 255.0, 1}},
                   // The pills' containers and separators.
                   {"primaryContainer", {0xDA / 255.0, 0xE2 / 255.0, 0xFF / 255.0, 1}},
                   {"inversePrimary", {0xB1 / 255.0, 0xC5 / 255.0, 0xFF / 255.0, 1}},
                   // The list rows' separators and placeholder bars.
                   {"surface3", {0xE4 / 255.0, 0xE8 / 255.0, 0xEE / 255.0, 1}},
                   // The tab bar's opaque background.
                   {"background", {1, 1, 1, 1}}};
    // As with the images, a colour that can already be looked up is left alone, so some names may
    // come from the assets and others from this table. The single light value is passed for both
    // colour arguments, so a name added here has no differing second variant.
    for (const auto& colour : colours)
        if (!ui::Color::lookup(colour.name)) ui::Color::registerNamed(colour.name, colour.light, colour.light);
}

} // namespace drovo
