// The won-match screen as a person sees it over the dashboard: both sides'
// names and the score, the celebration playing; the close button only closes;
// a tap on the share area closes the screen first and then hands the
// dashboard a picture of the card without the share area, square-cornered.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinController.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinViewModel.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Presents the won-match controller over a plain view controller in a 390 by 844 window, then
// checks its texts, frames, pixels and closing. presentWin turns a match into a view model,
// listens for its appearance, presents the screen and settles; a shared picture travels back
// through shareFlow, which SetUp subscribes to, into shared. Transitions run on virtual time, so
// the effect of a tap on the close or share control is complete only after settle. Team 7 is the
// one team stored, and the tests lean on that for the sides without a record.
class DashboardMatchWinScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        applyServerConfiguration({{"url_maglia", "https://shirts.test/"}});
        // This animation has timing but nothing to draw: 60 frames at 30 a second make a loop of
        // two seconds. That is enough for the tests that ask only whether it plays.
        ui::VectorAnimation::registerNamed("matchWin", R"({"fr":30,"ip":0,"op":60,"w":100,"h":100})");
        // The layout is registered before presentWin creates a controller.
        DashboardMatchWinController::registerLayout();
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = 7;
        team->nome = "Leoni";
        team->maglia = "m7.png";
        store(team);
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
        window->setRootViewController(dashboard);
        window->makeKeyAndVisible();
        bag.insert(shareFlow.asObservable().subscribe([this](const DashboardShareImage& i) { shared.push_back(i); }));
    }
    void TearDown() override {
        // The subscriptions go first because they write into shared and appeared. The server
        // configuration is emptied at the end so that the shirt address does not reach the next
        // test.
        bag = rx::DisposeBag();
        window->setRootViewController(nullptr);
        applyServerConfiguration({});
        ShellTest::TearDown();
    }
    // The first idle run starts queued work, the second of virtual time lets a transition finish,
    // and the last idle run handles what its end has queued. The windows are copied into a vector
    // before the loop, so a layout pass that changes the application's list cannot disturb the
    // iteration.
    static void settle() {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(1);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }
    // A match of `home` against `away` that the away side won 3-1.
    std::shared_ptr<DashboardMatchWinController> presentWin(std::int64_t home, std::int64_t away) {
        RLM_Calendario_Incontri_Incontri match;
        match.id_squadra_a = home;
        match.id_squadra_b = away;
        match.risultato = "1-3";
        // No model means no screen: a side that cannot be shown gives null here, and the null
        // return is what the refusal test looks for. Nothing has been presented at that point.
        model = DashboardMatchWinViewModel::make(match, shareFlow);
        if (!model) return nullptr;
        // Subscribed before presenting, or the appearance would pass uncounted.
        bag.insert(model->viewAppeared().asObservable().subscribe([this](const rx::Void&) { ++appeared; }));
        auto screen = std::make_shared<DashboardMatchWinController>(model);
        dashboard->present(screen, true);
        settle();
        return screen;
    }
    // Collects the screen names from the recorded analytics. Events without parameters, without a
    // screen_name or with one that is not a string are skipped, so button events do not disturb
    // the comparison.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->events())
            if (e.parameters && e.parameters->count("screen_name"))
                if (const auto* name = e.parameters->at("screen_name").asString()) out.push_back(*name);
        return out;
    }

    std::shared_ptr<ui::ViewController> dashboard = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::Window> window;
    rx::PublishRelay<DashboardShareImage> shareFlow;
    std::shared_ptr<DashboardMatchWinViewModel> model;
    std::vector<DashboardShareImage> shared;
    int appeared = 0;
    rx::DisposeBag bag;
};

