// The shirt share screen: the share sheet with the watermarked shirt, counted
// with the shirt's stored sponsor; nothing before the shirt has arrived.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Scenes/Dashboard/Share/DashboardShareController.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Presents the share controller on a plain root and checks which sponsor its analytics event
// counts. storeTeam has to come before showShare, because the records must exist when the screen
// looks up the login's team and the sponsor on its shirt. The tests set the shirt picture on the
// image view by hand instead of waiting for a download, and can so tap share both before and after
// it arrives.
class DashboardShareTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        DashboardShareController::registerLayout();
        // Registers a picture under the watermark's name, so the name resolves without the
        // program's own artwork.
        ui::Image::registerNamed("WzFiligranaShare", {10, 10});
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
        window->setRootViewController(home);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window->setRootViewController(nullptr);
        ShellTest::TearDown();
    }
    void storeTeam(std::int64_t sponsorOnShirt, bool sponsorStored) {
        auto login = std::make_shared<RLM_Login>();
        login->id_squadra = 7;
        auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
        meta->sponsor_id = sponsorOnShirt;
        auto team = std::make_shared<RLM_Fantasquadre>();
        // The same number as the login's id_squadra, which makes this the user's own team.
        team->id = 7;
        team->maglia = "m.png";
        team->maglia_meta = meta;
        store(login, team);
        // The shirt's meta names the sponsor in any case; its record is stored only on request,
        // which makes a dangling sponsor possible.
        if (sponsorStored) {
            auto sponsor = std::make_shared<RLM_Sponsor>();
            sponsor->id = sponsorOnShirt;
            store(sponsor);
        }
    }
    std::shared_ptr<DashboardShareController> showShare() {
        auto screen = std::make_shared<DashboardShareController>();
        // Presented without animation, so running the queue until idle is enough.
        home->present(screen, false);
        dispatch::TestMode::runUntilIdle();
        return screen;
    }

    std::shared_ptr<ui::ViewController> home = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::Window> window;
};

TEST_F(DashboardShareTest, SharingTheArrivedShirtCountsItsSponsor) {
    storeTeam(7, true);
    auto screen = showShare();
    EXPECT_EQ(screen->sponsorId, 7);
    UIDriver driver(screen);
    ASSERT_TRUE(driver.tap("DashboardShare.share"));
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "the shirt has not arrived yet";
    // Other events may have been recorded already, so only the latest name is examined, and the
    // test for emptiness comes first because back() needs an element.
    EXPECT_TRUE(analytics->events().empty() || analytics->events().back().name != "event_share_shirt_7_tap");

    // Setting the image stands in for the finished download and is what lets the next tap through.
    screen->shirtImageView.lock()->image = ui::Image::withBitmap(std::make_shared<ui::Bitmap>(30, 30));
    ASSERT_TRUE(driver.tap("DashboardShare.share"));
    dispatch::TestMode::advance(1);
    dispatch::TestMode::runUntilIdle();
    // The cast gives null both when nothing is presented and when it is something other than a
    // share sheet.
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(analytics->events().back().name, "event_share_shirt_7_tap");
}

TEST_F(DashboardShareTest, AShirtSponsorWithoutItsRecordCountsAsNone) {
    storeTeam(9, false);
    auto screen = showShare();
    // Sponsor 9 is on the shirt but has no record, so the identifier falls back to 0 and the event
    // name below carries that 0.
    EXPECT_EQ(screen->sponsorId, 0);
    screen->shirtImageView.lock()->image = ui::Image::withBitmap(std::make_shared<ui::Bitmap>(30, 30));
    UIDriver driver(screen);
    ASSERT_TRUE(driver.tap("DashboardShare.share"));
    EXPECT_EQ(analytics->events().back().name, "event_share_shirt_0_tap");
}

} // namespace
} // namespace drovo::test
