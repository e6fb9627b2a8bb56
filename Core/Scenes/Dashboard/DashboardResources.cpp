/*
 * Registers the screens' layouts and then the pictures they draw on. A picture is added only when
 * its name is not yet known, so one that is already there is kept and a second call does not
 * replace it.
 */
#include "Core/Scenes/Dashboard/DashboardResources.hpp"

#include <string>

#include "Core/Scenes/Dashboard/Footer/DashboardFooterController.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardController.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinController.hpp"
#include "Core/Scenes/Dashboard/Share/DashboardShareController.hpp"
#include "Core/Scenes/Dashboard/ShirtPopup/DashboardShirtPopupController.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageAssets.hpp"

namespace drovo {

void registerDashboardResources() {
    DashboardController::registerResources();
    DashboardFooterController::registerLayout();
    DashboardMatchWinController::registerLayout();
    DashboardShirtPopupController::registerLayout();
    DashboardShareController::registerLayout();

    // Counts from 0 up to and including advices, so it relies on the enum having no gaps and on
    // advices being its last case; a case added after it would get no icon here.
    for (int entry = 0; entry <= static_cast<int>(DashboardFooterModel::advices); ++entry) {
        const auto name = dashboardFooterCaseName(static_cast<DashboardFooterModel>(entry)) + "_footer";
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {28, 28}, 3);
    }
    for (const char* name : {"dashboard_ seriea_icon", "WzFiligranaShare"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {48, 48}, 3);
    // The flags strip is a template of three bands, red, green and blue, which
    // the header paints in the team's first, third and second colour.
    if (!ui::ImageAssets::contains("dashboard_flags"))
        ui::ImageAssets::registerDrawn("dashboard_flags", {390, 8}, 1, [](ui::GraphicsContext& c) {
            // Three bands of 130 fill the width of 390: red from 0, green from 130, blue from 260.
            // Their order and pure colours are what the repainting relies on.
            const ui::Color bands[] = {ui::Color(1, 0, 0), ui::Color(0, 1, 0), ui::Color(0, 0, 1)};
            for (int band = 0; band < 3; ++band) {
                c.setFillColor(bands[band]);
                c.beginPath();
                c.addRect({band * 130.0, 0, 130, 8});
                c.fillPath();
            }
        });
}

} // namespace drovo