TEST_F(DashboardMatchWinScreenTest, TheCardShowsBothSidesAndSharingClosesFirstThenHandsOverACleanPicture) {
    // Team 7 plays at home against -2, which has no stored team and is shown as Ghost.
    auto screen = presentWin(7, -2);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(screen->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    EXPECT_EQ(dashboard->presentedViewController(), screen);
    EXPECT_EQ(appeared, 1) << "the model hears of the appearance";
    EXPECT_EQ(events(), std::vector<std::string>{"dashboard_win_special_card"});

    UIDriver driver(screen);
    EXPECT_EQ(driver.text("DashboardMatchWinController.homeTeam"), "Leoni");
    EXPECT_EQ(driver.text("DashboardMatchWinController.awayTeam"), "Ghost");
    EXPECT_EQ(driver.text("DashboardMatchWinController.result"), "1 - 3") << "home goals first";
    auto animation = screen->animationView.lock();
    ASSERT_TRUE(animation);
    EXPECT_TRUE(animation->isAnimationPlaying());
    EXPECT_EQ(animation->loopMode, ui::AnimationLoopMode::loop);
    EXPECT_EQ(animation->contentMode, ui::ContentMode::scaleToFill);

    auto card = driver.find("DashboardMatchWinController.card");
    auto share = driver.find("DashboardMatchWinController.share");
    ASSERT_TRUE(card && share);
    EXPECT_GT(card->layer().cornerRadius, 0) << "rounded on screen";
    // The share area is tapped by position: its centre is converted into the screen's coordinates,
    // so the tap has to find the right target there.
    const auto centre = share->convert(ui::Point{share->bounds().midX(), share->bounds().midY()}, screen->view().get());
    ASSERT_TRUE(driver.tapAt(centre));
    EXPECT_TRUE(shared.empty()) << "nothing is rendered before the screen has gone";
    // The dismissal runs to its end here, and the picture may arrive only after it.
    settle();
    EXPECT_EQ(dashboard->presentedViewController(), nullptr);
    ASSERT_EQ(shared.size(), 1u);
    ASSERT_TRUE(shared[0] && shared[0]->bitmap());
    EXPECT_EQ(shared[0]->size(), card->bounds().size);
    // The share area and the close button were hidden for the picture and remain so, since the
    // screen is gone by now.
    EXPECT_TRUE(share->isHidden());
    EXPECT_TRUE(screen->closeButton.lock()->isHidden());

    // The picture: where the share area was, the card's own colour; square corners.
    const auto& pixels = *shared[0]->bitmap();
    // Frames are in points and the bitmap in pixels; this is the factor between them. At a factor
    // of 2 a point at x 8 is read at pixel 16.
    const double scale = pixels.width / shared[0]->size().width;
    const auto sharePoint = share->convert(ui::Point{share->bounds().midX(), share->bounds().midY()}, card.get());
    // Eight points in from the left edge at half height lies plain card, which gives the colour
    // the hidden share area must show.
    const auto background = pixels.pixel(static_cast<int>(8 * scale), static_cast<int>(card->bounds().height() / 2 * scale));
    EXPECT_EQ(pixels.pixel(static_cast<int>(sharePoint.x * scale), static_cast<int>(sharePoint.y * scale)), background);
    // Without this check the comparison above would also pass if the share area had been drawn and
    // the card were white too.
    EXPECT_NE(background, (ui::RGBA{1, 1, 1, 1})) << "the share area is white on screen";
    // A rounded corner would leave the outermost pixels transparent, so full alpha at two opposite
    // corners shows a square picture.
    EXPECT_EQ(pixels.pixel(0, 0).alpha, 1) << "no rounded corner";
    EXPECT_EQ(pixels.pixel(pixels.width - 1, pixels.height - 1).alpha, 1);
}

// The card as a person reads it: each name under its own shirt, the score in
// the middle of the card under both, and the trophy below them all, so no
// text lies over the celebration (nor over the picture made of it).
TEST_F(DashboardMatchWinScreenTest, NamesAndScoreStandClearOfTheTrophy) {
    auto screen = presentWin(7, -2);
    ASSERT_TRUE(screen);
    UIDriver driver(screen);
    auto card = driver.find("DashboardMatchWinController.card");
    auto animation = screen->animationView.lock();
    ASSERT_TRUE(card && animation);
    // Gives a view's frame in the card's coordinates, so that views with different parents can be
    // compared. An empty identifier stands for the animation view, which is taken from the
    // controller. A missing view records a failure and yields an empty rectangle, because a fatal
    // assertion cannot be used in a lambda that returns a value.
    const auto frameIn = [&](const std::string& identifier) {
        auto view = identifier.empty() ? std::shared_ptr<ui::View>(animation) : driver.find(identifier);
        EXPECT_TRUE(view) << identifier;
        if (!view) return ui::Rect{};
        return ui::Rect{view->convert(ui::Point{0, 0}, card.get()), view->bounds().size};
    };
    const auto trophy = frameIn("");
    const auto homeShirt = frameIn("DashboardMatchWinController.homeShirt"),
               awayShirt = frameIn("DashboardMatchWinController.awayShirt");
    const auto home = frameIn("DashboardMatchWinController.homeTeam"), away = frameIn("DashboardMatchWinController.awayTeam");
    const auto result = frameIn("DashboardMatchWinController.result");
    // Half a point of tolerance absorbs rounding in the layout.
    EXPECT_NEAR(home.midX(), homeShirt.midX(), 0.5);
    EXPECT_NEAR(away.midX(), awayShirt.midX(), 0.5);
    EXPECT_GE(home.minY(), homeShirt.maxY());
    EXPECT_LT(home.maxX(), away.minX()) << "the names keep to their halves";
    EXPECT_NEAR(result.midX(), card->bounds().width() / 2, 0.5) << "the score in the middle of the card";
    // Measured from the lower of the two names, so the score clears both even if one takes more
    // height.
    EXPECT_GE(result.minY(), std::max(home.maxY(), away.maxY()));
    EXPECT_GE(trophy.minY(), result.maxY()) << "the celebration under every text";
    // A trophy squeezed to no height could satisfy the order checks around it, so it must also
    // have a real size.
    EXPECT_GT(trophy.height(), 100);
    const auto share = frameIn("DashboardMatchWinController.share");
    EXPECT_LE(trophy.maxY(), share.minY());
    EXPECT_LE(share.maxY(), card->bounds().height());
}

// The celebration moves as a person sees it: two pictures a fifth of a
// second apart differ, and only inside the animation view's frame.
TEST_F(DashboardMatchWinScreenTest, TheCelebrationMovesInsideItsAnimationsFrame) {
    ui::VectorAnimation::removeAllNamed(); // the program's own drawing, not the timing-only stand-in
    auto screen = presentWin(7, -2);
    ASSERT_TRUE(screen);
    auto animation = screen->animationView.lock();
    // Fatal, because a picture comparison means nothing for an animation that cannot be drawn.
    ASSERT_TRUE(animation && animation->animation() && animation->animation()->drawable());
    // The rendered pictures cover the window, so the frame is needed in window coordinates. At
    // scale 1 one pixel is one point and the two compare directly.
    const auto origin = animation->convertToWindow({0, 0});
    const ui::Rect frame{origin, animation->bounds().size};
    const auto before = ui::renderWindow(*window, window->bounds().size, 1);
    dispatch::TestMode::advance(0.2);
    const auto after = ui::renderWindow(*window, window->bounds().size, 1);
    int changed = 0, outside = 0;
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            ++changed;
            // One pixel of margin allows for soft edges: with a frame starting at x 20, a change
            // at 19 still counts as inside and one at 18 does not.
            if (x < frame.minX() - 1 || x > frame.maxX() + 1 || y < frame.minY() - 1 || y > frame.maxY() + 1) ++outside;
        }
    // This also gives the next check its meaning, since a still picture would have no changes
    // outside the frame either.
    EXPECT_GT(changed, 100) << "the confetti fell";
    EXPECT_EQ(outside, 0) << "all of it inside the animation's frame";
    ui::VectorAnimation::removeAllNamed();
}

TEST_F(DashboardMatchWinScreenTest, TheCloseButtonOnlyCloses) {
    // The sides are swapped from the sharing test, so the stored team's name and Ghost must change
    // places.
    auto screen = presentWin(-2, 7);
    ASSERT_TRUE(screen);
    UIDriver driver(screen);
    EXPECT_EQ(driver.text("DashboardMatchWinController.homeTeam"), "Ghost");
    EXPECT_EQ(driver.text("DashboardMatchWinController.awayTeam"), "Leoni");
    ASSERT_TRUE(driver.tap("DashboardMatchWinController.close"));
    settle();
    EXPECT_EQ(dashboard->presentedViewController(), nullptr);
    EXPECT_TRUE(shared.empty());
    // Sharing hides this area for the picture; that it is still visible shows that closing did not
    // go down that path.
    EXPECT_FALSE(driver.find("DashboardMatchWinController.share")->isHidden());
}

TEST_F(DashboardMatchWinScreenTest, NoScreenForARestingSideOrADeletedTeam) {
    // The two negative identifiers differ: -2 is an opponent that can be shown, while -1 is a
    // resting side and gives no model. No team 99 was ever stored, which has the same outcome.
    EXPECT_FALSE(presentWin(7, -1));
    EXPECT_FALSE(presentWin(99, 7)) << "the home team is no longer stored";
    EXPECT_EQ(dashboard->presentedViewController(), nullptr);
}

} // namespace
} // namespace drovo::test
